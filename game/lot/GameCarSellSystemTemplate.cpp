// The template of the buyer-orders screen: two tabs; the order list, an order's page and its bid panel
// with the dial; the recycle list. The pieces it lists are templates of their own.
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameOperationControl.h"
#include "game/frame/GameSprites.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/lot/GameCarSellBuyerInfo.h"
#include "game/lot/GameCarSellBuyerPopups.h"
#include "game/lot/GameCarSellRecycleTipsPopup.h"
#include "game/lot/GameCarSellSystemPopup.h"
#include "game/lot/GameSellCarItem.h"
#include "game/lot/LotUi.h"
#include "game/platform/JubAdsBtnRv.h"

namespace ui = engine::ui;

namespace {

// RegisterTemplate draws these three sprites in code under these names, and the builder looks them
// up by the same constants. The dial and its fill share one ring, the two result badges share one
// star, and each use is told apart by its own colour.
constexpr const char* kDialSprite = "_Popup/BidDial";
constexpr const char* kKnobSprite = "_Popup/BidDialKnob";
constexpr const char* kBadgeSprite = "_Popup/BidResultBadge";
// 100 x 2 makes 200 pixels, which SuccessRamp fills as a single run of 200 steps.
constexpr int kRampWidth = 100;
constexpr int kRampHeight = 2;

// Green at full success down to red at none, read from the bottom row up.
std::shared_ptr<engine::Texture2D> SuccessRamp() {
    auto ramp = std::make_shared<engine::Texture2D>(kRampWidth, kRampHeight);
    const engine::Color sure(0.15f, 0.7f, 0.3f), never(0.9f, 0.2f, 0.15f);
    for (int y = 0; y < kRampHeight; ++y)
        for (int x = 0; x < kRampWidth; ++x) {
            // The two rows form one gradient, the second going on where the first stops. Pixel
            // (99, 0) gets 99 / 199, about 0.497, pixel (0, 1) gets 100 / 199, about 0.503, and
            // pixel (99, 1) gets exactly 1. Dividing by 199 instead of 200 lets the last pixel
            // reach the full red, and the casts keep integer division from cutting nearly every
            // step to 0.
            const float t = static_cast<float>(y * kRampWidth + x) / static_cast<float>(kRampWidth * kRampHeight - 1);
            ramp->SetPixel(x, y, engine::Color::Lerp(sure, never, t));
        }
    ramp->Apply();
    return ramp;
}

// The height follows the font size with 16 units to spare, so size 36 gives a box 52 high.
ui::Node Label(const std::string& name, const std::string& text, int size, float x, float y, float width = 300.0f) {
    return ui::Text(name, text, size).Size(width, static_cast<float>(size) + 16.0f).Pos(x, y).Color("#333333");
}

// Returns the scroll view for the page and writes the column's transform to `list`, because rows
// go into the column and not into the view. `list` is written without a test, so it must not be
// null.
ui::Node ListScroll(const std::string& name, const std::string& listName, float height, float y, engine::Transform** list) {
    // Stacked by the screen itself (LotUi::StackColumn): a layout group would measure fifty cars every frame.
    ui::Node column = ui::Panel(listName).Size(720, 0).Anchor({0.5f, 1.0f}).Pivot({0.5f, 1.0f});
    *list = column.rect();
    ui::Node scroll = ui::Scroll(name, column).Size(720, height).Pos(0, y);
    // Looked up once ui::Scroll has taken the column. The column starts with height 0, and with
    // the fitter off its height is left to the code that stacks the rows. The top anchor and pivot
    // make it grow downwards.
    if (auto* fitter = column.Get<engine::ContentSizeFitter>()) fitter->SetEnabled(false);
    return scroll;
}

}  // namespace

