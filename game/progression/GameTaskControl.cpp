/*
 * Keeps the counters and states of daily tasks and achievements, lights the red point when
 * something can be claimed, runs the guided first claim and shows the discount sale's button. Game
 * code reports through static events or CountTask; the listeners added in Start raise a stored
 * counter, move a row from state 0 to 1 once its goal is met and refresh the red point. Counters,
 * states and the last reset date are stored by key, so they outlast the component. The daily reset
 * has to run before a new count is added.
 */
#include "game/progression/GameTaskControl.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameManager.h"
#include "game/frame/SceneId.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubKeys.h"
#include "game/messages/MessageItem.h"
#include "game/platform/AdsItemData.h"
#include "game/platform/GameKestraEvent.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/progression/GameDialogPopup.h"
#include "game/progression/GameFtueHandPopup.h"
#include "game/progression/GameTaskItem.h"
#include "game/progression/GameTaskSystemPopup.h"
#include "game/state/GameData.h"

engine::Ref<GameTaskControl> GameTaskControl::Instance;
engine::Event<GameTaskType> GameTaskControl::UpdateDailyTaskAc;
engine::Event<GameAchievementType> GameTaskControl::UpdateAchievementAc;
engine::Event<> GameTaskControl::UpdateDailyTaskTimeAc;
engine::Event<> GameTaskControl::UpdateTaskStateAc;
CarSale GameTaskControl::CarSaleTask;

namespace {
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] {
        GameTaskControl::Instance.Reset();
        GameTaskControl::UpdateDailyTaskAc.Clear();
        GameTaskControl::UpdateAchievementAc.Clear();
        GameTaskControl::UpdateDailyTaskTimeAc.Clear();
        GameTaskControl::UpdateTaskStateAc.Clear();
    });
    return true;
}();

constexpr const char* kCarIconPath = "cars/ico_{0}";
constexpr const char* kTimerFormat = "{0:D2}:{1:D2}";
constexpr const char* kCountFormat = "{0}/{1}";
constexpr const char* kFinishedText = "txt_task_finished";
// States are keyed by row Id, so the table can be reordered without mixing them up: Id 5 is stored
// under GameDailyTaskStateKey_5. The counters below are keyed by type name, so rows of one type
// share a count.
constexpr StoredIntById kTaskStates{"GameDailyTaskStateKey_{0}", 0};
constexpr StoredIntById kAchievementStates{"GameAchievementStateKey_{0}", 0};
constexpr StoredIntById kDailyCounts{"DailyTaskKey_{0}", 0};
constexpr StoredIntById kAchievementCounts{"GameAchievementTypeKey_{0}", 0};
constexpr StoredDate kResetDate{GameTaskControl::CurDialyTimeStrSaveKey};
constexpr const char* kDailyTaskType = "每日任务";
constexpr const char* kAchievementTaskType = "成就任务";
constexpr size_t kFtueTaskRow = 1;
constexpr glm::vec3 kTaskHandOffset{60.0f, 0.0f, 0.0f};
constexpr float kTaskSpot = 115;
constexpr glm::vec3 kClaimHandOffset{100.0f, 0.0f, 0.0f};
constexpr float kClaimSpot = 200;
constexpr double kOpenBlock = 0.3;
constexpr double kClaimBlock = 1.5;
constexpr int kHeldLine = 1;
constexpr int kLineAcknowledged = 2;
constexpr const char* kFtueRole = "role_1000100";
constexpr const char* kFtuePlace = "FTUE_每日任务提示";
constexpr const char* kFtueLine = "txt_ftue_task_claim_1";

// The event system is looked up again after the wait, because the manager or its event system may
// have been replaced meanwhile and the earlier pointer would be stale.
engine::Routine BlockInput(double seconds) {
    engine::EventSystem* events = GameManager::Instance ? GameManager::Instance->CurEventSystem.Get() : nullptr;
    if (events) events->SetEnabled(false);
    co_await engine::Seconds(seconds);
    events = GameManager::Instance ? GameManager::Instance->CurEventSystem.Get() : nullptr;
    if (events) events->SetEnabled(true);
}

