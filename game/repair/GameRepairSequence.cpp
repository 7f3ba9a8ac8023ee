// The repair start and the operation sequence: tutorial hooks, the model with its engine bay, the start
// popup, then one tool per unfinished operation, each finished one saved at once, and the rewarded video
// that finishes all the rest.
#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameManager.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/messages/ComDialogPopup.h"
#include "game/messages/MessageItem.h"
#include "game/operations/ComOpeBase.h"
#include "game/platform/GameKestraEvent.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/progression/GameCurPopularityLevel.h"
#include "game/repair/GameCarHandler.h"
#include "game/repair/GameRepairListItem.h"
#include "game/repair/GameRepairListPanel.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/progression/GameDialogPopup.h"
#include "game/repair/GameStartRepairPopup.h"
#include "game/state/CarData.h"
#include "game/state/CurGLD.h"
#include "game/state/GameData.h"
#include "game/state/OpeData.h"

namespace {

constexpr const char* kRepairEvent = "kestra_game_repair";
constexpr const char* kGuideEvent = "kestra_game_guide";
constexpr const char* kOrderRepair = "订单整备";
constexpr const char* kStageRepair = "收车关卡整备";
constexpr const char* kTutorialRole = "role_1000100";
constexpr const char* kSkipRvKey = "激励视频_一键整备";
constexpr const char* kSkipRvPlace = "内容_一键整备";
constexpr const char* kSkipRvType = "内容";
// The level is compared with >=, so level 3 itself already gets the button.
constexpr int kSkipFromLevel = 3;
constexpr float kStartDelay = 0.1f;
constexpr float kSkipSlideTime = 0.2f;

// What each tutorial step does on entering the room: which car it works on and the event it sends.
enum class TutorialCar { Unchanged, FirstOwned, TutorialCar };
struct EnterRow {
    // Matched exactly against the current tutorial step; a step without a row changes nothing and
    // sends nothing.
    int step;
    TutorialCar car;
    const char* event;
};
constexpr EnterRow kEnterRows[] = {
    {20000, TutorialCar::FirstOwned, "F_Repair_01_enter"},
    {30002, TutorialCar::Unchanged, "F_Message_01_Repair_start"},
    {60000, TutorialCar::FirstOwned, "F_Repair_02_enter"},
    {70001, TutorialCar::Unchanged, "F_Message_02_Repair_start"},
    {87000, TutorialCar::TutorialCar, "RG_FitRepair_start"},
};

// The introduction lines of the two tutorial repairs.
struct IntroRow {
    int step;
    const char* place;
    const char* line;
};
constexpr IntroRow kIntroRows[] = {
    {20000, "Ftue_整备开始_第一次", "txt_ftue_repair_start_1"},
    {60000, "Ftue_整备开始_第二次", "txt_ftue_repair_start_2"},
};

void SetEventSystem(bool pEnable) {
    if (!GameManager::Instance) return;
    if (engine::EventSystem* events = GameManager::Instance->CurEventSystem.Get()) events->SetEnabled(pEnable);
}

}  // namespace

// Runs before ProcessStartRepair reads CurCar, since it may replace it. At step 60000, for
// example, the first entry of AllCarDic becomes the current car and F_Repair_02_enter is sent.
// Without a save it returns before any event.
void GameRepairRoomManager::ApplyTutorialCar() {
    const int step = GameData::CurFtueStep.Get();
    const auto& save = GameData::Instance().SaveData;
    if (!save) return;
    auto& owned = save->AllCarDic;
    for (const EnterRow& row : kEnterRows) {
        if (row.step != step) continue;
        std::shared_ptr<CarData> car;
        // The empty check has to stand before begin(), which must not be dereferenced on an empty
        // dictionary.
        if (row.car == TutorialCar::FirstOwned && !owned.empty())
            car = owned.begin()->second;
        else if (row.car == TutorialCar::TutorialCar)
            car = owned.get(GameData::FtueCar_86000.Get());
        // With no owned car to take, the car the caller chose stays.
        if (car)
            GameData::CurCar = car;
        else if (row.car != TutorialCar::Unchanged)
            engine::LogWarning(engine::Format("GameRepairRoomManager -> 教程步骤{0}没有可用的车，保留当前车", step));
        // Sent for the matched step even when no car could be taken, so the tutorial events do not
        // depend on what the player owns.
        JubAnalysisManager::SendEvent(row.event);
        return;
    }
}

