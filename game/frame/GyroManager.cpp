/*
 * Compares each frame's gravity with the last frame's and raises one event per axis: add, reduce
 * or default. Start enables the sensor, and Update then reads, classifies both axes, stores the
 * readings as the new baseline and raises the events. An axis's type from the last frame feeds
 * back into the next classification, because it selects the threshold.
 */
#include "game/frame/GyroManager.h"

#include <cmath>

#include "engine/input/Input.h"

namespace Game::Gyro {
namespace {

// Indexed by the enum's value, so the order must match EGyroType.
constexpr const char* kTypeNames[] = {"NoRotate", "ToUp", "ToDown", "ToLeft", "ToRight"};

// Still, or moving with its strength; the direction is left to the caller.
bool Moved(float a, float a0, EGyroType& type, int& difference, float precision) {
    const float change = std::fabs(a - a0);
    // Two thresholds stop flicker: with the default precision, a change of 0.02 is too small to
    // start a movement but enough to continue one.
    const float needed = type == EGyroType::NoRotate ? GyroManager::StartPrecision : precision;
    if (change < needed) {
        type = EGyroType::NoRotate;
        difference = 0;
        return false;
    }
    // The cast drops the fraction: a change of 0.03 gives 1, and one of 0.016 gives 0, so a moving
    // axis can report a strength of 0.
    difference = static_cast<int>(change * GyroManager::DifferenceScale);
    return true;
}

}  // namespace

const char* EGyroTypeName(EGyroType type) {
    return kTypeNames[static_cast<int>(type)];
}

void GyroManager::Start() {
    mGyro = &engine::Input::gyro();
    // Must follow the assignment of mGyro, which SetGyroEnable needs to switch the sensor and take
    // the first readings.
    SetGyroEnable(true);
}

void GyroManager::SetGyroEnable(bool isEnable) {
    if (isEnable == mIsEnable) return;
    mIsEnable = isEnable;
    ResetLandscape();
    ResetPortrait();
    if (mGyro) mGyro->enabled = isEnable;
}

void GyroManager::ReadValues() {
    if (!mGyro) return;
    const glm::vec3& g = mGyro->gravity();
    mCurrentLandscapeGyroValue = {g.x, g.z};
    mCurrentPortraitGyroValue = {g.y, g.z};
}

void GyroManager::ResetLandscape() {
    LandscapeEGyroType = EGyroType::NoRotate;
    ReadValues();
    LandscapeGyroDifference = 0;
    // Taking the current reading as the baseline makes the next frame's change count from here.
    mLastLandscapeGyroValue = mCurrentLandscapeGyroValue;
}

// The previous portrait reading starts at zero, so the first frame after a reset reads as a tilt.
void GyroManager::ResetPortrait() {
    PortraitEGyroType = EGyroType::NoRotate;
    ReadValues();
    mLastPortraitGyroValue = glm::vec2(0.0f);
    PortraitGyroDifference = 0;
}

void GyroManager::ClassifyLandscape(glm::vec2 now, glm::vec2 before, EGyroType& type, int& difference,
                                    float precision) {
    const float a = now.x, b = now.y, a0 = before.x, b0 = before.y;
    if (!Moved(a, a0, type, difference, precision)) return;
    // The sign of z decides which way a change in x points: falling x means left while z stays
    // negative, and right while it stays positive. When z changes sign or touches zero, the
    // direction comes from the sign of x and whether z fell.
    if (b < 0 && b0 < 0)
        type = a < a0 ? EGyroType::ToLeft : EGyroType::ToRight;
    else if (b > 0 && b0 > 0)
        type = a < a0 ? EGyroType::ToRight : EGyroType::ToLeft;
    else if (b < b0)
        type = a > 0 ? EGyroType::ToLeft : EGyroType::ToRight;
    else
        type = a < 0 ? EGyroType::ToLeft : EGyroType::ToRight;
}

void GyroManager::ClassifyPortrait(glm::vec2 now, glm::vec2 before, EGyroType& type, int& difference,
                                   float precision) {
    const float a = now.x, b = now.y, a0 = before.x, b0 = before.y;
    if (!Moved(a, a0, type, difference, precision)) return;
    // As on the landscape axis, but when z crosses or touches zero only its own direction counts.
    // From a zeroed baseline, a reading of (-0.5, -0.5) gives ToUp with strength 30.
    if (b < 0 && b0 < 0)
        type = a < a0 ? EGyroType::ToDown : EGyroType::ToUp;
    else if (b > 0 && b0 > 0)
        type = a < a0 ? EGyroType::ToUp : EGyroType::ToDown;
    else
        type = b < b0 ? EGyroType::ToUp : EGyroType::ToDown;
}

void GyroManager::Update() {
    if (!mIsEnable) return;
    ReadValues();
    ClassifyLandscape(mCurrentLandscapeGyroValue, mLastLandscapeGyroValue, LandscapeEGyroType,
                      LandscapeGyroDifference, mPrecision);
    ClassifyPortrait(mCurrentPortraitGyroValue, mLastPortraitGyroValue, PortraitEGyroType, PortraitGyroDifference,
                     mPrecision);
    // The baselines move only after both axes are classified; moving them earlier would make every
    // change zero.
    mLastLandscapeGyroValue = mCurrentLandscapeGyroValue;
    mLastPortraitGyroValue = mCurrentPortraitGyroValue;

    if (LandscapeEGyroType == EGyroType::ToRight)
        LandscapeTransToAdd.Raise(LandscapeGyroDifference);
    else if (LandscapeEGyroType == EGyroType::ToLeft)
        LandscapeTransToReduce.Raise(LandscapeGyroDifference);
    else
        LandscapeTransToDefault.Raise();
    if (PortraitEGyroType == EGyroType::ToUp)
        PortraitTransToAdd.Raise(PortraitGyroDifference);
    else if (PortraitEGyroType == EGyroType::ToDown)
        PortraitTransToReduce.Raise(PortraitGyroDifference);
    else
        PortraitTransToDefault.Raise();
}

}  // namespace Game::Gyro