// State 1 means the goal is met, and 2 is the state TaskClaimable no longer accepts. State 0,
// which the daily reset writes, sends nothing.
bool SendsEvent(int state) { return state == 1 || state == 2; }

// For a type without a matching achievement the result is false and out stays untouched.
bool PairedAchievement(GameTaskType type, GameAchievementType& out) {
    switch (type) {
        case GameTaskType::BuyCarCount: out = GameAchievementType::BuyCarCount; return true;
        case GameTaskType::SellCarCount: out = GameAchievementType::SellCarCount; return true;
        case GameTaskType::OpenBoxCount: out = GameAchievementType::OpenBoxCount; return true;
        case GameTaskType::RentRandomEventCount: out = GameAchievementType::RentRandomEventCount; return true;
        case GameTaskType::OderMsgCount: out = GameAchievementType::OderMsgCount; return true;
        default: return false;
    }
}



}  // namespace

// ---- Counters and states ------------------------------------------------------------------------

int GameTaskControl::GetDailyTaskCount(GameTaskType type) { return kDailyCounts.Get(TaskTypeName(type)); }

void GameTaskControl::SetDailyTaskNum(GameTaskType type, int count) {
    kDailyCounts.Set(TaskTypeName(type), count);
    // The second sale of the day is the first that can start the tutorial, and the 0 written by
    // the daily reset does not pass the test.
    if (type == GameTaskType::SellCarCount && count > 1 && Instance) Instance->CheckFtue();
}

int GameTaskControl::GetAchievementNum(GameAchievementType type) {
    // Coins and gems are measured by the currency value kept under the all-earned key, not by the
    // counter that SetAchievementNum writes.
    if (type == GameAchievementType::CollectCoinCount)
        return static_cast<int>(JubKeys::GetCurrency(JubKeys::GetAllEarnCurrencyKey(JubKeys::GoldKey)));
    if (type == GameAchievementType::CollectGemCount)
        return static_cast<int>(JubKeys::GetCurrency(JubKeys::GetAllEarnCurrencyKey(JubKeys::GemKey)));
    return kAchievementCounts.Get(AchievementTypeName(type));
}

void GameTaskControl::SetAchievementNum(GameAchievementType type, int count) {
    kAchievementCounts.Set(AchievementTypeName(type), count);
}

int GameTaskControl::TaskState(const GameTaskGLD& row) { return kTaskStates.Get(std::to_string(row.Id)); }

void GameTaskControl::SetTaskState(const GameTaskGLD& row, int state) {
    kTaskStates.Set(std::to_string(row.Id), state);
    // Reaching state 1 sends a result of 0 and reaching state 2 a result of 1, so one task can
    // send two events on its way.
    if (SendsEvent(state)) SendEventForTask(kDailyTaskType, row.Id, row.Name, row.Des, state == 2 ? 1 : 0);
}

int GameTaskControl::AchievementState(const GameAchievementGLD& row) {
    return kAchievementStates.Get(std::to_string(row.Id));
}

void GameTaskControl::SetAchievementState(const GameAchievementGLD& row, int state) {
    kAchievementStates.Set(std::to_string(row.Id), state);
    if (SendsEvent(state))
        SendEventForTask(kAchievementTaskType, row.Id, row.TypeName, row.Des, state == 2 ? 1 : 0);
}

bool GameTaskControl::TaskClaimable(const GameTaskGLD& row) {
    // The second test covers rows whose goal is met while their state is still 0, as
    // AddDailyTaskNum flags at most one row per call. With a need of 2 and a count of 3, state 0
    // is claimable and state 2 is not.
    const int state = TaskState(row);
    return state == 1 || (state == 0 && GetDailyTaskCount(row.Type) >= row.NeedCount);
}

