/*
 * Builds the three video popups from one shared template and wires their ad button when they
 * start. A reward arrives through the button's callback at the virtual OnRvResult, where the
 * derived popup applies its own effect first and then calls the base version. The base call sets
 * answered_ and closes the popup, so it has to come last: the derived checks read that same flag.
 */
#include "game/lot/GameCarSellBuyerPopups.h"

#include "engine/core/DateTime.h"
#include "engine/core/Resources.h"
#include "game/frame/GameLocalization.h"
#include "game/lot/GameCarSellSystemPopup.h"
#include "game/lot/LotUi.h"
#include "game/platform/JubAdsBtnRv.h"

namespace {
constexpr const char* kRvType = "内容";
constexpr double kMoreBuyersMinutes = 15.0;

template <class T>
void RegisterVideoPopup(const char* name, const char* textKey, const char* buttonKey) {
    // The builder captures the three pointers, not copies of the text, so callers must pass
    // strings that outlive the registration, as literals do.
    engine::Resources::RegisterTemplate(T::PrefabPath, [name, textKey, buttonKey] {
        auto [popup, parts] = LotUi::Frame<T>(name, 600, 460);
        JubAdsBtnRv* rv = nullptr;
        parts.content.Add(LotUi::Label("DesTxt", GameLocalization::Get(textKey), 28, 0, 120, 540))
            .Add(LotUi::RvButton(GameCarSellBuyerVideoPopup::RvBtn, buttonKey, 0, -20, &rv))
            // Its own close only: the base class's close on the bus would close the screen beneath as well.
            .Add(LotUi::ChildButton(popup, "CloseBtn", "txt_btn_lot_close", 0, -150));
        // ProcessStart wires its callbacks through this reference and returns early when it is
        // null.
        popup->JubAdsBtn.Reset(rv);
        return parts.root.go();
    });
}
}  // namespace

void GameCarSellBuyerVideoPopup::ProcessStart() {
    JubPopupBase::ProcessStart();
    if (!JubAdsBtn) return;
    JubAdsBtn->RvKey = RvKey();
    JubAdsBtn->AnalysisKey = RvKey();
    JubAdsBtn->RvPlace = RvPlace();
    JubAdsBtn->RvType = kRvType;
    // The callbacks keep a Ref and test it before use, because an ad can finish after the popup
    // has gone.
    engine::Ref<GameCarSellBuyerVideoPopup> self(this);
    JubAdsBtn->OnRewardAc = [self](bool watched) {
        if (self) self->OnRvResult(watched);
    };
    JubAdsBtn->OnRvClickAc = [self](bool) {
        if (self) self->OnClickRVBtn();
    };
}

void GameCarSellBuyerVideoPopup::ClickChildBtn(const std::string& pName) {
    if (pName == "CloseBtn") ClosePopup();
}

void GameCarSellBuyerVideoPopup::OnRvResult(bool watched) {
    if (!watched || answered_) return;
    answered_ = true;
    ClosePopup();
}

void GameCarSellMoreBuyerPopup::OnRvResult(bool watched) {
    if (!watched || answered_) return;
    const engine::DateTime now = engine::Clock::Now();
    // Takes 15 minutes off the remaining wait: a timer 40 minutes ahead moves to 25 minutes ahead,
    // and one 10 minutes ahead lands 5 minutes in the past.
    const double ahead = (GameCarSellSystemPopup::OrderTimer() - now).TotalMinutes();
    GameCarSellSystemPopup::SetOrderTimer(now.AddMinutes(ahead - kMoreBuyersMinutes));
    GameCarSellBuyerVideoPopup::OnRvResult(watched);
}

void GameCarSellRefuseBuyerPopup::OnRvResult(bool watched) {
    if (!watched || answered_) return;
    // The event is raised while the popup is still open; the base call below closes it.
    if (RefuseBuyerAc.HasHandlers()) RefuseBuyerAc(true);
    GameCarSellBuyerVideoPopup::OnRvResult(watched);
}

void GameCarSellSuggestCarPopup::OnRvResult(bool watched) {
    if (!watched || answered_) return;
    if (SuggestCarAc.HasHandlers()) SuggestCarAc(true);
    GameCarSellBuyerVideoPopup::OnRvResult(watched);
}

namespace GameCarSellBuyerPopups {
void RegisterTemplates() {
    RegisterVideoPopup<GameCarSellMoreBuyerPopup>("GameCarSellMoreBuyerPopup", "txt_orders_more_buyers",
                                                  "txt_btn_orders_more_rv");
    RegisterVideoPopup<GameCarSellRefuseBuyerPopup>("GameCarSellRefuseBuyerPopup", "txt_orders_refuse_buyer",
                                                    "txt_btn_orders_refuse_rv");
    RegisterVideoPopup<GameCarSellSuggestCarPopup>("GameCarSellSuggestCarPopup", "txt_orders_suggest_car",
                                                   "txt_btn_orders_suggest_rv");
}
}  // namespace GameCarSellBuyerPopups
