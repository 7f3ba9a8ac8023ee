/*
 * Passes haptic requests from the game to engine::Haptics through one component that lives on its
 * own persistent object. The preset calls go through ShakeByType, while continuous shakes split by
 * platform, with the Android path checking the stored setting itself. SetShakeToggle changes only
 * the haptics package's active state; storing the player's choice is left to the caller. A
 * separate static converter turns AHAP text into rumble steps.
 */
#include "game/frame/GameVibrationTool.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/state/GameData.h"

namespace {

engine::Ref<GameVibrationTool> g_instance;

[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { g_instance.Reset(); });
    return true;
}();

bool OnAndroid() {
    // Asks the device on each call, so a runtime must be current.
    return engine::Runtime::Current().device().platform == engine::Platform::Android;
}

}  // namespace

GameVibrationTool* GameVibrationTool::Instance() {
    if (!g_instance) {
        auto* go = engine::GameObject::Create(ObjectName);
        // Without this a scene change would destroy the object and with it the shared component.
        engine::DontDestroyOnLoad(go);
        g_instance.Reset(go->AddComponent<GameVibrationTool>());
    }
    return g_instance.Get();
}

void GameVibrationTool::OnDestroy() {
    // Only the registered component clears the slot; destroying another one leaves the shared
    // instance in place.
    if (g_instance.Identity() == this) g_instance.Reset();
}

void GameVibrationTool::SetShakeToggle(bool pEnable, bool pShake) {
    auto& haptics = engine::Haptics::Get();
    if (!pEnable) {
        if (pShake) haptics.PlayPreset(engine::HapticPreset::Warning);
        haptics.SetHapticsActive(false);
        return;
    }
    haptics.SetHapticsActive(true);
    if (pShake) haptics.PlayPreset(engine::HapticPreset::Success);
}

void GameVibrationTool::ShakeContinuous(float pIntensity, float pSharpness, float pTime,
                                        engine::HapticPreset pType) {
    auto& haptics = engine::Haptics::Get();
    if (!OnAndroid()) {
        haptics.PlayContinuous(pIntensity, pSharpness, pTime, pType);
        return;
    }
    if (!GameData::EnableShake.Get()) return;
    // Seconds become rounded milliseconds and intensity becomes a truncated amplitude: 0.25 s at
    // 0.9 gives 250 and 229. Sharpness and preset type have no part in this call.
    haptics.AndroidVibrate(static_cast<int64_t>(std::lround(pTime * 1000.0f)),
                           static_cast<int>(pIntensity * 255.0f));
}

void GameVibrationTool::StopShakeCon() {
    engine::Haptics::Get().StopContinuous();
}

void GameVibrationTool::ShakeSoft() {
    ShakeByType(engine::HapticPreset::SoftImpact);
}

void GameVibrationTool::ShakeSuccess() {
    ShakeByType(engine::HapticPreset::Success);
}

void GameVibrationTool::ShakeMedium() {
    ShakeByType(engine::HapticPreset::MediumImpact);
}

void GameVibrationTool::ShakeHeavy() {
    ShakeByType(engine::HapticPreset::HeavyImpact);
}

void GameVibrationTool::ShakeByType(engine::HapticPreset pType) {
    engine::Haptics::Get().PlayPreset(pType);
}

void GameVibrationTool::ShakeByParas(float pIntensity, float pSharpness, bool pRumble, engine::Component*,
                                     int pControllerId) {
    engine::Haptics::Get().PlayTransient(pIntensity, pSharpness, pRumble, pControllerId);
}

void GameVibrationTool::PlayVibration(const std::string& pText, const engine::RumbleWaveForm& pAsset) {
    engine::Haptics::Get().PlayPattern(pText, pAsset, engine::HapticPreset::LightImpact);
}

// Walks the pattern in document order and adds one timing and one amplitude per control point.
// With multipliers of 1, intensity points (0 s, 1.0) and (0.1 s, 0.5) give timings 0 and 100 and
// low-frequency values 255 and 127. A sharpness point at 0.2 s then adds timing 100 and a
// high-frequency value, since the running time carries over between curves.
engine::RumbleWaveForm GameVibrationTool::AHAPtoRumbleWaveForm(const std::string& AHAPasString,
                                                               float intensityMultiplier, float sharpnessMultiplier) {
    engine::RumbleWaveForm form;
    // The last argument turns exceptions off, so malformed text yields a discarded value that the
    // next check catches.
    const auto ahap = nlohmann::json::parse(AHAPasString, nullptr, false);
    if (ahap.is_discarded() || !ahap.is_object()) {
        engine::LogError("GameVibrationTool -> AHAPtoRumbleWaveForm: AHAP 不是有效的JSON");
        return form;
    }
    const auto pattern = ahap.find("Pattern");
    if (pattern == ahap.end() || !pattern->is_array()) return form;
    // One running time for both curves, as the rumble plays them as one list of steps.
    double t = 0.0;
    for (const auto& element : *pattern) {
        if (!element.is_object()) continue;
        const auto curve = element.find("ParameterCurve");
        if (curve == element.end() || !curve->is_object()) continue;
        const std::string id = curve->value("ParameterID", std::string());
        const bool intensity = id == IntensityCurve;
        // Other parameter curves are skipped before they can add a step or move the running time.
        if (!intensity && id != SharpnessCurve) continue;
        const auto points = curve->find("ParameterCurveControlPoints");
        if (points == curve->end() || !points->is_array()) continue;
        const float multiplier = intensity ? intensityMultiplier : sharpnessMultiplier;
        auto& amplitudes = intensity ? form.lowFrequency : form.highFrequency;
        for (const auto& point : *points) {
            if (!point.is_object()) continue;
            // A point without a time or a value counts as 0 for that field.
            const double time = point.value("Time", 0.0);
            const double value = point.value("ParameterValue", 0.0);
            // A step cannot run backwards: a point before the running time starts at once.
            int64_t step = static_cast<int64_t>(std::lround((time - t) * 1000.0));
            if (step < 0) {
                engine::LogError(engine::Format("GameVibrationTool -> AHAPtoRumbleWaveForm: 控制点 {0} 早于 {1}", time, t));
                step = 0;
            }
            form.timings.push_back(step);
            amplitudes.push_back(static_cast<int>(value * multiplier * 255.0));
            // The maximum keeps time from going back: after points at 0.1 s and 0.05 s, one at 0.2
            // s still gets a step of 100 ms.
            t = std::max(t, time);
        }
    }
    return form;
}

// Does not clamp: from 0..10 to 0..1, 5 gives 0.5 and 15 gives 1.5. The equality test avoids a
// division by zero.
float GameVibrationTool::Remap(float x, float A, float B, float C, float D) {
    if (B == A) return C;
    return (x - A) / (B - A) * (D - C) + C;
}
