#pragma once
// The haptics package as a recorder: every call is kept with whether it was felt, which the global
// switch decides. Tests and the front end read the record; nothing vibrates.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"

namespace engine {

enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None
};

enum class HapticKind {
    Preset,
    Transient,
    ContinuousStart,
    ContinuousUpdate,
    ContinuousStop,
    Pattern,
    AndroidVibration
};

// Game-controller rumble: step lengths in milliseconds with low- and high-frequency amplitudes 0..255.
struct RumbleWaveForm {
    std::vector<int64_t> timings;
    std::vector<int> lowFrequency;
    std::vector<int> highFrequency;
};

// A named preset of a settings asset: which preset kind, and the strength a transient of it would use.
struct HapticPresetRecord {
    std::string name;
    HapticPreset preset = HapticPreset::None;
    float intensity = 0.0f;
    float sharpness = 0.0f;
    float duration = 0.0f;  // seconds
};

struct HapticCall {
    HapticKind kind = HapticKind::Preset;
    HapticPreset preset = HapticPreset::None;  // the preset, or the fallback for devices without the feature
    float intensity = 0.0f;                    // 0..1
    float sharpness = 0.0f;                    // 0..1
    float duration = 0.0f;                     // seconds, continuous haptics
    int64_t milliseconds = 0;                  // Android vibration
    int amplitude = 0;                         // Android vibration, 0..255
    bool rumble = false;                       // game controllers too
    int controllerId = -1;
    std::string pattern;  // AHAP text
    RumbleWaveForm waveForm;
    bool felt = false;
    double at = 0.0;  // unscaled time
};

class Haptics : public RuntimeModule {
public:
    static Haptics& Get() { return Runtime::Current().Module<Haptics>(); }

    // The global switch (on at start). While off, calls are recorded as not felt.
    void SetHapticsActive(bool active) { active_ = active; }
    bool hapticsActive() const { return active_; }

    void PlayPreset(HapticPreset preset);
    void PlayTransient(float intensity, float sharpness, bool rumble = false, int controllerId = -1);
    void PlayContinuous(float intensity, float sharpness, float duration,
                        HapticPreset fallback = HapticPreset::LightImpact, bool rumble = false,
                        int controllerId = -1);
    void UpdateContinuous(float intensity, float sharpness);
    void StopContinuous();
    // A continuous haptic that was felt and has neither run its duration nor been stopped.
    bool IsContinuousPlaying() const;
    void PlayPattern(std::string ahap, RumbleWaveForm waveForm = {},
                     HapticPreset fallback = HapticPreset::LightImpact);
    // Android's plain vibration; out-of-range values are logged and clamped.
    void AndroidVibrate(int64_t milliseconds, int amplitude);

    const std::vector<HapticCall>& calls() const { return calls_; }
    int FeltCount(HapticKind kind) const;
    void Clear() { calls_.clear(); }

private:
    HapticCall& Record(HapticKind kind);

    bool active_ = true;
    double continuousUntil_ = -1.0;
    std::vector<HapticCall> calls_;
};

const char* HapticPresetName(HapticPreset preset);
// The preset of a name HapticPresetName gives; None for any other text.
HapticPreset HapticPresetFromName(const std::string& name);

}  // namespace engine
