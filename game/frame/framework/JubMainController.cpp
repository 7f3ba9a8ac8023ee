/*
 * Keeps one controller alive across scenes and starts the framework from Awake: preloaded
 * templates first, then the services, so those objects already exist when a service initialises.
 * The first-flow step lives in the preferences store and is read again on each call.
 */
#include "game/frame/framework/JubMainController.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonWriter.h"
#include "engine/storage/Prefs.h"
#include "game/frame/GlobalSettingData.h"

engine::Ref<JubMainController> JubMainController::Instance;
bool JubMainController::sceneTransitionFinished = true;

namespace {
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] {
        JubMainController::Instance.Reset();
        JubMainController::sceneTransitionFinished = true;
    });
    return true;
}();
}  // namespace

int JubMainController::firtFlowStep() {
    return engine::Prefs::GetInt(firstFlowKey, 0);
}

void JubMainController::SetFirtFlowStep(int value) {
    engine::Prefs::SetInt(firstFlowKey, value);
}

void JubMainController::Awake() {
    // A second controller removes only its own component and starts nothing.
    if (Instance && Instance.Get() != this) {
        engine::Destroy(this);
        return;
    }
    Instance.Reset(this);
    engine::DontDestroyOnLoad(gameObject());
    InitPreloadPrefabs();
    InitBasicServices();
}

void JubMainController::OnDestroy() {
    // A duplicate being destroyed must not clear the reference to the live controller.
    if (Instance.Identity() == this) Instance.Reset();
}

void JubMainController::InitPreloadPrefabs() {
    auto* settings = JubFramework::GlobalSettingData::Instance();
    const engine::json::Json* info = settings ? settings->AppInfoData() : nullptr;
    // Without settings, the key or an array there is nothing to preload.
    if (!info || !info->contains(PreLoadPrefabsKey) || !(*info)[PreLoadPrefabsKey].is_array()) return;
    for (const auto& item : (*info)[PreLoadPrefabsKey]) {
        if (!item.is_string()) continue;
        const std::string path = item.get<std::string>();
        engine::LogError("JubMainController -> InitPreloadPrefabs : " + path);
        auto prefab = engine::Resources::Load<engine::Template>(path);
        // A path that fails to load is skipped and the rest continue.
        if (!prefab) continue;
        engine::GameObject* go = engine::Instantiate(prefab, transform());
        if (go) go->SetName(path);
    }
}

void JubMainController::InitBasicServices() {
    AllBasicServices = gameObject()->GetComponents<JubBasicService>();
    for (auto* service : AllBasicServices) service->InitService();
}
