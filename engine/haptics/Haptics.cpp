/*
 * Appends one HapticCall per request to calls_, stamped with the switch state and the unscaled
 * time. The play, update and stop methods get their entry from Record() and then fill in the
 * fields their kind uses. Continuous haptics also share continuousUntil_, the end time that
 * IsContinuousPlaying() compares with the same clock; -1 means none is running.
 */
#include "engine/haptics/Haptics.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

double Now() {
    return Runtime::Current().time().unscaledTime;
}

float Unit(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Indexed by the value of HapticPreset, so the order must match the enum, with None last.
constexpr const char* kPresetNames[] = {"Selection",   "Success",      "Warning",     "Failure",
                                        "LightImpact", "MediumImpact", "HeavyImpact", "RigidImpact",
                                        "SoftImpact",  "None"};

}  // namespace

const char* HapticPresetName(HapticPreset preset) {
    return kPresetNames[static_cast<int>(preset)];
}

HapticPreset HapticPresetFromName(const std::string& name) {
    // The search stops before None, since that name and an unknown one give the same result.
    for (int i = 0; i < static_cast<int>(HapticPreset::None); ++i)
        if (name == kPresetNames[i]) return static_cast<HapticPreset>(i);
    return HapticPreset::None;
}

// The reference points into calls_ and is valid only until the next Record() or Clear(), so
// callers fill it in at once.
HapticCall& Haptics::Record(HapticKind kind) {
    HapticCall c;
    c.kind = kind;
    c.felt = active_;
    c.at = Now();
    calls_.push_back(std::move(c));
    return calls_.back();
}

void Haptics::PlayPreset(HapticPreset preset) {
    Record(HapticKind::Preset).preset = preset;
}

void Haptics::PlayTransient(float intensity, float sharpness, bool rumble, int controllerId) {
    HapticCall& c = Record(HapticKind::Transient);
    c.intensity = Unit(intensity);
    c.sharpness = Unit(sharpness);
    c.rumble = rumble;
    c.controllerId = controllerId;
}

void Haptics::PlayContinuous(float intensity, float sharpness, float duration, HapticPreset fallback,
                             bool rumble, int controllerId) {
    HapticCall& c = Record(HapticKind::ContinuousStart);
    c.intensity = Unit(intensity);
    c.sharpness = Unit(sharpness);
    c.duration = std::max(0.0f, duration);
    c.preset = fallback;
    c.rumble = rumble;
    c.controllerId = controllerId;
    // Started at 10.0 for 0.5 s, it runs until 10.5. A start while the switch is off stores -1,
    // which also ends one started earlier.
    continuousUntil_ = c.felt ? c.at + c.duration : -1.0;
}

void Haptics::UpdateContinuous(float intensity, float sharpness) {
    HapticCall& c = Record(HapticKind::ContinuousUpdate);
    c.intensity = Unit(intensity);
    c.sharpness = Unit(sharpness);
    // With an end time of 10.5, an update at 10.4 can be felt and one at 10.5 cannot.
    c.felt = c.felt && IsContinuousPlaying();
}

void Haptics::StopContinuous() {
    Record(HapticKind::ContinuousStop);
    continuousUntil_ = -1.0;
}

bool Haptics::IsContinuousPlaying() const {
    return continuousUntil_ >= 0.0 && Now() < continuousUntil_;
}

void Haptics::PlayPattern(std::string ahap, RumbleWaveForm waveForm, HapticPreset fallback) {
    HapticCall& c = Record(HapticKind::Pattern);
    c.pattern = std::move(ahap);
    c.waveForm = std::move(waveForm);
    c.preset = fallback;
}

void Haptics::AndroidVibrate(int64_t milliseconds, int amplitude) {
    if (milliseconds < 0 || amplitude < 0 || amplitude > 255)
        LogWarning("Haptics -> AndroidVibrate: " + std::to_string(milliseconds) + " ms at amplitude " +
                   std::to_string(amplitude) + " is out of range; clamped");
    HapticCall& c = Record(HapticKind::AndroidVibration);
    // The warning above has already logged the values as given; here -5 ms becomes 0 and an
    // amplitude of 300 becomes 255.
    c.milliseconds = std::max<int64_t>(0, milliseconds);
    c.amplitude = std::clamp(amplitude, 0, 255);
}

int Haptics::FeltCount(HapticKind kind) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(),
                                          [kind](const HapticCall& c) { return c.kind == kind && c.felt; }));
}

}  // namespace engine
