/*
 * Turns the stock of several parts into gems in one tap and shows the total beforehand. PiecesOf
 * decides how much of a part goes, and both the count and the dissolve use it, so the two follow
 * one rule. The switch changes State and recounts; the confirm button recounts once more, pays,
 * takes the pieces and closes. PartDatas has to be filled before ProcessStart, which makes the
 * first count.
 */
#include "game/progression/GameDissolveAllTipsPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubKeys.h"
#include "game/lot/LotUi.h"
#include "game/progression/GameLotteryPopup.h"
#include "game/state/GameData.h"
#include "game/state/PartData.h"

engine::Ref<GameDissolveAllTipsPopup> GameDissolveAllTipsPopup::Instance;

namespace {
// Hooks Instance into the runtime's static reset while statics are initialised; the bool exists
// just to run the lambda.
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { GameDissolveAllTipsPopup::Instance.Reset(); });
    return true;
}();
}  // namespace

void GameDissolveAllTipsPopup::ProcessStart() {
    Instance.Reset(this);
    JubPopupBase::ProcessStart();
    if (UseToggle) {
        // Set silently and before the handler is added, so the toggle shows State without
        // triggering a count; the call below does the first one.
        UseToggle->SetIsOnWithoutNotify(State);
        UseToggle->onValueChanged.Add(this, &GameDissolveAllTipsPopup::ChangeToggleState);
    }
    UpdateRewardNum();
}

void GameDissolveAllTipsPopup::ChangeToggleState(bool ss) {
    State = ss;
    UpdateRewardNum();
}

// With 5 owned this gives 4 with the switch on and 5 with it off; a single piece gives 0 or 1.
int GameDissolveAllTipsPopup::PiecesOf(const PartData& part) const {
    if (part.Star == 0) return 0;
    const int owned = GameData::GetPartAmount(part.Id);
    if (owned <= 0) return 0;
    return State ? owned - 1 : owned;
}

// Recounts from zero. With 3 owned at SplitNum 10 and 1 owned at SplitNum 25, the switch on gives
// 2 pieces and 20 gems, off gives 4 pieces and 55 gems.
void GameDissolveAllTipsPopup::UpdateRewardNum() {
    allDissolveNum = 0;
    allDissolveCount = 0;
    for (const auto& part : PartDatas) {
        if (!part) continue;
        const int pieces = PiecesOf(*part);
        allDissolveCount += pieces;
        allDissolveNum += part->SplitNum * pieces;
    }
    if (GetNumTxt) GetNumTxt->SetText(std::to_string(allDissolveNum));
}

// Works the pieces out again, so num has to come from an UpdateRewardNum run with the same State
// and stock. A num of 0 skips the payment.
void GameDissolveAllTipsPopup::GetDissolve(int num) {
    // Gems first: the pieces go only once they are paid for.
    if (num != 0 && !JubCurrencyBarControl::AddCurrency(JubKeys::GemKey, static_cast<float>(num), true, 0)) {
        engine::LogError("GameDissolveAllTipsPopup: 批量分解失败");
        return;
    }
    for (const auto& part : PartDatas) {
        if (!part) continue;
        const int pieces = PiecesOf(*part);
        if (pieces > 0) GameData::SetPartAmount(part->Id, GameData::GetPartAmount(part->Id) - pieces);
    }
}

void GameDissolveAllTipsPopup::ClickChildBtn(const std::string& pName) {
    if (pName != DissolveAllBtn) {
        OnBtnClickEvent(pName);
        return;
    }
    // A tap while handleBackEvent is off leaves m_Done unset, so a later one still counts; once it
    // is set, a second tap cannot pay again.
    if (m_Done || !handleBackEvent) return;
    m_Done = true;
    UpdateRewardNum();
    const int pieces = allDissolveCount;
    GetDissolve(allDissolveNum);
    ClosePopup();
    if (pieces > 0) JubEvents::LotteryRefitSelectCateAc.Raise(GameLotteryPopup::NowGroup);
}

void GameDissolveAllTipsPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    // A repeated call keeps the template already registered.
    if (engine::Resources::IsRegistered(PrefabPath)) return;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto [popup, parts] = LotUi::Frame<GameDissolveAllTipsPopup>("GameDissolveAllTipsPopup", 640, 560);
        ui::Node title = LotUi::Label("TitleTxt", GameLocalization::Get("txt_dissolve_all_title"), 36, 0, 220);
        ui::Node toggle = ui::Toggle("UseToggle", GameLocalization::Get("txt_dissolve_keep_one"), true).Pos(0, 110).Size(420, 60);
        ui::Node gemIcon = ui::Image("GemIcon").Size(40, 40).Pos(-60, 10).RaycastTarget(false)
                               .Sprite(JubKeys::GetCurrencyIcon(JubKeys::GemKey, "s"));
        ui::Node gems = LotUi::Label("GetNumTxt", "0", 32, 30, 10, 160);
        ui::Node ok = LotUi::ChildButton(popup, DissolveAllBtn, "txt_btn_dissolve_all_ok", 0, -110);
        ui::Node close = LotUi::ChildButton(popup, "CloseBtn", "txt_btn_task_close", 0, -210, JubPopupBase::BaseClosePop);
        close.Size(200, 70);
        parts.content.Add(title).Add(toggle).Add(gemIcon).Add(gems).Add(ok).Add(close);
        popup->UseToggle.Reset(toggle.Get<engine::Toggle>());
        popup->GetNumTxt.Reset(gems.Get<engine::Text>());
        return parts.root.go();
    });
}
