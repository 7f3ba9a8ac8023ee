#include "game/frame/GameVibrationTool.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/state/GameData.h"

namespace {

engine::Ref<GameVibrationTool> g_instance;

[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { g_instance.Reset(); });
    return true;
}();

bool OnAndroid() {
    return engine::Runtime::Current().device().platform == engine::Platform::Android;
}

}  // namespace

GameVibrationTool* GameVibrationTool::Instance() {
    if (!g_instance) {
        auto* go = engine::GameObject::Create(ObjectName);
        engine::DontDestroyOnLoad(go);
        g_instance.Reset(go->AddComponent<GameVibrationTool>());
    }
    return g_instance.Get();
}

void GameVibrationTool::OnDestroy() {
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
    haptics.AndroidVibrate(static_cast<int64_t>(std::lround(pTime * 1000.0f)),
                           static_cast<int>(pIntensity * 255.0f));
}

void GameVibrationTool::StopShakeCon() {
    engine::Haptics::Get().StopContinuous();
}
