/*
 * Offers a locked sell port for gold or for a rewarded video and opens it through whichever
 * succeeds first. IndexId picks the port and has to be set before ProcessStart, which shows the
 * price and connects the video button. A gold click goes through ClickChildBtn and a video through
 * OnRvResult; both end in UnLockSellPace, which changes the port's state, refreshes its tag and
 * closes the popup. The unlocked_ flag is shared by both routes, so the port is opened and
 * reported once.
 */
#include "game/lot/GameSellCarPortLockPopup.h"

#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/ui/Text.h"
#include "engine/core/Transform.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameManager.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubKeys.h"
#include "game/lot/GameCarPortBdTag.h"
#include "game/lot/GameCarsSellManager.h"
#include "game/lot/LotUi.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/progression/GameCurrencyNotEnoughPopup.h"

// Looks the price up afresh on each call; an IndexId with no entry in the table gives 0.
int GameSellCarPortLockPopup::Money() const {
    auto& ports = GameCarsSellManager::AllCarSellPortDic();
    const auto it = ports.find(IndexId);
    return it == ports.end() ? 0 : it->second.UnlockMoney();
}

void GameSellCarPortLockPopup::ProcessStart() {
    JubPopupBase::ProcessStart();
    if (BtnRv) {
        BtnRv->AnalysisKey = RvKey;
        BtnRv->RvKey = RvKey;
        BtnRv->RvPlace = RvPlace;
        BtnRv->RvType = RvType;
        // A video can end after the popup is gone, so the callbacks hold a Ref and test it when
        // they run instead of using a raw this.
        engine::Ref<GameSellCarPortLockPopup> self(this);
        BtnRv->OnRewardAc = [self](bool ok) {
            if (self) self->OnRvResult(ok);
        };
        BtnRv->OnRvClickAc = [self](bool ok) {
            if (self) self->OnClickRVBtn(ok);
        };
    }
    if (UnLockPriceTxt) UnLockPriceTxt->SetText(JubKeys::GetStringStr(Money()));
}

void GameSellCarPortLockPopup::ClickChildBtn(const std::string& pName) {
    // Only the gold button is handled here; the others, such as close, keep the base class's
    // behaviour.
    if (pName != MoneyUnLockBtn) {
        JubPopupBase::ClickChildBtn(pName);
        return;
    }
    // Without this check a second click on an already opened port would charge again, because the
    // charge comes before UnLockSellPace and its own check.
    if (unlocked_) return;
    const int money = Money();
    const float gold = JubKeys::GetCurrency(JubKeys::GoldKey);
    // An exact balance is enough: 500 gold buys a port priced 500, while 499 opens the shortage
    // popup and leaves the port locked.
    if (gold < static_cast<float>(money)) {
        GameCurrencyNotEnoughPopup::ShowLevelGold(gold, static_cast<float>(money), JubKeys::GoldKey);
        return;
    }
    // When AddCurrency returns false the charge is written to the stored amount instead, from the
    // balance read above: 800 gold and a price of 300 leave 500.
    if (!JubCurrencyBarControl::AddCurrency(JubKeys::GoldKey, -static_cast<float>(money), true, SpendEffectDelay))
        JubKeys::SetCurrency(JubKeys::GoldKey, gold - static_cast<float>(money));
    UnLockSellPace();
    // The coin effect is decoration; when its parent or the price text is missing, the payment and
    // the unlock still stand.
    if (JubDialogManager::Instance && JubDialogManager::Instance->uiParent && UnLockPriceTxt)
        GameManager::ComCostMoneyParticle(JubDialogManager::Instance->uiParent.Get(), static_cast<float>(money),
                                          UnLockPriceTxt->transform()->position());
}

void GameSellCarPortLockPopup::OnRvResult(bool obj) {
    // A failed or aborted video leaves the popup open, so the player can still pay or try again.
    if (obj) UnLockSellPace();
}

void GameSellCarPortLockPopup::UnLockSellPace() {
    if (unlocked_) return;
    unlocked_ = true;
    auto& ports = GameCarsSellManager::AllCarSellPortDic();
    // The state changes before UpdateModel is called below, so the tag refreshes against the
    // opened port and not the locked one.
    if (const auto it = ports.find(IndexId); it != ports.end()) it->second.SetState(CarSellPort::Empty);
    // The cast also covers a negative index, which becomes a huge unsigned value and fails the
    // size test.
    if (auto* mgr = GameCarsSellManager::Instance.Get())
        if (static_cast<size_t>(IndexId) < mgr->gameCarPortBdTags.size() && mgr->gameCarPortBdTags[static_cast<size_t>(IndexId)])
            mgr->gameCarPortBdTags[static_cast<size_t>(IndexId)]->UpdateModel();
    ClosePopup();
    // The port's number goes into the event name: port 3 sends Unlock_sell_car_lot_3.
    JubAnalysisManager::SendEvent(engine::Format(UnlockEvent, IndexId));
}

void GameSellCarPortLockPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto [popup, parts] = LotUi::Frame<GameSellCarPortLockPopup>("GameSellCarPortLockPopup", 640, 620);
        // The price text starts empty, because the port is not known while the template is built;
        // ProcessStart fills it.
        ui::Node price = LotUi::Label("UnLockPriceTxt", "", 34, 0, 40);
        // RvButton writes the button's component here, so it has to run before BtnRv is set below.
        JubAdsBtnRv* rv = nullptr;
        parts.content.Add(LotUi::Label("TitleTxt", GameLocalization::Get("txt_port_unlock_title"), 36, 0, 230))
            .Add(price)
            .Add(LotUi::ChildButton(popup, MoneyUnLockBtn, "txt_btn_lot_unlock_gold", 0, -80))
            .Add(LotUi::RvButton("BtnRv", "txt_btn_lot_unlock_rv", 0, -190, &rv))
            .Add(LotUi::ChildButton(popup, "CloseBtn", "txt_btn_lot_close", 0, -280, JubPopupBase::BaseClosePop));
        popup->UnLockPriceTxt.Reset(price.Get<engine::Text>());
        popup->BtnRv.Reset(rv);
        return parts.root.go();
    });
}
