/*
 * Fans each call out to the adapters gathered by InitService, in list order. Until that has run
 * the list is empty and the calls do nothing, except Exit on Android, which then ends the game
 * itself.
 */
#include "game/platform/JubPlatformSdkManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

engine::Ref<JubPlatformSdkManager> JubPlatformSdkManager::Instance;

namespace {
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { JubPlatformSdkManager::Instance.Reset(); });
    return true;
}();
}  // namespace

void JubPlatformSdkManager::InitService() {
    Instance.Reset(this);
    AllSdkBase = gameObject()->GetComponentsInChildren<JubPlatformSdkBase>(true);
    engine::LogError("JubPlatformSdkManager -> InitService: 平台数 " + std::to_string(AllSdkBase.size()));
}

void JubPlatformSdkManager::Init() {
    for (auto* sdk : AllSdkBase) sdk->Init();
}

void JubPlatformSdkManager::Login() {
    for (auto* sdk : AllSdkBase) sdk->Login();
}

void JubPlatformSdkManager::RequestPermissionIfNecessary() {
    for (auto* sdk : AllSdkBase) sdk->RequestPermissionIfNecessary();
}

void JubPlatformSdkManager::JumpGameCenter() {
    for (auto* sdk : AllSdkBase) sdk->JumpGameCenter();
}

void JubPlatformSdkManager::Exit() {
    auto& rt = engine::Runtime::Current();
    if (rt.device().platform != engine::Platform::Android) return;
    if (!AllSdkBase.empty()) {
        // With at least one adapter, ending the game is left to the adapters, and the activity is
        // not marked finished here.
        for (auto* sdk : AllSdkBase) sdk->Exit();
        return;
    }
    // Finishing the activity runs the quit hooks and ends the process.
    rt.platformCalls().activityFinished = true;
    rt.Quit();
}

void JubPlatformSdkManager::OnDestroy() {
    // InitService registers the latest instance, so an older one going away must not clear the
    // newer one's registration.
    if (Instance.Identity() == this) Instance.Reset();
    AllSdkBase.clear();
}
