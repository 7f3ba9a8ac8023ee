/*
 * Shows the parts of one draw as a centred grid of cards. The opener fills RewardDatas,
 * ProcessStart turns the entries into cards under tParent, and the close button leads to
 * ClosePopup, which raises the category event for the group the lottery last showed.
 */
#include "game/progression/GameLotteryRewardPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubEvents.h"
#include "game/lot/LotUi.h"
#include "game/progression/GameLotteryPopup.h"
#include "game/progression/GameLotteryRewardItem.h"

engine::Ref<GameLotteryRewardPopup> GameLotteryRewardPopup::Instance;

namespace {
// The initialiser runs for its side effect: it registers a hook that empties Instance at a static
// reset.
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { GameLotteryRewardPopup::Instance.Reset(); });
    return true;
}();
}  // namespace

void GameLotteryRewardPopup::ProcessStart() {
    Instance.Reset(this);
    JubPopupBase::ProcessStart();
    // The list is read once, here: parts added to RewardDatas later get no card.
    for (const auto& part : RewardDatas) GameLotteryRewardItem::Create(part, tParent.Get());
}

void GameLotteryRewardPopup::ClosePopup() {
    // Taken before the base close runs, so the decision rests on the state at entry: a call that
    // finds handleBackEvent already false raises no refresh.
    const bool open = handleBackEvent;
    JubPopupBase::ClosePopup();
    if (open) JubEvents::LotteryRefitSelectCateAc.Raise(GameLotteryPopup::NowGroup);
}

void GameLotteryRewardPopup::ClickChildBtn(const std::string& pName) {
    if (pName == CloseBtn) {
        ClosePopup();
        return;
    }
    OnBtnClickEvent(pName);
}

void GameLotteryRewardPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    // Stands before the early return because the cards have their own guard against a second
    // registration.
    GameLotteryRewardItem::RegisterTemplate();
    if (engine::Resources::IsRegistered(PrefabPath)) return;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto [popup, parts] = LotUi::Frame<GameLotteryRewardPopup>("GameLotteryRewardPopup", 680, 560);
        ui::Node title = LotUi::Label("TitleTxt", GameLocalization::Get("txt_lottery_reward_title"), 36, 0, 220);
        ui::Node grid = ui::Grid("RewardParent", {140, 170}, {12, 12}).Size(640, 360).Pos(0, 20)
                            .ChildAlignment(engine::TextAnchor::MiddleCenter);
        ui::Node close = LotUi::ChildButton(popup, CloseBtn, "txt_btn_lottery_reward_ok", 0, -220);
        parts.content.Add(title).Add(grid).Add(close);
        popup->tParent.Reset(grid.rect());
        return parts.root.go();
    });
}