bool GameTaskControl::AchievementClaimable(const GameAchievementGLD& row) {
    const int state = AchievementState(row);
    return state == 1 || (state == 0 && GetAchievementNum(row.Type) >= row.NeedCount);
}

bool GameTaskControl::AnyAchievementClaimable() {
    const auto& rows = GameData::Instance().AllGameAchievementGLDList;
    return std::any_of(rows.begin(), rows.end(), [](const auto& r) { return r && AchievementClaimable(*r); });
}

void GameTaskControl::SendEventForTask(const std::string& tasktype, int taskId, const std::string& taskname,
                                       const std::string& taskdesc, int taskresult) {
    GameKestraEvent::SendEvent(TaskEvent, {{"tasktype", tasktype},
                                           {"taskid", std::to_string(taskId)},
                                           {"taskname", taskname},
                                           {"taskdesc", taskdesc},
                                           {"taskresult", static_cast<int64_t>(taskresult)}});
}

void GameTaskControl::CountTask(GameTaskType type) {
    // With no listener attached nothing is raised and the count is not kept. A sold car reported
    // once reaches both the daily task and the achievement, the daily one first.
    if (UpdateDailyTaskAc.Count() > 0) UpdateDailyTaskAc.Raise(type);
    GameAchievementType paired{};
    if (PairedAchievement(type, paired) && UpdateAchievementAc.Count() > 0) UpdateAchievementAc.Raise(paired);
}

// ---- Lifecycle ------------------------------------------------------------------------------------

void GameTaskControl::Awake() { Instance.Reset(this); }

void GameTaskControl::Start() {
    JubEvents::rewardVideoResultEvent.Add(this, &GameTaskControl::OnRewardVideoResult);
    UpdateDailyTaskAc.Add(this, &GameTaskControl::AddDailyTaskNum);
    UpdateAchievementAc.Add(this, &GameTaskControl::AddAchievementNum);
    UpdateDailyTaskTimeAc.Add(this, &GameTaskControl::UpdateDailyTime);
    UpdateTaskStateAc.Add(this, &GameTaskControl::UpdateAllTaskState);
    // The daily reset runs before the red point is judged; otherwise yesterday's finished tasks
    // would light it.
    UpdateDailyTime();
    UpdateAllTaskState();
    // UpdateSaleBtn loads the icon when it switches the button on, so a button that is already
    // active needs its icon from here.
    if (CarSaleTask.State.Get() == 1) SetSaleIcon();
}

void GameTaskControl::OnDestroy() {
    // The events are static and outlive this object; a listener left behind would be called on a
    // destroyed control.
    JubEvents::rewardVideoResultEvent.Remove(this, &GameTaskControl::OnRewardVideoResult);
    UpdateDailyTaskAc.Remove(this, &GameTaskControl::AddDailyTaskNum);
    UpdateAchievementAc.Remove(this, &GameTaskControl::AddAchievementNum);
    UpdateDailyTaskTimeAc.Remove(this, &GameTaskControl::UpdateDailyTime);
    UpdateTaskStateAc.Remove(this, &GameTaskControl::UpdateAllTaskState);
    if (Instance.Get() == this) Instance.Reset();
}

void GameTaskControl::Update() { UpdateSaleBtn(); }

void GameTaskControl::OnRewardVideoResult(const AdsItemData&, bool rewarded) {
    // Goes straight to the counter, as no daily task type is paired with RVAllCount. A video
    // without reward is not counted.
    if (rewarded) AddAchievementNum(GameAchievementType::RVAllCount);
}

// ---- Daily reset and progress ---------------------------------------------------------------------

