#include "game/repair/GameRepairRoomManager.h"

#include "engine/core/Runtime.h"
#include "game/frame/framework/JubBackEventService.h"

engine::Ref<GameRepairRoomManager> GameRepairRoomManager::Instance;
int GameRepairRoomManager::CurSceneType = 0;
std::vector<OpeType> GameRepairRoomManager::FinishedOpes;
float GameRepairRoomManager::CameraView = 80;

namespace {
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] {
        GameRepairRoomManager::Instance.Reset();
        GameRepairRoomManager::CurSceneType = 0;
        GameRepairRoomManager::FinishedOpes.clear();
        GameRepairRoomManager::CameraView = 80;
    });
    return true;
}();
}  // namespace

void GameRepairRoomManager::Awake() {
    Instance = this;
    JubBackEventService::Register(this);
}

void GameRepairRoomManager::Start() {}

void GameRepairRoomManager::OnDestroy() {
    JubBackEventService::Unregister(this);
    SubscribeTouch(false);
    if (Instance == this) Instance.Reset();
}

bool GameRepairRoomManager::ProcessBackKeyEvent() {
    return true;
}
