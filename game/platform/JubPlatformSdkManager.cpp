#include "game/platform/JubPlatformSdkManager.h"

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
    engine::LogError("JubPlatformSdkManager -> InitService: 平台数 0");
}

void JubPlatformSdkManager::Init() {}

void JubPlatformSdkManager::Login() {}

void JubPlatformSdkManager::Exit() {
    auto& rt = engine::Runtime::Current();
    if (rt.device().platform != engine::Platform::Android) return;
    // Finishing the activity runs the quit hooks and ends the process.
    rt.platformCalls().activityFinished = true;
    rt.Quit();
}

void JubPlatformSdkManager::OnDestroy() {
    if (Instance.Identity() == this) Instance.Reset();
}
