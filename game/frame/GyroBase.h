#pragma once
// A value the phone's tilt pushes up or down within default ± max, which drifts back to its default once
// the phone has been held still for a second. It listens to one axis of a GyroManager that its owner
// sets before Init; Clear (or destruction) stops listening.
//
//   GyroBase bar; bar.mManager.Reset(manager);
//   bar.Init(1, 0, 4, 0, true, [](float v) { ... });

#include <functional>

#include "engine/core/Object.h"
#include "game/frame/GyroManager.h"

namespace Game::Gyro {

class GyroBase {
public:
    // Seconds of stillness before the value drifts back.
    static constexpr float HoldTime = 1.0f;

    float MaxValue = 0;
    float DefaultValue = 0;
    float mCurrentValue = 0;
    float Speed = 0;
    float DuringTime = 0;
    float mCurrentDuringTime = 0;
    std::function<void(float)> ValueChanged;
    engine::Ref<GyroManager> mManager;
    float mBackSpeed = 0;
    float mMinSpeed = 0;
    float mDeltaTime = 0;
    bool mIsLandScape = true;
    bool mIsResetBackProperty = true;

    GyroBase() = default;
    GyroBase(const GyroBase&) = delete;
    GyroBase& operator=(const GyroBase&) = delete;
    ~GyroBase() { Clear(); }

    void Init(float maxValue, float defaultValue, float speed, float duringTime, bool isLandscape,
              std::function<void(float)> action);
    void Clear();

    void TransToAdd(int difference);
    void TransToReduce(int difference);
    void TransToDefault();

private:
    void StartTilt();
    bool subscribed_ = false;
};

}  // namespace Game::Gyro