// A current message makes this an order, and then gameid and orderesult both carry its
// DialogGroup. Without one, gameid is the index of the car type's row, or "0" if the type has no
// row, and orderesult is "1".
void GameRepairRoomManager::SendRepairEvent(const CarData& pCar) {
    const auto& message = ComDialogPopup::CurMessage;
    std::string gameId = "0";
    if (auto row = GameData::Instance().CurCarTypeGldDic.get(pCar.Type)) gameId = std::to_string(row->index);
    GameKestraEvent::SendEvent(kRepairEvent,
                               {{"gametype", std::string(message ? kOrderRepair : kStageRepair)},
                                {"repairnumber", static_cast<int64_t>(pCar.AllOpeList.size())},
                                {"gameid", message ? message->DialogGroup : gameId},
                                {"orderesult", message ? message->DialogGroup : std::string("1")}});
}

// At a tutorial step with a row the spoken line comes first and must be gone before the start
// popup is made; at other steps the popup comes straight away. The routine ends only when the
// popup is gone, which is what holds back the first tool.
engine::Routine GameRepairRoomManager::ShowIntroduction(const std::shared_ptr<CarData>& pCar) {
    const int step = GameData::CurFtueStep.Get();
    for (const IntroRow& row : kIntroRows) {
        if (row.step != step) continue;
        GameKestraEvent::SendEvent(kGuideEvent, {{"guideid", static_cast<int64_t>(step)}, {"guidedesc", std::string(row.place)}});
        co_await ShowFtueLine(row.place, row.line);
    }
    auto* popup = JubDialogManager::CreatePopup<GameStartRepairPopup>(StartPopupPath);
    if (!popup) {
        engine::LogError("GameRepairRoomManager -> 开始整备界面缺失 " + std::string(StartPopupPath));
        co_return;
    }
    // The popup fills its list from SelfCar once, in its ProcessStart, and an empty SelfCar gives
    // an empty list. The car must therefore be set right after creation, before any wait.
    popup->SelfCar = pCar;
    co_await WaitPopupGone(popup->gameObject());
}

engine::Routine GameRepairRoomManager::ShowFtueLine(const char* pPlace, const char* pLine) {
    engine::Log(engine::Format("GameRepairRoomManager -> {0} {1}: {2}", kTutorialRole, pPlace, pLine));
    auto* narrator = JubDialogManager::CreatePopup<GameDialogPopup>(DialogPopupPath);
    if (!narrator) {
        engine::LogError("GameRepairRoomManager -> 引导对话界面缺失 " + std::string(DialogPopupPath));
        co_return;
    }
    // The dialog takes a list of lines, so the single translated line is wrapped in a vector with
    // one entry. pLine is a localisation key, while pPlace is passed on as it is.
    narrator->SetConfig(kTutorialRole, pPlace, std::make_shared<std::vector<std::string>>(1, GameLocalization::Get(pLine)), false);
    co_await WaitPopupGone(narrator->gameObject());
}

engine::Routine GameRepairRoomManager::WaitPopupGone(engine::GameObject* pPopup) {
    if (!pPopup) co_return;
    // A popup whose template is missing arrives empty: there is nothing to wait for.
    if (!pPopup->GetComponent<JubPopupBase>()) {
        engine::Destroy(pPopup);
        co_return;
    }
    // The popup destroys itself at a time this routine does not control, so a raw pointer could
    // dangle between frames. The reference turns empty instead, and the loop also ends as soon as
    // the object is marked for destruction.
    engine::Ref<engine::GameObject> ref(pPopup);
    while (ref && !ref->PendingDestroy()) co_await engine::NextFrame();
}

