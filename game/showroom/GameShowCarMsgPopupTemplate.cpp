// The car details' template. No backdrop: the rig's camera draws the car over the whole screen and the UI
// is painted over that picture, so the car keeps the middle of the screen and the panel sits below it.

#include "engine/core/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/GameOperationControl.h"
#include "game/repair/GameEvaluateListItem.h"
#include "game/showroom/GameShowCarMsgPopup.h"
#include "game/showroom/ShowCarItem.h"
#include "game/showroom/ShowroomUi.h"

namespace {

namespace ui = engine::ui;

constexpr const char* kRepairKey = "txt_cardetails_repair";
constexpr const char* kSellKey = "txt_cardetails_sell";
constexpr const char* kPhotoKey = "txt_cardetails_photo";
constexpr const char* kConditionKey = "txt_cardetails_condition";
constexpr const char* kTotalKey = "txt_cardetails_total";

// Off the bus: the showroom behind listens there for names of its own.
ui::Node Button(GameShowCarMsgPopup* popup, const char* name, const char* key) {
    // The node's name doubles as the action ClickChildBtn receives, so renaming a button here
    // changes what the popup is asked to do. The lambda keeps only the pointer, so the name has to
    // outlive the button, as the literals below do.
    return ShowroomUi::OwnerOnlyButton(name, key, popup, [popup, name] { popup->ClickChildBtn(name); });
}

// Builds the whole tree, then wires it into the popup component. The order of adding to content
// sets the layers: the drag surface first, then the info block, then the back button. Texts that
// depend on the car start empty, while fixed labels are looked up by key.
engine::GameObject* BuildPopup() {
    ui::Node root = ui::Panel("GameShowCarMsgPopup").Stretch();
    auto* popup = root.go()->AddComponent<GameShowCarMsgPopup>();
    popup->popupKey = "GameShowCarMsgPopup";
    ui::Node content = ui::Panel("Content").Stretch().Alpha(1.0f).BlocksRaycasts(false);
    // With no backdrop there is no group to give bgCanvas, so only scaleParent is wired.
    popup->scaleParent.Reset(content.Get<engine::CanvasGroup>());

    // Transparent but stretched over the whole screen, so a drag can start wherever no control
    // above takes the pointer.
    ui::Node panel = ui::Image("OpePanel").Stretch().Color(engine::Color::clear()).With<GameOperationControl>();

    ui::Node level = ui::Image("LevelIcon").Size(72, 48).Pos(-320, -225).RaycastTarget(false);
    ui::Node name = ui::Text("NameText", "", 34).Size(440, 50).Pos(-40, -225).Color(engine::Color::white()).Align(engine::TextAnchor::MiddleLeft);
    ui::Node des = ui::Text("destxt", "", 22).Size(700, 60).Pos(0, -280).Color("#D6DCE4").Wrap();
    ui::Node years = ui::Text("yearstxt", "", 26).Size(200, 40).Pos(-260, -330).Color(engine::Color::white());
    ui::Node km = ui::Text("kmtxt", "", 26).Size(220, 40).Pos(-40, -330).Color(engine::Color::white());
    ui::Node conditionLabel = ShowroomUi::LocalText("ConditionLabel", kConditionKey, 24).Size(100, 40).Pos(170, -330).Color("#D6DCE4");
    ui::Node condition = ui::Text("TotalFunctionText", "", 30).Size(110, 40).Pos(280, -330).Color("#8BC34A");
    ui::Node bars = ui::Column("EvaluateList").Size(560, 170).Pos(0, -430).Spacing(6);
    // The bar template has to be registered before the load below can find it.
    GameEvaluateListItem::RegisterTemplate();
    auto barTemplate = engine::Resources::Load<engine::Template>(GameEvaluateListItem::PrefabPath);
    // If the load gives nothing, no bar is made and gameEvaluateLists stays empty, so code that
    // fills the bars must go by its size and not assume three.
    for (int i = 0; i < 3 && barTemplate; ++i) {
        engine::GameObject* bar = engine::Instantiate(barTemplate, bars.go()->transform());
        popup->gameEvaluateLists.emplace_back(bar->GetComponent<GameEvaluateListItem>());
    }
    ui::Node totalLabel = ShowroomUi::LocalText("TotalLabel", kTotalKey, 26).Size(200, 40).Pos(-80, -530).Color("#D6DCE4");
    ui::Node total = ui::Text("TotalPropertyText", "", 34).Size(140, 44).Pos(80, -530).Color("#FFD54F");

    struct Badge {
        const char* name;
        const char* key;
        const char* color;
    };
    // A row's position here is its index in CarStates, so the order must match the popup's state
    // numbers: row 1, the repair badge, lands in CarStates[1]. CarStates has five places, so a
    // sixth row needs a larger array too.
    constexpr Badge kBadges[] = {{"CarState_Current", "txt_allcars_mark_current", "#2E7D32"},
                                 {"CarState_Repair", "txt_allcars_mark_repair", "#C62828"},
                                 {"CarState_Ready", "txt_allcars_mark_ready", "#1565C0"},
                                 {"CarState_Rent", "txt_allcars_mark_rent", "#6A1B9A"},
                                 {"CarState_RentBonus", "txt_allcars_mark_rent_bonus", "#EF6C00"}};
    // Wide enough for the full set: five badges of 120 and four gaps of 8 take 632 of the 700.
    ui::Node badges = ui::Row("CarStates").Size(700, 36).Pos(0, -170).Spacing(8).ChildAlignment(engine::TextAnchor::MiddleCenter);
    for (size_t i = 0; i < std::size(kBadges); ++i) {
        ui::Node badge = ui::Image(kBadges[i].name)
                             .Size(120, 34)
                             .Color(kBadges[i].color)
                             .RaycastTarget(false)
                             .Add(ShowroomUi::LocalText("Text", kBadges[i].key, 20).Stretch().Color(engine::Color::white()));
        badges.Add(badge);
        popup->CarStates[i].Reset(badge.go());
    }

    // Repair and refit share one spot, so only one of the two should be active at a time.
    ui::Node repair = Button(popup, "RepairBtn", kRepairKey).Size(200, 80).Pos(-240, -610);
    ui::Node refit = Button(popup, "RemouldBtn", ShowroomUi::RefitKey).Size(200, 80).Pos(-240, -610);
    ui::Node sell = Button(popup, "SellBtn", kSellKey).Size(200, 80).Pos(0, -610);
    ui::Node photo = Button(popup, "photograph", kPhotoKey).Size(200, 80).Pos(240, -610);
    ui::Node close = ShowroomUi::OwnerOnlyButton("CloseBtn", ShowroomUi::CloseKey, popup, [popup] { popup->ClosePopup(); })
                         .Size(120, 64)
                         .Pos(310, 470);
    // Added to the block before the texts and buttons, so it shades the picture behind them. It is
    // no raycast target, which leaves drags over its empty parts to OpePanel.
    ui::Node info = ui::Image("CarMsgPanel").Size(740, 500).Pos(0, -420).Color(engine::Color{0.0f, 0.0f, 0.0f, 0.55f}).RaycastTarget(false);
    ui::Node msg = ui::Panel("CarMsgUIParent")
                       .Stretch()
                       .Add(info)
                       .Add(badges)
                       .Add(level)
                       .Add(name)
                       .Add(des)
                       .Add(years)
                       .Add(km)
                       .Add(conditionLabel)
                       .Add(condition)
                       .Add(bars)
                       .Add(totalLabel)
                       .Add(total)
                       .Add(repair)
                       .Add(refit)
                       .Add(sell)
                       .Add(photo)
                       .Add(close);
    // Kept outside CarMsgUIParent, so hiding that block leaves the way back on screen.
    ui::Node backShow = Button(popup, "BackShow", ShowroomUi::BackKey).Size(160, 80).Pos(280, -600);
    content.Add(panel).Add(msg).Add(backShow);
    root.Add(content);

    // leanPitchYaw, CarItem, SelfCar and ShowCarmre stay unset here, as they belong to one opened
    // car and not to the template.
    popup->OpePanel.Reset(panel.Get<GameOperationControl>());
    popup->RepairBtn.Reset(repair.go());
    popup->RemouldBtn.Reset(refit.go());
    popup->CarMsgUIParent.Reset(msg.go());
    popup->BackShowBtn.Reset(backShow.go());
    popup->NameText.Reset(name.Get<engine::Text>());
    popup->destxt.Reset(des.Get<engine::Text>());
    popup->yearstxt.Reset(years.Get<engine::Text>());
    popup->kmtxt.Reset(km.Get<engine::Text>());
    popup->LevelIcon.Reset(level.Get<engine::Image>());
    popup->TotalFunctionText.Reset(condition.Get<engine::Text>());
    popup->TotalPropertyText.Reset(total.Get<engine::Text>());
    return root.go();
}

}  // namespace

void GameShowCarMsgPopup::RegisterTemplate() {
    // ShowCarItem::Create fails without the rig's template, so it is registered along with the
    // popup.
    ShowCarItem::RegisterTemplate();
    engine::Resources::RegisterTemplate(PrefabPath, BuildPopup);
}
