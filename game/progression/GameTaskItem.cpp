/*
 * Shows one daily task and pays its reward by button, then once more by video. The task's state
 * lives in GameTaskControl's store and is read again through State() whenever it is needed, so the
 * row holds no copy that could go stale. InitUI works out the progress and moves the stored state
 * between 0 and 1; ClickBtn takes it to 2 and OnRvReward to 3. RegisterTemplate registers the
 * template under the path that Create loads, so it has to run first.
 */
#include "game/progression/GameTaskItem.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubKeys.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/progression/GameTaskControl.h"
#include "game/progression/ProgressionPay.h"
#include "game/progression/TaskUi.h"
#include "game/state/GameData.h"

namespace {
// Delay between the video's payment and the row's move to the end of the list.
constexpr float kMoveLastDelay = 0.375f;
}  // namespace

// Returns null when the template or the table row is missing, so callers have to test the result.
GameTaskItem* GameTaskItem::Create(engine::Transform* tParent, std::shared_ptr<GameTaskGLD> gameTaskGld) {
    auto prefab = engine::Resources::Load<engine::Template>(PrefabPath);
    if (!prefab || !gameTaskGld) return nullptr;
    auto* item = engine::Instantiate(prefab, tParent)->GetComponent<GameTaskItem>();
    // The row must be set before InitUI, which returns at once without one.
    item->SelfTaskGld = std::move(gameTaskGld);
    item->InitUI();
    return item;
}

int GameTaskItem::State() const { return SelfTaskGld ? GameTaskControl::TaskState(*SelfTaskGld) : 0; }

void GameTaskItem::InitUI() {
    if (!SelfTaskGld) return;
    const GameTaskGLD& row = *SelfTaskGld;
    m_TaskProgress = GameTaskControl::GetDailyTaskCount(row.Type);
    // Keeps a claimed car-selling task complete once the tutorial key is stored, even if its real
    // count is lower. With a need of 3, a count of 1 and state 2, progress becomes max(1, 3) = 3,
    // so the state stays 2. Without this the short count would put the state back to 0 below.
    if (row.Type == GameTaskType::SellCarCount && State() > 1 && engine::Prefs::HasKey(GameTaskControl::FtueTaskKey))
        m_TaskProgress = std::max(m_TaskProgress, row.NeedCount);
    const float x = TaskUi::ShowProgress(FilledImg.Get(), ProgressTxt.Get(), m_TaskProgress, row.NeedCount);
    if (DesTxt) DesTxt->SetText(row.Des);
    if (RewardGemTxt) RewardGemTxt->SetText(JubKeys::GetStringStr(row.RewardGemNum));
    if (RewardPopTxt) RewardPopTxt->SetText(JubKeys::GetStringStr(row.RewardPopNum));
    // Each colour list holds the unfinished look at index 0 and the finished look at index 1.
    const size_t k = x >= 1.0f ? 1 : 0;
    TaskUi::Tint(DesTxt.Get(), StateDesColor, k);
    TaskUi::Tint(StateIcon.Get(), StateIconColor1, k);
    TaskUi::Tint(StateIcon2.Get(), StateIconColor2, k);
    TaskUi::Tint(ProgressImage.Get(), StateProgColor, k);
    // A short count stores 0 whatever the state was, while a full count only raises 0 to 1. That
    // leaves the claimed states 2 and 3 alone when a finished row is drawn again.
    if (x < 1.0f) {
        GameTaskControl::SetTaskState(row, 0);
    } else if (State() == 0) {
        GameTaskControl::SetTaskState(row, 1);
    }
    ShowState();
    if (BtnRv) {
        // The key is separate for each task: the row with Id 7 uses "DailyTask_rv_7".
        BtnRv->RvKey = engine::Format("DailyTask_rv_{0}", row.Id);
        BtnRv->AnalysisKey = BtnRv->RvKey;
        BtnRv->RvPlace = "内容_RV任务领取";
        BtnRv->RvType = "内容";
        engine::Ref<GameTaskItem> self(this);
        BtnRv->OnRewardAc = [self](bool watched) {
            if (self) self->OnRvReward(watched);
        };
        BtnRv->OnRvClickAc = [](bool) {};
    }
}

// The state is used as the index into BtnState, so that list must keep the order of the states.
void GameTaskItem::ShowState() { TaskUi::ShowOnly(BtnState, State()); }

