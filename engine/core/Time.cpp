/*
 * Reads the clock values of the current runtime through one accessor; without a runtime it falls
 * back to a static default state, giving a delta of 0 and a time scale of 1.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

namespace engine {
namespace {
TimeState& T() {
    static TimeState none;
    return Runtime::HasCurrent() ? Runtime::Current().time() : none;
}
}  // namespace

float Time::deltaTime() { return T().deltaTime; }
float Time::unscaledDeltaTime() { return T().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return T().fixedDeltaTime; }
float Time::time() { return static_cast<float>(T().time); }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
// Keeps the full precision of the stored double. The float version coarsens as time grows: past
// 131072 seconds its steps are 1/64 second.
double Time::timeAsDouble() { return T().time; }
float Time::timeScale() { return T().timeScale; }
void Time::SetTimeScale(float scale) { T().timeScale = scale < 0 ? 0 : scale; }
int64_t Time::frameCount() { return T().frameCount; }
float Time::realtimeSinceStartup() { return static_cast<float>(T().realtimeSinceStartup); }

}  // namespace engine