void GameTaskControl::UpdateDailyTime() {
    const engine::DateTime today = engine::Clock::Now().Date();
    // With nothing stored the date is MinValue, so the first run resets too. A stored date later
    // than today, as after the clock was set back, resets nothing.
    _CurDialyTime = kResetDate.Get(engine::DateTime::MinValue());
    if (_CurDialyTime >= today) return;
    _CurDialyTime = today;
    kResetDate.Set(today);
    // Writing 0 to states and counters neither sends task events nor starts the tutorial.
    for (const auto& row : GameData::Instance().AllGameTaskList)
        if (row) SetTaskState(*row, 0);
    for (GameTaskType type : kAllTaskTypes) SetDailyTaskNum(type, 0);
    engine::Log("更新每日任务状态");
    DailyTaskGroupState.Set(0);
    GameData::NowSellRVCount.Set(GameData::AllSellRVCount);
    GameData::NowGetMoneyCount.Set(GameData::AllGetMoneyCount);
}

void GameTaskControl::AddDailyTaskNum(GameTaskType type) {
    // Comes first so that the first action after midnight counts as 1 of the new day; run later,
    // the reset would wipe it.
    UpdateDailyTime();
    const int count = GetDailyTaskCount(type) + 1;
    SetDailyTaskNum(type, count);
    for (const auto& row : GameData::Instance().AllGameTaskList) {
        // Takes the first open row in table order that the count satisfies, then stops. With needs
        // of 1 and 3, count 1 flags the first row, count 2 none and count 3 the second.
        if (!row || row->Type != type || TaskState(*row) != 0 || row->NeedCount > count) continue;
        SetTaskState(*row, 1);
        break;
    }
    if (!RedPoint || !RedPoint->activeSelf()) UpdateAllTaskState();
}

void GameTaskControl::AddAchievementNum(GameAchievementType type) {
    // Adds to the raw counter and not to GetAchievementNum, which returns a currency total for
    // coins and gems; the rows are then tested against that measure.
    SetAchievementNum(type, kAchievementCounts.Get(AchievementTypeName(type)) + 1);
    const int measure = GetAchievementNum(type);
    for (const auto& row : GameData::Instance().AllGameAchievementGLDList) {
        if (!row || row->Type != type || AchievementState(*row) != 0 || row->NeedCount > measure) continue;
        SetAchievementState(*row, 1);
        break;
    }
    // One more count can add something to claim but take nothing away, so the scan is skipped
    // while the red point is already on.
    if (!RedPoint || !RedPoint->activeSelf()) UpdateAllTaskState();
}

void GameTaskControl::UpdateAllTaskState() {
    const auto& tasks = GameData::Instance().AllGameTaskList;
    bool any = std::any_of(tasks.begin(), tasks.end(), [](const auto& r) { return r && TaskClaimable(*r); });
    engine::Log(std::string("优先检查每日任务是否有符合条件: ") + (any ? "True" : "False"));
    if (!any) {
        any = AnyAchievementClaimable();
        engine::Log(std::string("再检查成就任务是否有符合条件: ") + (any ? "True" : "False"));
    }
    // The result is written either way, so this call also turns the red point off when nothing is
    // left to claim.
    if (RedPoint) RedPoint->SetActive(any);
}

// ---- Task tutorial --------------------------------------------------------------------------------

void GameTaskControl::CheckFtue() {
    // The stored key stops the tutorial for good once it has been shown; m_InFtue covers the
    // stretch before RunFtue writes that key.
    if (m_InFtue || engine::Prefs::HasKey(FtueTaskKey)) return;
    for (const auto& row : GameData::Instance().AllGameTaskList) {
        if (!row || row->Id != FtueTaskId) continue;
        // SetDailyTaskNum calls CheckFtue before AddDailyTaskNum sets state 1, so this relies on
        // TaskClaimable also accepting state 0 with a full count.
        if (TaskClaimable(*row)) {
            m_InFtue = true;
            engine::StartRoutine(this, RunFtue());
        }
        return;
    }
}