void GameTaskItem::ClickBtn(const std::string& pName) {
    // Pays only from the claimable state, whoever presses (the player, the task tutorial).
    if (pName != GetBtn || !SelfTaskGld || !GameTaskControl::TaskClaimable(*SelfTaskGld)) return;
    // Stored before paying, so a repeated press is no longer claimable. TaskClaimable also accepts
    // state 0 with the count reached, so a claim works even if InitUI has not stored 1 yet.
    GameTaskControl::SetTaskState(*SelfTaskGld, 2);
    ShowState();
    PayReward();
    JubAnalysisManager::SendEventByDic("Task_get_daily_bonus", {{"TaskId", std::to_string(SelfTaskGld->Id)}});
}

void GameTaskItem::OnRvReward(bool watched) {
    // The video pays once more after a claim, never twice.
    if (!watched || !SelfTaskGld || State() != 2) return;
    // Storing 3 first makes a repeated video result fail the test for state 2 above.
    GameTaskControl::SetTaskState(*SelfTaskGld, 3);
    ShowState();
    PayReward();
    JubAnalysisManager::SendEventByDic("Task_get_daily_bonus_RV", {{"TaskId", std::to_string(SelfTaskGld->Id)}});
    engine::Ref<GameTaskItem> self(this);
    // The row stays in place for a moment after paying and then drops to the end, where
    // InitDailyPage also puts rows in state 3. The page may be gone by then, hence the test of the
    // reference.
    engine::Tween::DelayedCall(this, kMoveLastDelay, [self] {
        if (self) self->transform()->SetAsLastSibling();
    });
}

// Uses SelfTaskGld without a test, so callers must check it first, as both claim handlers do.
void GameTaskItem::PayReward() {
    ProgressionPay::Pay(JubKeys::GoldKey, static_cast<float>(SelfTaskGld->RewardGemNum),
                        RewardGemTxt ? RewardGemTxt->transform() : nullptr);
    ProgressionPay::Pay(JubKeys::PopKey, static_cast<float>(SelfTaskGld->RewardPopNum),
                        RewardPopTxt ? RewardPopTxt->transform() : nullptr);
}

void GameTaskItem::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        TaskUi::RowParts parts = TaskUi::BuildRow("GameTaskItem", 4);
        auto* item = parts.root.go()->AddComponent<GameTaskItem>();
        ui::Node gold = TaskUi::RewardText("RewardGemTxt", JubKeys::GoldKey, 50);
        ui::Node pop = TaskUi::RewardText("RewardPopTxt", JubKeys::PopKey, 150);
        parts.root.Add(gold).Add(pop);
        item->RewardGemTxt.Reset(gold.Child("Txt").Get<engine::Text>());
        item->RewardPopTxt.Reset(pop.Child("Txt").Get<engine::Text>());
        item->StateIcon.Reset(parts.stateIcon);
        item->StateIcon2.Reset(parts.stateIcon2);
        item->FilledImg.Reset(parts.filled);
        item->ProgressImage.Reset(parts.progressBg);
        item->ProgressTxt.Reset(parts.progressTxt);
        item->DesTxt.Reset(parts.desTxt);
        item->BtnState = parts.states;
        ui::Node get = FrameUi::LabelledButton(GetBtn, "txt_btn_task_get").Size(180, 70);
        get.Get<JubCommButtonView>()->WireClick(item, [item] { item->ClickBtn(GetBtn); });
        // The index into stateNodes is the state in which the object shows: 0 running, 1 the claim
        // button, 2 the video button, 3 claimed.
        parts.stateNodes[1].Add(get);
        ui::Node rv = TaskUi::RvButton("BtnRv", "txt_btn_task_rv");
        parts.stateNodes[2].Add(rv);
        item->BtnRv.Reset(rv.Get<JubAdsBtnRv>());
        parts.stateNodes[0].Add(TaskUi::StateLabel("txt_task_running"));
        parts.stateNodes[3].Add(TaskUi::StateLabel("txt_task_claimed"));
        // Fills the colour lists that InitUI picks from by its finished flag.
        TaskUi::SetStateColors(item->StateIconColor1, item->StateIconColor2, item->StateDesColor, item->StateProgColor);
        return parts.root.go();
    });
}