// Runs the visit in a fixed order: choose the car, build the model and list with input off, drive
// in, show the introduction, then hand over to the tools. After TryShowTools the visit is driven
// by the two operation events and the skip button, not by this routine.
engine::Routine GameRepairRoomManager::ProcessStartRepair() {
    m_Phase = "start";
    ApplyTutorialCar();
    // The local shared pointer keeps this car alive over all the waits below, even if CurCar is
    // changed meanwhile.
    const std::shared_ptr<CarData> car = GameData::CurCar;
    if (!car) {
        engine::LogError("GameRepairRoomManager -> 没有要整备的车，回到车行");
        co_await LeaveAfterLoading();
        co_return;
    }
    SetEventSystem(false);
    SendRepairEvent(*car);
    co_await ArrivalPose();
    // The result comes back through CarHandler_Repair, so an empty handler is the sign that the
    // model could not be made.
    co_await CreateCarModel(car);
    if (!CarHandler_Repair) {
        co_await LeaveAfterLoading();
        co_return;
    }
    // The engine is built only if at least one operation lies in the engine bay; empty entries in
    // the list do not count.
    const bool inBay = std::any_of(car->AllOpeList.begin(), car->AllOpeList.end(),
                                   [](const auto& ope) { return ope && OpeData::IsInNacelle(ope->Type); });
    if (inBay) CarHandler_Repair->InitEngine();
    co_await engine::NextFrame();
    if (GameRepairListPanel::Instance) GameRepairListPanel::Instance->InitRepairList(*car);
    // Made while the car drives in and the popups show, not in the frame of the first tool.
    if (CarHandler_Repair) engine::StartRoutine(CarHandler_Repair.Get(), CarHandler_Repair->PreparePaintMaps());
    co_await DriveIn();
    // The player may look around while the popups are up. Dragging is switched off again before
    // the tools, which need the camera for themselves.
    SetCamDragEnable(true, true);
    SetEventSystem(true);

    co_await ShowIntroduction(car);

    SetCamDragEnable(false, true);
    GameRepairListPanel::ShowOrHideUi(true);
    // CurCar is read again after the waits, with the car from the start as the fallback.
    CurOpeList = GameData::CurCar ? GameData::CurCar->AllOpeList : car->AllOpeList;
    CurOpeIndex = 0;
    // Resumes an interrupted repair by stepping over the finished operations at the front:
    // finished, finished, open gives index 2. If all are finished the index equals the list size,
    // no tool is made and the ending starts at once. An empty entry stops the search here and is
    // left to ShowOpeTools.
    while (CurOpeIndex < static_cast<int>(CurOpeList.size()) && CurOpeList[static_cast<size_t>(CurOpeIndex)] &&
           CurOpeList[static_cast<size_t>(CurOpeIndex)]->IsFinished)
        ++CurOpeIndex;
    FinishedOpes = {};
    m_Phase = "tools";
    TryShowTools(true);
    if (GameCurPopularityLevel::CarPopularityLevel() >= kSkipFromLevel) ShowSkipButton();
}

void GameRepairRoomManager::ShowSkipButton() {
    if (!SkipRvBtn) return;
    SlideSkipButton(true);
    SkipRvBtn->RvKey = kSkipRvKey;
    SkipRvBtn->AnalysisKey = kSkipRvKey;
    SkipRvBtn->RvPlace = kSkipRvPlace;
    SkipRvBtn->RvType = kSkipRvType;
    // The button belongs to the UI tree, which is not a child of the room, so the callback holds a
    // reference and checks it rather than trusting that the room still exists.
    engine::Ref<GameRepairRoomManager> self(this);
    SkipRvBtn->OnRewardAc = [self](bool pSuccess) {
        if (self) self->OnSkipRvResEvent(pSuccess);
    };
}

// The move starts from wherever the button is now and touches only its local x.
void GameRepairRoomManager::SlideSkipButton(bool pShow) {
    if (!SkipRvBtn) return;
    engine::Tween::MoveLocalX(SkipRvBtn->transform(), pShow ? SkipBtnShownX : SkipBtnHiddenX, kSkipSlideTime)
        .SetEase(pShow ? engine::Ease::OutBack : engine::Ease::InBack);
}