// The task the tutorial claims: the second row of the table, the second of the screen's list.
GameTaskItem* GameTaskControl::FtueTaskItem(const GameTaskSystemPopup& screen) {
    // The row itself is looked for first, as the screen may list tasks in another order than the
    // table; the second shown item is the fallback. CheckFtue goes by FtueTaskId and this by
    // position, so both must mean the same row.
    const auto items = screen.ShownTaskItems();
    const auto& rows = GameData::Instance().AllGameTaskList;
    if (rows.size() > kFtueTaskRow)
        for (GameTaskItem* item : items)
            if (item && item->SelfTaskGld == rows[kFtueTaskRow]) return item;
    return items.size() > kFtueTaskRow ? items[kFtueTaskRow] : nullptr;
}

// Runs over many frames in fixed steps: wait for a free moment on the lot, point at the task
// button, open the task screen, let the narrator speak and point at the claim button, then claim
// and close. Popups are held by Ref because they can be destroyed during a wait.
engine::Routine GameTaskControl::RunFtue() {
    while (!FtueReady()) co_await engine::NextFrame();
    // Tested again because the wait can be long and the key may have been written meanwhile.
    if (engine::Prefs::HasKey(FtueTaskKey)) co_return;

    auto* hand = JubDialogManager::CreatePopup<GameFtueHandPopup>(GameFtueHandPopup::PrefabPath);
    if (hand) {
        hand->SetConfig(GameManager::Instance ? GameManager::Instance->Btn_Task.Get() : nullptr, kTaskHandOffset,
                        kTaskSpot);
        engine::Ref<GameFtueHandPopup> handRef(hand);
        while (handRef) co_await engine::NextFrame();
    }

    JubAnalysisManager::SendEvent("F_Dailytasks_popup_show");
    // Stored before the claim, so a tutorial cut short from here on is not shown again.
    engine::Prefs::SetInt(FtueTaskKey, 1);
    JubDialogManager::CreateNewDialog(TaskSystemPopupPath);
    co_await BlockInput(kOpenBlock);

    GameKestraEvent::SendEvent("kestra_game_guide",
                               {{"guideid", int64_t{GameData::CurFtueStep.Get()}}, {"guidedesc", std::string(kFtuePlace)}});
    auto* narrator = JubDialogManager::CreatePopup<GameDialogPopup>(GameDialogPopup::PrefabPath);
    engine::Ref<GameDialogPopup> dialog(narrator);
    if (narrator) {
        narrator->SetConfig(kFtueRole, kFtuePlace, std::make_shared<std::vector<std::string>>(1, GameLocalization::Get(kFtueLine)), false);
        // Works with the wait below, which goes on once the dialog stands at this value and its
        // line is acknowledged; the -1 written later ends the hold.
        narrator->WaitDialog = kHeldLine;
    }
    engine::Ref<GameTaskItem> item(GameTaskSystemPopup::Instance ? FtueTaskItem(*GameTaskSystemPopup::Instance) : nullptr);
    if (!item) engine::LogError("GameTaskControl -> 任务引导: 任务界面没有第二个任务");
    while (dialog && !(dialog->CurDialog == dialog->WaitDialog && dialog->CurState == kLineAcknowledged))
        co_await engine::NextFrame();
    if (dialog) {
        // With no item or too few button states the hand falls back to the origin, and the
        // tutorial still goes on.
        engine::GameObject* claim = item && item->BtnState.size() > 1 ? item->BtnState[1].Get() : nullptr;
        const glm::vec3 at = claim ? claim->transform()->position() : glm::vec3(0.0f);
        co_await dialog->ShowHandTip(at, kClaimHandOffset, kClaimSpot);
    }
    if (dialog) dialog->WaitDialog = -1;
    JubAnalysisManager::SendEvent("F_Dailytasks_reward_ck");
    while (dialog) co_await engine::NextFrame();

    // The routine makes the claim itself by calling the item's click handler, once the dialog is
    // gone. Without an item nothing is claimed.
    if (item) item->ClickBtn(GameTaskItem::GetBtn);
    engine::Ref<GameTaskSystemPopup> screen = GameTaskSystemPopup::Instance;
    // Holds off the back action for the 1.5 seconds in which input is off. The flag has to be true
    // again before ClosePopup, which a popup such as the store ignores while it is false.
    if (screen) screen->handleBackEvent = false;
    co_await BlockInput(kClaimBlock);
    if (screen) screen->handleBackEvent = true;
    JubAnalysisManager::SendEvent("F_Dailytasks_reward_close");
    if (screen) screen->ClosePopup();
}

