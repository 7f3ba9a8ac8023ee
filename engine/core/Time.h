#pragma once
// Frame time of the current runtime. Scaled time stops under a time scale of 0; unscaled time does not.

#include <cstdint>

namespace engine {

struct TimeState {
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtimeSinceStartup = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    int64_t frameCount = 0;
    double fixedAccumulator = 0.0;
};

struct Time {
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float time();
    static float unscaledTime();
    static double timeAsDouble();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int64_t frameCount();
    static float realtimeSinceStartup();
};

}  // namespace engine
