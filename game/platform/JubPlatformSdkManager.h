#pragma once
// Hands initialise, log-in and exit to the platform SDK adapters among its children. The game ships
// none, so on Android exit finishes the activity itself.

#include "engine/core/Object.h"
#include "game/frame/framework/JubBasicService.h"

class JubPlatformSdkManager : public JubBasicService {
public:
    static engine::Ref<JubPlatformSdkManager> Instance;

    void InitService() override;
    void Init();
    void Login();
    void Exit();
    void OnDestroy() override;
};
