#pragma once
// Hands initialise, log-in and exit to the platform SDK adapters among its children. The game ships
// none, so on Android exit finishes the activity itself.

#include <vector>

#include "engine/core/Object.h"
#include "game/frame/framework/JubBasicService.h"
#include "game/platform/JubPlatformSdkBase.h"

class JubPlatformSdkManager : public JubBasicService {
public:
    static engine::Ref<JubPlatformSdkManager> Instance;

    // Collected once at InitService; adapters are components of this object or its children.
    std::vector<JubPlatformSdkBase*> AllSdkBase;

    void InitService() override;
    void Init();
    void Login();
    void Exit();
    void RequestPermissionIfNecessary();
    void JumpGameCenter();
    void OnDestroy() override;
};
