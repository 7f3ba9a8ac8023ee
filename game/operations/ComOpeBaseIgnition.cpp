/*
 * Starts the engine through a popup rather than a tool in the scene. ShowTool flies to the
 * overview and starts a routine that waits for the popup to go away, then raises the finished
 * event and ends the tool. EnginePop is shared with ProcessDestroy, which closes a popup that is
 * still open.
 */
#include "game/operations/ComOpeBaseIgnition.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubEvents.h"
#include "game/operations/MiniGameEngineStartPopup.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/state/OpeData.h"

void ComOpeBaseIgnition::InitAssets() {
    ComOpeBase::InitAssets();
}

void ComOpeBaseIgnition::ShowTool() {
    GameRepairRoomManager* room = GameRepairRoomManager::Instance.Get();
    // Resets the camera's turn before the flight to the overview starts.
    if (room && room->CamRotateY) room->CamRotateY->SetLocalEulerAngles(glm::vec3(0.0f));
    engine::Transform* overview = room && !room->StartCamList.empty() ? room->StartCamList[0].Get() : nullptr;
    FlyTo(overview, [this] {
        CurStep = 0;
        ProcessShowed();
        engine::StartRoutine(this, StartMiniGame());
    });
}

// Checks EnginePop once per frame and reads no result from it. If no popup could be created, the
// loop ends at once and the operation still completes.
engine::Routine ComOpeBaseIgnition::StartMiniGame() {
    EnginePop = JubDialogManager::CreatePopup<MiniGameEngineStartPopup>(MiniGameEngineStartPopup::PrefabPath);
    while (EnginePop) co_await engine::EndOfFrame();
    ShowFinishedEffect();
    JubEvents::OpeToolFinishedAc.Raise(SelfCar, SelfOpe);
    co_await engine::Seconds(0.1);
    ProcessFinished();
}

void ComOpeBaseIgnition::ProcessFinished() {
    ComOpeBase::ProcessFinished();
    EndTool();
}

void ComOpeBaseIgnition::ProcessDestroy() {
    ComOpeBase::ProcessDestroy();
    // The room's skip takes the popup away with the tool.
    if (EnginePop) EnginePop->ClosePopup();
}

void ComOpeBaseIgnition::RegisterTemplate() {
    // The popup's templates are registered along with the tool, ahead of the first StartMiniGame
    // that asks for them.
    MiniGameEngineStartPopup::RegisterTemplates();
    const std::string path = engine::Format(ToolPrefabPath, OpeTypeName(OpeType::Ignition));
    engine::Resources::RegisterTemplate(path, [] {
        auto* root = engine::GameObject::Create("Ope_Tool_Ignition");
        engine::GameObject::Create("Tool", root->transform());
        root->AddComponent<ComOpeBaseIgnition>();
        return root;
    });
}
