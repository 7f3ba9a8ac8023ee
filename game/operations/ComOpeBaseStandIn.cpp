/*
 * Plays a whole operation as an approach, one tap and a way out. ShowTool picks the camera move
 * from the operation type, and each of its branches ends in Prepare, which reveals the button
 * InitAssets built hidden. The tap raises OpeToolFinishedAc, and Leave then undoes the same
 * approach before EndTool.
 */
#include "game/operations/ComOpeBaseStandIn.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubEvents.h"
#include "game/operations/OperationTemplates.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/state/OpeData.h"

namespace {

// The pose the bumper work is done from.
constexpr size_t kBumperPose = 3;

bool NeedsBumperPose(const OpeData* ope) {
    return ope && ope->Type == OpeType::ChangeBumper;
}

}  // namespace

void ComOpeBaseStandIn::InitAssets() {
    ComOpeBase::InitAssets();
    GameRepairRoomManager* room = GameRepairRoomManager::Instance.Get();
    // Without a room or its ToolUiRoot the button goes under the dialog manager's uiParent; with
    // neither it stays unparented.
    engine::Transform* parent = room && room->ToolUiRoot ? room->ToolUiRoot.Get()
                                : JubDialogManager::Instance ? JubDialogManager::Instance->uiParent.Get()
                                                             : nullptr;
    const std::string caption = SelfOpe ? GameLocalization::Get(SelfOpe->GetNameKey()) : std::string();
    engine::ui::Node button = FrameUi::GameButton(FinishBtnName, caption).Size(320, 110).Pos(0, -420);
    button.Get<JubCommButtonView>()->WireClick(this, [this] { ClickFinishBtn(); });
    if (parent) button.go()->transform()->SetParent(parent, false);
    button.go()->SetActive(false);
    FinishBtn = button.go();
}

void ComOpeBaseStandIn::ShowTool() {
    if (SelfOpe && OpeData::IsInNacelle(SelfOpe->Type)) {
        ApproachEngineBay([this] { Prepare(); });
        return;
    }
    GameRepairRoomManager* room = GameRepairRoomManager::Instance.Get();
    // Pose 3 needs at least four entries in StartCamList. With three, 3 < 3 fails and the button
    // shows at once without a flight.
    if (room && NeedsBumperPose(SelfOpe.get()) && kBumperPose < room->StartCamList.size()) {
        room->ChangeCamPos(room->StartCamList[kBumperPose].Get(), [this] { Prepare(); },
                           GameRepairRoomManager::CamMoveMaxTime);
        return;
    }
    Prepare();
}

void ComOpeBaseStandIn::Prepare() {
    CurStep = 0;
    ProcessShowed();
    if (FinishBtn) FinishBtn->SetActive(true);
}

void ComOpeBaseStandIn::ClickFinishBtn() {
    // m_Done is set before anything is raised, so a second tap, or a listener that leads back
    // here, cannot finish the operation twice.
    if (m_Done || CurStep != 0) return;
    m_Done = true;
    CurStep = 1;
    ShowFinishedEffect();
    JubEvents::OpeToolFinishedAc.Raise(SelfCar, SelfOpe);
    ProcessFinished();
    Leave();
}

void ComOpeBaseStandIn::ProcessFinished() {
    ComOpeBase::ProcessFinished();
    if (FinishBtn) FinishBtn->SetActive(false);
}

// The way back from the bumper flies to pose 0, so a non-empty list is enough here, while the
// approach needed four poses. EndTool waits for the flight to end.
void ComOpeBaseStandIn::Leave() {
    if (SelfOpe && OpeData::IsInNacelle(SelfOpe->Type)) {
        LeaveEngineBay();
        return;
    }
    GameRepairRoomManager* room = GameRepairRoomManager::Instance.Get();
    if (room && NeedsBumperPose(SelfOpe.get()) && !room->StartCamList.empty()) {
        engine::Tween::DelayedCall(gameObject(), LeaveDelay, [this, room] {
            room->ChangeCamPos(room->StartCamList[0].Get(), [this] { EndTool(); }, GameRepairRoomManager::CamMoveMaxTime);
        });
        return;
    }
    engine::Tween::DelayedCall(gameObject(), LeaveDelay, [this] { EndTool(); });
}

void ComOpeBaseStandIn::OnDestroy() {
    // InitAssets hung the button under the shared UI, not under the tool, so it has to be
    // destroyed by hand.
    if (FinishBtn) engine::Destroy(FinishBtn.Get());
    ComOpeBase::OnDestroy();
}

void ComOpeBaseStandIn::RegisterTemplates() {
    for (OpeType type : OperationTemplates::ToolTypes()) {
        const std::string name = OpeTypeName(type);
        const std::string path = engine::Format(ToolPrefabPath, name);
        // A template registered earlier keeps its path, so this must run after the real tools have
        // registered theirs.
        if (engine::Resources::IsRegistered(path)) continue;
        // The name is captured by value because the factory runs after this loop pass has ended.
        engine::Resources::RegisterTemplate(path, [name] {
            auto* root = engine::GameObject::Create("Ope_Tool_" + name);
            engine::GameObject::Create("Tool", root->transform());
            root->AddComponent<ComOpeBaseStandIn>();
            return root;
        });
    }
}