bool GameTaskControl::FtueReady() {
    // RunFtue asks again on each frame, and all four conditions must hold at once; otherwise the
    // hand could point at a button that is covered or belongs to another scene.
    return GameData::FtueFinished() && !GameManager::InLoading &&
           GameManager::CurSceneIndex == static_cast<int>(SceneId::CarsSell) && !JubDialogManager::hasPopup();
}

// ---- Discount sale --------------------------------------------------------------------------------

void GameTaskControl::SetSaletTask(const MessageItem& message) {
    // A new sale overwrites the one before, its bought count included. State is written last, so
    // the sale becomes active after its data is stored. Rewards missing from the message become 0.
    CarSaleTask.CarType.Set(message.CarType);
    CarSaleTask.CustomerId.Set(message.CustomerId);
    CarSaleTask.discount.Set(SaleDiscount);
    CarSaleTask.BuyCarCount.Set(SaleCarCount);
    CarSaleTask.NowBuyCount.Set(0);
    CarSaleTask.SetTimer(engine::Clock::Now().AddMinutes(SaleMinutes));
    CarSaleTask.RewardPrice.Set(message.RewardDic.get("Gold", 0));
    CarSaleTask.RewardExp.Set(message.RewardDic.get("Popularity", 0));
    CarSaleTask.State.Set(1);
}

void GameTaskControl::SetSaleIcon() {
    if (SaleIcon) SaleIcon->SetSprite(engine::Sprite::Load(engine::Format(kCarIconPath, CarSaleTask.CarType.Get())));
}

void GameTaskControl::UpdateSaleBtn() {
    if (!SaleBtn) return;
    if (CarSaleTask.State.Get() != 1) {
        SaleBtn->SetActive(false);
        return;
    }
    if (!SaleBtn->activeSelf()) {
        SaleBtn->SetActive(true);
        SetSaleIcon();
    }
    const int bought = CarSaleTask.NowBuyCount.Get();
    const int target = CarSaleTask.BuyCarCount.Get();
    // Tested before the timer, so a sale whose goal is met stays on as finished even when its time
    // runs out. With a goal of 3 and 4 bought the count reads 3/3.
    if (bought >= target) {
        if (SaleTimerTxt) SaleTimerTxt->SetText(GameLocalization::Get(kFinishedText));
        if (SaleCountTxt) SaleCountTxt->SetText(engine::Format(kCountFormat, target, target));
        return;
    }
    const engine::TimeSpan left = CarSaleTask.Timer() - engine::Clock::Now();
    // With 9 minutes 5 seconds left the text is 09:05. When the time is up in another scene,
    // nothing changes here: the state stays 1 and the texts keep their last values.
    if (left > engine::TimeSpan::Zero()) {
        if (SaleTimerTxt) SaleTimerTxt->SetText(engine::Format(kTimerFormat, left.Minutes(), left.Seconds()));
        if (SaleCountTxt) SaleCountTxt->SetText(engine::Format(kCountFormat, bought, target));
    } else if (GameManager::CurSceneIndex == static_cast<int>(SceneId::CarsSell)) {
        // The sale runs out only on the lot, so a visit already under way can still finish it.
        CarSaleTask.State.Set(0);
        SaleBtn->SetActive(false);
    }
}
