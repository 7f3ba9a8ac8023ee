/*
 * Moves a value up or down as a tilt axis reports movement, and lets it drift back to its default
 * after a spell of stillness. Init hooks the three handlers to one axis of the manager, whose
 * per-frame events then drive everything. Still frames record the frame time and count the wait;
 * tilt frames use that time for their steps and restart the wait.
 */
#include "game/frame/GyroBase.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Game::Gyro {
namespace {
constexpr float kBackSpeedShare = 0.8f;
constexpr float kMinSpeedShare = 0.4f;
}  // namespace

void GyroBase::Init(float maxValue, float defaultValue, float speed, float duringTime, bool isLandscape,
                    std::function<void(float)> action) {
    // Drops the subscriptions of an earlier Init, so calling Init again doesn't leave this object
    // listening on two axes.
    Clear();
    MaxValue = maxValue;
    DefaultValue = defaultValue;
    Speed = speed;
    DuringTime = duringTime;
    mIsLandScape = isLandscape;
    mCurrentValue = defaultValue;
    mMinSpeed = speed * kMinSpeedShare;
    mBackSpeed = speed * kBackSpeedShare;
    mIsResetBackProperty = true;
    ValueChanged = std::move(action);
    GyroManager* m = mManager.Get();
    if (!m) return;
    auto& toDefault = mIsLandScape ? m->LandscapeTransToDefault : m->PortraitTransToDefault;
    auto& toAdd = mIsLandScape ? m->LandscapeTransToAdd : m->PortraitTransToAdd;
    auto& toReduce = mIsLandScape ? m->LandscapeTransToReduce : m->PortraitTransToReduce;
    toDefault.Add(this, [this] { TransToDefault(); });
    toAdd.Add(this, [this](int d) { TransToAdd(d); });
    toReduce.Add(this, [this](int d) { TransToReduce(d); });
    subscribed_ = true;
}

void GyroBase::Clear() {
    if (!subscribed_) return;
    subscribed_ = false;
    GyroManager* m = mManager.Get();
    if (!m) return;
    // Removes from both axes, so it doesn't depend on mIsLandScape still having its value from
    // Init.
    for (auto* e : {&m->LandscapeTransToDefault, &m->PortraitTransToDefault}) e->Remove(this);
    for (auto* e : {&m->LandscapeTransToAdd, &m->LandscapeTransToReduce, &m->PortraitTransToAdd,
                    &m->PortraitTransToReduce})
        e->Remove(this);
}

void GyroBase::StartTilt() {
    // Only the first tilt frame after a still one restarts the wait and restores the full drift
    // speed.
    if (!mIsResetBackProperty) return;
    mIsResetBackProperty = false;
    mCurrentDuringTime = 0;
    mBackSpeed = Speed * kBackSpeedShare;
}

// The step uses the frame time the last still frame recorded, as the tilt frames record none.
void GyroBase::TransToAdd(int difference) {
    StartTilt();
    const float top = DefaultValue + MaxValue;
    if (mCurrentValue >= top) return;
    // With Speed 4, a frame time of 0.02 and a difference of 2 the value rises by 0.16, stopping
    // at top.
    mCurrentValue = std::min(mCurrentValue + Speed * mDeltaTime * static_cast<float>(difference), top);
    if (ValueChanged) ValueChanged(mCurrentValue);
}

void GyroBase::TransToReduce(int difference) {
    StartTilt();
    const float bottom = DefaultValue - MaxValue;
    if (mCurrentValue <= bottom) return;
    mCurrentValue = std::max(mCurrentValue - Speed * mDeltaTime * static_cast<float>(difference), bottom);
    if (ValueChanged) ValueChanged(mCurrentValue);
}

void GyroBase::TransToDefault() {
    mIsResetBackProperty = true;
    mDeltaTime = engine::Time::deltaTime();
    mCurrentDuringTime += mDeltaTime;
    if (mCurrentDuringTime <= HoldTime) return;
    const float step = mBackSpeed * mDeltaTime;
    if (mCurrentValue > DefaultValue)
        mCurrentValue = std::max(mCurrentValue - step, DefaultValue);
    else if (mCurrentValue < DefaultValue)
        mCurrentValue = std::min(mCurrentValue + step, DefaultValue);
    // The drift slows as it goes: with Speed 4 it starts at 3.2 per second and reaches the floor
    // of 1.6 after 0.4 seconds.
    mBackSpeed = std::max(mBackSpeed - Speed * mDeltaTime, mMinSpeed);
    if (ValueChanged) ValueChanged(mCurrentValue);
}

}  // namespace Game::Gyro
