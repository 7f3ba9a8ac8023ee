#pragma once
// The game's one way to the haptics package; it applies the player's vibration switch. Created on first
// use and kept across scene loads.

#include <string>

#include "engine/core/Component.h"
#include "engine/haptics/Haptics.h"

class GameVibrationTool : public engine::Component {
public:
    static constexpr const char* ObjectName = "GameVibrationTool";
    static constexpr const char* IntensityCurve = "HapticIntensityControl";
    static constexpr const char* SharpnessCurve = "HapticSharpnessControl";

    static GameVibrationTool* Instance();

    // Off and shaking: the warning plays before the haptics go silent; on and shaking: success after.
    void SetShakeToggle(bool pEnable, bool pShake);

    // The presets; the package's switch decides whether they are felt.
    void ShakeSoft();
    void ShakeSuccess();
    void ShakeMedium();
    void ShakeHeavy();
    void ShakeByType(engine::HapticPreset pType);
    // A transient haptic; `pRunner` is the component the package would run it on (the stand-in needs none).
    void ShakeByParas(float pIntensity, float pSharpness, bool pRumble, engine::Component* pRunner,
                      int pControllerId);

    // Android vibrates for the time at the intensity's amplitude, only while the switch is on; elsewhere
    // the package's continuous haptic plays and its own switch decides.
    void ShakeContinuous(float pIntensity, float pSharpness, float pTime, engine::HapticPreset pType);
    void StopShakeCon();

    // An advanced pattern: the AHAP text for iOS, the asset's wave form for controller rumble, no Android
    // pattern, no repeat, light impact where patterns are not supported.
    void PlayVibration(const std::string& pText, const engine::RumbleWaveForm& pAsset);

    // Steps between control points of the AHAP's intensity and sharpness curves, in milliseconds, with
    // their values as low- and high-frequency amplitudes. A text that is not JSON gives an empty form.
    static engine::RumbleWaveForm AHAPtoRumbleWaveForm(const std::string& AHAPasString, float intensityMultiplier,
                                                       float sharpnessMultiplier);
    // x from A..B to C..D; C when the first range is empty.
    static float Remap(float x, float A, float B, float C, float D);

    void OnDestroy() override;
};
