/*
 * Shows the daily bonus that depends on all the tasks together, and pays it by button and then
 * once more by video. The stored DailyTaskGroupState drives everything: 0 while a task is open, 1
 * when the bonus can be claimed, 2 after the button's claim and 3 after the video's. InitUIState
 * makes the step from 0 to 1, and the two claim handlers make the later ones, storing the new
 * state before they pay. Build lays out one object for each state, and ShowState picks among them
 * by number.
 */
#include "game/progression/GameTaskDailyGroupItem.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubKeys.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/progression/GameCurPopularityLevel.h"
#include "game/progression/GameTaskControl.h"
#include "game/progression/ProgressionPay.h"
#include "game/progression/TaskUi.h"
#include "game/state/GameData.h"

void GameTaskDailyGroupItem::Start() {
    if (!BtnRv) return;
    BtnRv->RvKey = "DailyTaskGroup_rv_";
    BtnRv->AnalysisKey = BtnRv->RvKey;
    BtnRv->RvPlace = "内容_RV任务领取";
    BtnRv->RvType = "内容";
    engine::Ref<GameTaskDailyGroupItem> self(this);
    // The video may end after the row is gone, so the callback tests its reference before using
    // it.
    BtnRv->OnRewardAc = [self](bool watched) {
        if (self) self->OnRvReward(watched);
    };
    BtnRv->OnRvClickAc = [](bool) {};
}

void GameTaskDailyGroupItem::InitUIState() {
    if (RewardNumTxt) RewardNumTxt->SetText("+" + JubKeys::GetStringStr(GameCurPopularityLevel::CarPopularityLevel() * RewardNum));
    const auto& rows = GameData::Instance().AllGameTaskList;
    // States 1, 2 and 3 all count as done, so claiming a task doesn't lower the figure. It reads
    // stored states, not counts, so the task rows must have stored theirs first.
    const int done = static_cast<int>(
        std::count_if(rows.begin(), rows.end(), [](const auto& r) { return r && GameTaskControl::TaskState(*r) != 0; }));
    const int total = static_cast<int>(rows.size());
    // Only 0 may become 1 here; otherwise reopening the page would turn a claimed 2 or 3 back into
    // a claimable bonus.
    if (done >= total && GameTaskControl::DailyTaskGroupState.Get() == 0) GameTaskControl::DailyTaskGroupState.Set(1);
    ShowState();
    if (ProgrossTxt) ProgrossTxt->SetText(engine::Format("{0}/{1}", done, total));
}

void GameTaskDailyGroupItem::ShowState() { TaskUi::ShowOnly(BtnState, GameTaskControl::DailyTaskGroupState.Get()); }

void GameTaskDailyGroupItem::ClickBtn(const std::string& pName) {
    // A second press finds state 2 and stops here, because the state is stored before the payment.
    if (pName != "GetBtn" || GameTaskControl::DailyTaskGroupState.Get() != 1) return;
    GameTaskControl::DailyTaskGroupState.Set(2);
    Pay();
    ShowState();
    JubAnalysisManager::SendEvent("Task_get_daily_bonus_all");
}

void GameTaskDailyGroupItem::OnRvReward(bool watched) {
    if (!watched || GameTaskControl::DailyTaskGroupState.Get() != 2) return;
    GameTaskControl::DailyTaskGroupState.Set(3);
    Pay();
    ShowState();
    JubAnalysisManager::SendEvent("Task_get_daily_bonus_all_RV");
}

void GameTaskDailyGroupItem::Pay() {
    // The amount is worked out again at the claim, so it must use the same formula as the text in
    // InitUIState: level 3 gives 3 x 5000 = 15000.
    ProgressionPay::Pay(JubKeys::GoldKey, static_cast<float>(GameCurPopularityLevel::CarPopularityLevel() * RewardNum),
                        RewardNumTxt ? RewardNumTxt->transform() : nullptr);
}

engine::ui::Node GameTaskDailyGroupItem::Build() {
    namespace ui = engine::ui;
    TaskUi::RowParts parts = TaskUi::BuildRow("GameTaskDailyGroupItem", 4);
    auto* item = parts.root.go()->AddComponent<GameTaskDailyGroupItem>();
    parts.desTxt->SetText(GameLocalization::Get("txt_task_all_des"));
    ui::Node reward = TaskUi::RewardText("RewardNumTxt", JubKeys::GoldKey, 50);
    parts.root.Add(reward);
    item->RewardNumTxt.Reset(reward.Child("Txt").Get<engine::Text>());
    item->ProgrossTxt.Reset(parts.progressTxt);
    item->BtnState = parts.states;
    ui::Node get = FrameUi::LabelledButton(GetBtn, "txt_btn_task_get").Size(180, 70);
    // The object is named "GroupGetBtn", but ClickBtn tests for "GetBtn", so that literal has to
    // be passed.
    get.Get<JubCommButtonView>()->WireClick(item, [item] { item->ClickBtn("GetBtn"); });
    parts.stateNodes[1].Add(get);
    ui::Node rv = TaskUi::RvButton("GroupBtnRv", "txt_btn_task_rv");
    parts.stateNodes[2].Add(rv);
    item->BtnRv.Reset(rv.Get<JubAdsBtnRv>());
    parts.stateNodes[0].Add(TaskUi::StateLabel("txt_task_all_bonus"));
    parts.stateNodes[3].Add(TaskUi::StateLabel("txt_task_claimed"));
    return parts.root;
}