// Makes the tool for the current index and moves the index on past entries for which Create gives
// nothing. With no tool for entry 2 but one for entry 3, it returns true with CurOpeIndex at 3.
// False means the list is used up, which the caller takes as the end of the repair.
bool GameRepairRoomManager::ShowOpeTools() {
    while (CurOpeIndex < static_cast<int>(CurOpeList.size())) {
        const auto& ope = CurOpeList[static_cast<size_t>(CurOpeIndex)];
        ComOpeBase* tool = ComOpeBase::Create(GameData::CurCar, ope, MainCam ? MainCam->transform() : nullptr);
        if (tool) {
            CurOpeBase = tool;
            return true;
        }
        // A type without a tool is skipped rather than holding the visit for ever.
        engine::LogError(engine::Format("GameRepairRoomManager -> 跳过没有工具的整备项 {0}", CurOpeIndex));
        ++CurOpeIndex;
    }
    return false;
}

void GameRepairRoomManager::TryShowTools(bool pIsStart) {
    if (!ShowOpeTools()) {
        engine::StartRoutine(this, ProgressFinished());
        return;
    }
    // The tool can be destroyed during the camera flight or the short delay, for instance by the
    // rewarded skip. The callbacks hold a reference for that reason and do nothing once it is
    // empty.
    engine::Ref<ComOpeBase> tool(CurOpeBase.Get());
    auto start = [this, tool] {
        engine::Tween::DelayedCall(gameObject(), kStartDelay, [tool] {
            if (!tool) return;
            if (GameRepairListPanel::Instance && tool->SelfOpe)
                if (GameRepairListItem* item = GameRepairListPanel::Instance->Item(tool->SelfOpe->Type)) item->SetAsFocus();
            tool->ShowTool();
            tool->ProcessStart();
        });
    };
    // Only the first tool of a visit sends the camera to the overview pose, and start is passed
    // along as the callback of that move. Later tools begin from where the camera stands.
    if (pIsStart && !StartCamList.empty())
        ChangeCamPos(StartCamList[0].Get(), start, CamMoveMaxTime);
    else
        start();
}

// Only records the result; moving on is left to OnSwitchNextOpeEvent. The flag must be set before
// the save, because a later visit uses it to find where to resume.
void GameRepairRoomManager::OnOpeFinishedEvent(std::shared_ptr<CarData> /*pCar*/, std::shared_ptr<OpeData> pOpe) {
    if (!pOpe) return;
    FinishedOpes.push_back(pOpe->Type);
    pOpe->IsFinished = true;
    GameData::Instance().SaveCarRecord();
    if (GameRepairListPanel::Instance)
        if (GameRepairListItem* item = GameRepairListPanel::Instance->Item(pOpe->Type)) item->ProcessFinished();
}

void GameRepairRoomManager::OnSwitchNextOpeEvent() {
    // May step past the last entry; TryShowTools then finds no tool and starts the ending.
    ++CurOpeIndex;
    TryShowTools(false);
}

void GameRepairRoomManager::OnSkipRvResEvent(bool pSuccess) {
    // A reward that arrives after the ending has begun is ignored, so the ending is not started a
    // second time.
    if (!pSuccess || m_Finishing) return;
    SlideSkipButton(false);
    engine::StartRoutine(this, ProcessSkipRepair());
}

engine::Routine GameRepairRoomManager::ProcessSkipRepair() {
    if (!CarHandler_Repair) co_return;
    // Has to come first: it stops running animations before the car is put in its finished state,
    // and it would also stop any tween started by the calls below.
    engine::Tween::KillAll();
    // Killing every tween stopped the button's slide too.
    if (SkipRvBtn) SkipRvBtn->transform()->SetLocalPosition({SkipBtnHiddenX, 0.0f, 0.0f});
    CarHandler_Repair->ForceFinishedAll();
    CarHandler_Repair->SetCoverOpen(false, nullptr);
    // The tool may be in the middle of its work, and its operation has just been finished by
    // force. Clearing the reference at once keeps later code from using it.
    if (CurOpeBase) engine::Destroy(CurOpeBase->gameObject());
    CurOpeBase.Reset();
    if (GameRepairListPanel::Instance)
        for (auto& [type, item] : GameRepairListPanel::Instance->AllRepairItemDic)
            if (item) item->ProcessFinished();
    // One save covers all the operations finished above, unlike the normal path, which saves after
    // each one.
    GameData::Instance().SaveCarRecord();
    co_await engine::NextFrame();
    engine::StartRoutine(this, ProgressFinished());
}
