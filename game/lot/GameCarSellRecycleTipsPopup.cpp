/*
 * Fills the confirmation from SelfCar when the popup starts and turns its two buttons into one
 * answer. Agreeing closes the popup and raises AgreeRecycleAc with true; refusing only closes it,
 * so a listener hears nothing in that case. The template stores the image and text references that
 * ProcessStart later fills.
 */
#include "game/lot/GameCarSellRecycleTipsPopup.h"

#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/frame/GameLocalization.h"
#include "game/lot/GameSellCarItem.h"
#include "game/lot/LotServices.h"
#include "game/lot/LotUi.h"
#include "game/state/GameData.h"

void GameCarSellRecycleTipsPopup::ProcessStart() {
    JubPopupBase::ProcessStart();
    // SelfCar has to be set before this runs; without it the name and price stay blank, as the
    // template made them.
    if (!SelfCar) return;
    const auto config = GameData::Instance().AllCarConfigurationDic.get(SelfCar->Type);
    if (CarIconImage) CarIconImage->SetSprite(LotServices::LoadCachedIcon(*SelfCar));
    if (CarNametxt) CarNametxt->SetText(GameLocalization::Get(CarConfiguration::NameKeyFor(SelfCar->Type)));
    // A car type without a configuration row has no level to look up, so the grade icon is left
    // alone while the other fields are still filled.
    if (CarLevelImage && config) {
        CarLevelImage->SetSprite(
            engine::Resources::Load<engine::Sprite>(engine::Format(GameSellCarItem::LevelIconPath, config->Level)));
        CarLevelImage->SetNativeSize();
    }
    if (CarPricetxt) CarPricetxt->SetText(std::to_string(GameSellCarItem::RecyclePriceOf(*SelfCar)));
}

void GameCarSellRecycleTipsPopup::ClickChildBtn(const std::string& pName) {
    if (pName == RefuseRecycleBtn) {
        ClosePopup();
    } else if (pName == AgreeRecycleCarBtn) {
        ClosePopup();
        if (AgreeRecycleAc.HasHandlers()) AgreeRecycleAc(true);
    }
}

void GameCarSellRecycleTipsPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto [popup, parts] = LotUi::Frame<GameCarSellRecycleTipsPopup>("GameCarSellRecycleTipsPopup", 620, 640);
        ui::Node title = LotUi::Label("TitleTxt", GameLocalization::Get("txt_orders_recycle_title"), 32, 0, 250);
        ui::Node icon = ui::Image("CarIconImage").Size(200, 200).Pos(0, 90).RaycastTarget(false);
        ui::Node level = ui::Image("CarLevelImage").Size(48, 48).Pos(-220, 90).RaycastTarget(false);
        ui::Node name = LotUi::Label("CarNametxt", "", 30, 0, -40);
        ui::Node price = LotUi::Label("CarPricetxt", "", 34, 0, -95);
        // The buttons are added under the same constants that ClickChildBtn compares, which is
        // what routes a click to the right branch.
        parts.content.Add(title).Add(icon).Add(level).Add(name).Add(price)
            .Add(LotUi::ChildButton(popup, RefuseRecycleBtn, "txt_btn_orders_recycle_no", -150, -220))
            .Add(LotUi::ChildButton(popup, AgreeRecycleCarBtn, "txt_btn_orders_recycle_yes", 150, -220));
        popup->CarIconImage.Reset(icon.Get<engine::Image>());
        popup->CarLevelImage.Reset(level.Get<engine::Image>());
        popup->CarNametxt.Reset(name.Get<engine::Text>());
        popup->CarPricetxt.Reset(price.Get<engine::Text>());
        return parts.root.go();
    });
}