// Sprites and pieces are registered first, the screen last. The builder loads the order card and
// the car item by their PrefabPath, so both must be known before it runs. It also hands each node
// to the popup's fields itself, so a node that is removed or replaced needs its field changed at
// the end of the builder too.
void GameCarSellSystemPopup::RegisterTemplate() {
    GameSprites::Icon(kDialSprite, GameSprites::Shape::Ring, "#B8C4D0", 128);
    GameSprites::Icon(kKnobSprite, GameSprites::Shape::Disc, "#F5B82E", 64);
    GameSprites::Icon(kBadgeSprite, GameSprites::Shape::Star, "#FFFFFF", 96);
    GameCarSellBuyerInfo::RegisterTemplate();
    GameSellCarItem::RegisterTemplate();
    GameCarSellRecycleTipsPopup::RegisterTemplate();
    GameCarSellBuyerPopups::RegisterTemplates();
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto [popup, parts] = LotUi::Frame<GameCarSellSystemPopup>("GameCarSellSystemPopup", 740, 1240);
        // The lists scroll; a scroll view measured at scale 0 would lose its content.
        popup->useScale = false;
        // Makes a button whose click calls ClickChildBtn with the node's own name, so renaming a
        // button here also changes what that method receives. The handler keeps `name` as a bare
        // pointer, so callers must pass a literal or other text that outlives the popup.
        auto button = [popup](const char* name, const char* labelKey, float x, float y, float w = 200, float h = 66) {
            ui::Node b = FrameUi::LabelledButton(name, labelKey).Size(w, h).Pos(x, y);
            engine::Ref<GameCarSellSystemPopup> ref(popup);
            b.Get<JubCommButtonView>()->WireClick(popup, [ref, name] {
                if (ref) ref->ClickChildBtn(name);
            });
            return b;
        };

        // ---- Title, tabs, close ----
        parts.content.Add(Label("TitleTxt", GameLocalization::Get("txt_orders_title"), 36, -60, 585, 420));
        parts.content.Add(button("CloseBtn", "txt_btn_lot_close", 290, 585, 130, 60));
        ui::Node tabs = ui::Panel("Tabs").Size(720, 70).Pos(0, 515);
        const char* tabKeys[] = {"txt_btn_orders_tab_buyers", "txt_btn_orders_tab_recycle"};
        // The index ties a tab to its parts: tab i calls SelectTab(i) and has place i in TabBtns,
        // TabIcons, TabTexts and TabUiParents. At 240 wide and centred on -125 and 125, the tabs
        // cover -245 to -5 and 5 to 245, with a gap of 10 between them.
        for (int i = 0; i < 2; ++i) {
            const std::string name = engine::Format("TabBtn_{0}", i);
            ui::Node tab = ui::Image(name).Size(240, 66).Pos(i == 0 ? -125.0f : 125.0f, 0);
            ui::Node icon = ui::Image("TabIcon").Size(30, 30).Pos(-90, 0).RaycastTarget(false);
            ui::Node text = ui::Text("Text", GameLocalization::Get(tabKeys[i]), 26).Size(180, 50).Pos(15, 0);
            tab.Add(icon).Add(text);
            auto* view = tab.go()->AddComponent<JubCommButtonView>();
            view->buttonName = name;
            engine::Ref<GameCarSellSystemPopup> ref(popup);
            // `i` is copied into the handler; a reference would point at a loop variable that is
            // gone by the time the tab is pressed.
            view->WireClick(popup, [ref, i] {
                if (ref) ref->SelectTab(i);
            });
            tabs.Add(tab);
            popup->TabBtns.emplace_back(tab.Get<engine::Image>());
            popup->TabIcons.emplace_back(icon.Get<engine::Image>());
            popup->TabTexts.emplace_back(text.Get<engine::Text>());
        }
        parts.content.Add(tabs);

        // ---- Tab 0: the order list and an order's page ----
        ui::Node orderPage = ui::Panel("OrderPage").Size(740, 1060).Pos(0, -80);
        engine::Transform* orders = nullptr;
        ui::Node listPage = ui::Panel("OrderList").Stretch();
        listPage.Add(ListScroll("OrderScroll", "OrderItems", 1040, 0, &orders));
        // The list and the order's page both fill orderPage. The page starts inactive, so the list
        // shows first.
        ui::Node detail = ui::Panel("OrderDetail").Stretch().Active(false);
        // If the card's template does not load, the page is built without it and SelfCarOrderItem
        // stays empty, so code that uses that field must test it.
        auto tpl = engine::Resources::Load<engine::Template>(GameCarSellBuyerInfo::PrefabPath);
        engine::GameObject* cardGo = tpl ? engine::Instantiate(tpl, detail.rect()) : nullptr;
        if (cardGo) {
            cardGo->SetName("SelfCarOrderItem");
            ui::Node(cardGo).Pos(0, 360);
            popup->SelfCarOrderItem.Reset(cardGo->GetComponent<GameCarSellBuyerInfo>());
        }
        engine::Transform* cars = nullptr;
        detail.Add(ListScroll("CarScroll", "CarItems", 660, -100, &cars));
        // Lies inside the area of the car list, which covers -430 to 230, and starts hidden; it is
        // for the case where that list has no rows.
        ui::Node noCar = Label("NoCarCanSell", GameLocalization::Get("txt_orders_no_car"), 28, 0, 80, 600).Active(false);
        detail.Add(noCar);
        detail.Add(button("ShowAllOrderBtn", "txt_btn_orders_all", -180, -465));
        detail.Add(button("GiveUPBtn", "txt_btn_orders_give_up", 180, -465));

        // The bid panel over the order's page, above its two buttons.
        ui::Node bid = ui::Image("CarPriceSystem").Size(740, 900).Pos(0, 55).Color("#F4F6F8").Active(false);
        engine::GameObject* itemGo = nullptr;
        // As with the order card, no template means no BidCar, and gameSellCar stays empty.
        if (auto itemTpl = engine::Resources::Load<engine::Template>(GameSellCarItem::PrefabPath)) {
            itemGo = engine::Instantiate(itemTpl, bid.rect());
            itemGo->SetName("BidCar");
            ui::Node(itemGo).Pos(0, 325);
            popup->gameSellCar.Reset(itemGo->GetComponent<GameSellCarItem>());
        }
        // The dial's side and the knob's place both come from Radius: the knob's centre starts at
        // the top of the circle that touches the dial's edges. Changing Radius moves the two
        // together.
        ui::Node dial = ui::Image("Dial", kDialSprite).Size(2 * Radius, 2 * Radius).Pos(-95, -120).RaycastTarget(false);
        ui::Node fill = ui::Image("CarDealImageFilled", kDialSprite).Stretch(40).Color("#8FD19E").RaycastTarget(false);
        ui::Node knob = ui::Image("OpePanel", kKnobSprite).Size(96, 96).Pos(0, Radius);
        // The control sits on the knob alone, and the popup gets it as OpePanel. The ring, the
        // fill and the badges have raycasts off, so they do not take touches meant for the knob.
        knob.With<GameOperationControl>();
        ui::Node success = ui::Image("DealSuccess", kBadgeSprite).Size(200, 200).Color("#2EA043").RaycastTarget(false).Active(false);
        success.Add(ui::Text("Text", GameLocalization::Get("txt_orders_deal_success"), 30).Stretch().Color("#FFFFFF"));
        ui::Node fail = ui::Image("DealFail", kBadgeSprite).Size(200, 200).Color("#D9534F").RaycastTarget(false).Active(false);
        fail.Add(ui::Text("Text", GameLocalization::Get("txt_orders_deal_fail"), 30).Stretch().Color("#FFFFFF"));
        // Children are drawn in the order they are added: the fill under the knob, the result
        // badges over both.
        dial.Add(fill).Add(knob).Add(success).Add(fail);
        bid.Add(dial);
        ui::Node count = Label("CarBidCountText", "", 30, 270, 150, 180);
        ui::Node price = Label("CarBidPriceText", "", 30, 270, 95, 180);
        ui::Node profit = Label("CarProfitText", "", 26, 270, 45, 180);
        ui::Node rate = Label("CarSROText", "", 34, 270, -10, 180);
        // The three state panels share one spot at (270, -100), so two active at once would
        // overlap; only this one starts active. Their places in CarBidState are 0 for the deal
        // button, 1 for the video button and 2 for the finished deal.
        ui::Node state0 = ui::Panel("CarBidState0").Size(180, 80).Pos(270, -100);
        state0.Add(button("DealBtn", "txt_btn_orders_deal", 0, 0, 170, 72));
        ui::Node state1 = ui::Panel("CarBidState1").Size(180, 80).Pos(270, -100).Active(false);
        ui::Node rvBtn = ui::Image("CarBidAddRVBtn").Color("#3FA34D").Size(170, 72);
        rvBtn.Add(FrameUi::Caption(GameLocalization::Get("txt_btn_orders_bids_rv")));
        // This button gets a JubAdsBtnRv in place of the wiring that button() does, so its press
        // is not sent to ClickChildBtn from here. The popup reaches it through CarBidAddRVBtn.
        auto* rv = rvBtn.go()->AddComponent<JubAdsBtnRv>();
        rv->buttonName = "CarBidAddRVBtn";
        state1.Add(rvBtn);
        ui::Node state2 = ui::Panel("CarBidState2").Size(180, 100).Pos(270, -100).Active(false);
        state2.Add(Label("DealDoneTxt", GameLocalization::Get("txt_orders_deal_done"), 24, 0, 25, 180));
        ui::Node finalProfit = Label("FinallyCarProfitText", "", 30, 0, -20, 180);
        state2.Add(finalProfit);
        ui::Node stateBar = ui::Image("DealStateImage").Size(170, 12).Pos(270, -30).RaycastTarget(false);
        bid.Add(count).Add(price).Add(profit).Add(rate).Add(stateBar).Add(state0).Add(state1).Add(state2)
            .Add(button("BackBtn", "txt_btn_orders_back", 270, -230, 170, 66));
        // Added last, so it is drawn over the card and the car list. With height 900 centred on 55
        // it ends at -395, while the page's two buttons, 66 high at -465, reach up to -432 and
        // stay uncovered.
        detail.Add(bid);
        orderPage.Add(listPage).Add(detail);

        // ---- Tab 1: recycling ----
        ui::Node recyclePage = ui::Panel("RecyclePage").Size(740, 1060).Pos(0, -80).Active(false);
        engine::Transform* recycle = nullptr;
        recyclePage.Add(ListScroll("RecycleScroll", "RecycleItems", 1040, 0, &recycle));
        parts.content.Add(orderPage).Add(recyclePage);

        popup->TabUiParents = {engine::Ref<engine::GameObject>(orderPage.go()), engine::Ref<engine::GameObject>(recyclePage.go())};
        popup->OrderSystem = {engine::Ref<engine::GameObject>(listPage.go()), engine::Ref<engine::GameObject>(detail.go())};
        // This order is its own and does not follow the tabs: 0 is the car list of an order's
        // page, 1 the recycle list, 2 the order list. Swapping entries would send rows to the
        // wrong scroll view.
        popup->ItemParents = {engine::Ref<engine::Transform>(cars), engine::Ref<engine::Transform>(recycle),
                              engine::Ref<engine::Transform>(orders)};
        popup->NoCarCanSell.Reset(noCar.go());
        popup->CarPriceSystem.Reset(bid.go());
        popup->OpePanel.Reset(knob.Get<GameOperationControl>());
        popup->CarBidCountText.Reset(count.Get<engine::Text>());
        popup->CarBidPriceText.Reset(price.Get<engine::Text>());
        popup->CarProfitText.Reset(profit.Get<engine::Text>());
        popup->FinallyCarProfitText.Reset(finalProfit.Get<engine::Text>());
        popup->CarSROText.Reset(rate.Get<engine::Text>());
        popup->CarDealImageFilled.Reset(fill.Get<engine::Image>());
        popup->CarBidState = {engine::Ref<engine::GameObject>(state0.go()), engine::Ref<engine::GameObject>(state1.go()),
                              engine::Ref<engine::GameObject>(state2.go())};
        popup->CarBidAddRVBtn.Reset(rv);
        // The ramp is only stored on the popup; no image here uses it.
        popup->texture = SuccessRamp();
        popup->DealStateImages = {engine::Ref<engine::Image>(stateBar.Get<engine::Image>())};
        popup->DealFail.Reset(fail.go());
        popup->DealSuccess.Reset(success.go());
        return parts.root.go();
    });
}
