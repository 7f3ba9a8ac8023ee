#pragma once
// The game's one way to the haptics package; it applies the player's vibration switch. Created on first
// use and kept across scene loads.

#include "engine/core/Component.h"
#include "engine/haptics/Haptics.h"

class GameVibrationTool : public engine::Component {
public:
    static constexpr const char* ObjectName = "GameVibrationTool";

    static GameVibrationTool* Instance();

    // Off and shaking: the warning plays before the haptics go silent; on and shaking: success after.
    void SetShakeToggle(bool pEnable, bool pShake);
    // Android vibrates for the time at the intensity's amplitude, only while the switch is on; elsewhere
    // the package's continuous haptic plays and its own switch decides.
    void ShakeContinuous(float pIntensity, float pSharpness, float pTime, engine::HapticPreset pType);
    void StopShakeCon();

    void OnDestroy() override;
};
