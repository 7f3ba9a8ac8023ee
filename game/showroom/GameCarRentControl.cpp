#include "game/showroom/GameCarRentControl.h"

#include "engine/core/Runtime.h"
#include "engine/storage/Prefs.h"

engine::Ref<GameCarRentControl> GameCarRentControl::Instance;

namespace {
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { GameCarRentControl::Instance.Reset(); });
    return true;
}();
}  // namespace

void GameCarRentControl::Init() {
    if (Instance) return;
    auto* go = engine::GameObject::Create("GameCarRentControl");
    engine::DontDestroyOnLoad(go);
    Instance.Reset(go->AddComponent<GameCarRentControl>());
}

bool GameCarRentControl::OfflineTimeInited() {
    return engine::Prefs::HasKey(OfflineTimeKey);
}

void GameCarRentControl::SetOfflineTime(engine::DateTime pTime, bool pClear) {
    if (pClear) {
        engine::Prefs::DeleteKey(OfflineTimeKey);
        return;
    }
    engine::Prefs::SetString(OfflineTimeKey, pTime.ToString());
}

void GameCarRentControl::OnDestroy() {
    if (Instance.Identity() == this) Instance.Reset();
}
