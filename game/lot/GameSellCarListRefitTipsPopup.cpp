/*
 * Asks the player to confirm or cancel putting a car on sale and reports the answer through
 * SellCarAc. Both buttons and the back key end in SellCar, which raises the event before closing.
 * The car and the position must be set before ProcessStart, which reads each of them once.
 */
#include "game/lot/GameSellCarListRefitTipsPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "game/frame/GameLocalization.h"
#include "game/lot/GameSellCarListItem.h"
#include "game/lot/LotUi.h"

void GameSellCarListRefitTipsPopup::ProcessStart() {
    if (ItemParent) GameSellCarListItem::Create(SelfCarType, ItemParent.Get());
    JubPopupBase::ProcessStart();
    if (TranPosition) TranPosition->SetPosition(Position);
}

void GameSellCarListRefitTipsPopup::ClickChildBtn(const std::string& pName) {
    if (pName == CloseBtn)
        SellCar(false);
    else if (pName == SellBtn)
        SellCar(true);
    else
        JubPopupBase::ClickChildBtn(pName);
}

bool GameSellCarListRefitTipsPopup::ProcessBackKeyEvent() {
    // With handleBackEvent off the key gives no answer, yet true is still returned.
    if (handleBackEvent) SellCar(false);
    return true;
}

void GameSellCarListRefitTipsPopup::SellCar(bool isSell) {
    // The first answer wins: another tap while the popup is closing neither raises the event nor
    // closes again.
    if (answered_) return;
    answered_ = true;
    if (SellCarAc.HasHandlers()) SellCarAc(isSell);
    ClosePopup();
}

void GameSellCarListRefitTipsPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto [popup, parts] = LotUi::Frame<GameSellCarListRefitTipsPopup>("GameSellCarListRefitTipsPopup", 700, 560);
        ui::Node tran = ui::Panel("TranPosition").Size(660, 150).Pos(0, 60);
        ui::Node itemParent = ui::Panel("ItemParent").Stretch();
        // ItemParent fills TranPosition, so moving that one panel in ProcessStart carries the car
        // entry along.
        tran.Add(itemParent);
        parts.content.Add(LotUi::Label("TipsTxt", GameLocalization::Get("txt_sell_refit_tip"), 28, 0, 220, 640))
            .Add(tran)
            .Add(LotUi::ChildButton(popup, CloseBtn, "txt_btn_lot_keep", -150, -200))
            .Add(LotUi::ChildButton(popup, SellBtn, "txt_btn_lot_sell", 150, -200));
        popup->TranPosition.Reset(tran.go()->transform());
        popup->ItemParent.Reset(itemParent.go()->transform());
        return parts.root.go();
    });
}
