// The buy scene as a template: the camera rig, the row of cars, the scene's own touch surface and its
// two named UI groups (the selected car's info, and its buttons and report), plus the small templates
// the scene loads by path (market surroundings, report rows, scanner, leave confirmation).
#include "game/market/GameBuySceneTemplate.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/render/Camera.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameOperationControl.h"
#include "game/frame/SceneId.h"
#include "game/frame/framework/JubCanvasGroup.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubConfirmPopup.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/market/GameBuySceneManager.h"
#include "game/market/GameCarMsgItem.h"
#include "game/market/MarketUi.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/repair/CarModelKit.h"

namespace {

namespace ui = engine::ui;
using Kit = CarModelKit;

// Below the main UI and its popups, like every gameplay scene's canvas.
constexpr int kSceneSortingOrder = -10;
constexpr engine::Color32 kMarketFloors[] = {{120, 124, 118}, {132, 120, 104}, {104, 116, 130},
                                             {116, 110, 124}, {126, 126, 112}, {98, 108, 104}};
// Must not exceed the number of colours in kMarketFloors, because BuildMarket uses it as the
// modulus for its index into them.
constexpr int kMarketTemplateCount = 6;

// The number counts from 1. It becomes two digits in the object's name, so 3 gives "CarMarket_03".
engine::GameObject* BuildMarket(int number) {
    auto* root = engine::GameObject::Create(engine::Format("CarMarket_{0:D2}", number));
    // Market 1 takes colour 0, market 6 takes colour 5, and 7 would wrap to 0 again. A number
    // below 1 would give a negative index, so callers start at 1.
    const engine::Color32 floor = kMarketFloors[(number - 1) % kMarketTemplateCount];
    // Turned 90 degrees about x to lie flat, and set slightly below zero so that it does not share
    // a plane with surfaces lying exactly at y = 0.
    Kit::MeshNode("Ground", root, engine::Primitives::Quad(40.0f, 40.0f), Kit::Solid(floor), {0, -0.002f, 0}, {90, 0, 0});
    // The wall is 6 high and centred at y = 3, so its foot stands at ground level; a change of
    // height needs a new y of half that height.
    Kit::MeshNode("Wall", root, engine::Primitives::Box({40.0f, 6.0f, 0.4f}), Kit::Solid({200, 196, 186}), {0, 3, 8});
    return root;
}

engine::GameObject* BuildScanner() {
    auto* root = engine::GameObject::Create("scanner");
    // A thin upright sheet: 0.05 along x, 1.8 high and 2.2 deep. Centring it at y = 0.9 puts its
    // lower edge at y = 0.
    Kit::MeshNode("Laser", root, engine::Primitives::Box({0.05f, 1.8f, 2.2f}), Kit::Solid({255, 60, 60}), {0, 0.9f, 0});
    return root;
}

// The outer panel carries the template's name and is 60 high, while the inner "Row" is 56, which
// leaves a small gap between stacked rows. Both texts start empty and are filled by whoever loads
// the row.
ui::Node ReportRow(const char* name) {
    ui::Node inner = ui::Panel("Row")
                         .Size(560, 56)
                         .Add(ui::Image("ImageIcon").Size(40, 40).Pos(-240, 0).RaycastTarget(false))
                         .Add(ui::Text("NameText", "", 26).Size(300, 50).Pos(-40, 0))
                         .Add(ui::Text("PriceText", "", 26).Size(160, 50).Pos(200, 0).Color("#E76A59"));
    return ui::Panel(name).Size(560, 60).Add(inner);
}

// Starts transparent and lets touches through. The selection code addresses the group by SelfName
// through SetListCanvasAlphaAc, so the name given here has to match the strings in kCarUi, kBuyUi
// and kBothUi exactly.
ui::Node NamedGroup(const char* name) {
    ui::Node group = ui::Panel(name).Stretch().Alpha(0.0f).BlocksRaycasts(false);
    group.With<JubCanvasGroup>([&](JubCanvasGroup& g) { g.SelfName = name; });
    return group;
}

// Builds the world objects first, then the UI nodes, and last hands the manager its references.
// The manager's methods find their objects through these references, so a node added here also
// needs its Reset or list entry at the end.
void BuildBuyScene() {
    auto* root = engine::GameObject::Create("BuyScene");
    auto* manager = root->AddComponent<GameBuySceneManager>();

    // Two nested nodes keep two movements apart: drags and glides turn the outer rig, while the
    // tilt writes the local angles of the camera inside it. On a single node they would overwrite
    // each other.
    engine::GameObject* rig = Kit::Node("CamParent", root);
    engine::GameObject* eye = Kit::Node("MainCam", rig);
    auto* cam = eye->AddComponent<engine::Camera>();
    cam->fieldOfView = 50.0f;
    cam->depth = 50.0f;
    cam->backgroundColor = engine::Color(0.62f, 0.7f, 0.78f, 1.0f);
    manager->MainCam.Reset(cam);
    manager->CamParent.Reset(rig);
    manager->mGyroManager.Reset(Kit::Node("BuySceneGyro", root)->AddComponent<Game::Gyro::GyroManager>());
    manager->CarTrans.Reset(Kit::Node("CarTrans", root)->transform());

    // Without a dialog manager the canvas is built with a null camera instead of dereferencing a
    // missing instance.
    engine::Camera* uiCam = JubDialogManager::Instance ? JubDialogManager::Instance->UiCamera.Get() : nullptr;
    ui::Node canvas = ui::Canvas("BuySceneUi", uiCam, kSceneSortingOrder);

    // A clear, stretched image gives the touch handler an area without showing anything. It starts
    // inactive and takes no touches until it is switched on.
    ui::Node surface = ui::Image("OpePanel").Stretch().Color(engine::Color::clear()).With<GameOperationControl>().Active(false);
    ui::Node prices = ui::Panel("UIParent").Size(760, 80).Pos(0, -160);
    ui::Node hand = ui::Text("HandTip", GameLocalization::Get("txt_market_hand_tip"), 32).Size(500, 60).Pos(0, 250).Color(engine::Color::white());
    ui::Node tagText = ui::Text("OrderTagText", "8", 40).Size(80, 60);
    ui::Node tag = ui::Image("OrderTag").Size(120, 80).Pos(300, 250).Color("#E76A59").RaycastTarget(false)
                       .Add(tagText).Add(ui::Text("OrderTagUnit", GameLocalization::Get("txt_market_discount_unit"), 24).Size(40, 40).Pos(45, -20));
    ui::Node back = FrameUi::LabelledButton("BackBtn", "txt_btn_market_leave").Size(160, 80).Pos(-300, 250);

    // The selected car's info.
    GameCarMsgItem* widget = nullptr;
    // widget comes back through the argument, so this call has to run before CarSpaceFullMsg is
    // set from it below.
    ui::Node info = MarketUi::CarInfoWidget(widget).Pos(0, 120);
    // The two state labels share one position because UpdateUIState shows one and hides the other,
    // depending on the car's IsECD.
    ui::Node msg0 = ui::Text("CarMsgState0", GameLocalization::Get("txt_market_not_checked"), 24).Size(160, 40).Pos(230, 210).Color("#F5B82E");
    ui::Node msg1 = ui::Text("CarMsgState1", GameLocalization::Get("txt_market_checked"), 24).Size(160, 40).Pos(230, 210).Color("#6BD46B");
    ui::Node carPrice = ui::Text("CarPriceTxt", "", 34).Size(400, 50).Pos(0, -30).Color(engine::Color::white());
    ui::Node arrow = ui::Image("Arrow").Size(30, 30).Pos(80, -70).Color(engine::Color::white()).RaycastTarget(false);
    ui::Node left = FrameUi::GameButton("LeftBtn", "<").Size(90, 120).Pos(-320, -100);
    ui::Node right = FrameUi::GameButton("RightBtn", ">").Size(90, 120).Pos(320, -100);
    ui::Node other = FrameUi::LabelledButton("OtherCarBtn", "txt_btn_OtherCarBtn").Size(220, 80).Pos(-220, -330);
    ui::Node carUi = NamedGroup("CarUiParent");
    carUi.Add(info).Add(msg0).Add(msg1).Add(carPrice).Add(arrow).Add(left).Add(right).Add(other);

    // The buttons of the selected car and the inspection report.
    ui::Node yes = FrameUi::LabelledButton("SelectYesBtn", "txt_btn_SelectYesBtn").Size(200, 90).Pos(250, -330);
    // The free button and the rewarded one below occupy the same spot. UpdateUIState turns on the
    // free one while FristECD is set and the rewarded one otherwise, and hides both once the car
    // has its report.
    ui::Node free = FrameUi::LabelledButton("FreeBtn", "txt_btn_FreeBtn").Size(200, 90).Pos(20, -330);
    ui::Node rv = MarketUi::RvButton("ECDBtnRv", GameLocalization::Get("txt_btn_ECDBtnRv")).Size(200, 90).Pos(20, -330);
    ui::Node buttons = ui::Panel("BtnParent").Stretch().Add(yes).Add(free).Add(rv);

    ui::Node list = ui::Column("ECDListItemParent").Size(600, 560).Pos(0, 20).Spacing(4);
    // The row's children are fetched by name further down, as "Star1" to "Star5".
    ui::Node reportStars = MarketUi::Stars("StarImage", 40).Pos(0, 330);
    ui::Node mark = ui::Image("PriceState0").Size(120, 44).Pos(240, 330).Color("#6BD46B").RaycastTarget(false)
                        .Add(ui::Text("PriceMark", GameLocalization::Get("txt_market_good_price"), 24).Size(110, 40));
    ui::Node price = ui::Text("PriceTxt", "", 30).Size(240, 50).Pos(-160, -290);
    ui::Node finalPrice = ui::Text("FinalPriceTxt", "", 40).Size(260, 60).Pos(140, -290).Color("#F5B82E");
    ui::Node knife = ui::Image("Knife").Size(60, 60).Pos(0, -290).Color("#DDDDDD").RaycastTarget(false)
                         .Add(ui::Image("Knife0").Size(50, 10).RaycastTarget(false))
                         .Add(ui::Image("Knife1").Size(10, 50).RaycastTarget(false));
    ui::Node gradeIcon = ui::Image("carIconImage").Size(70, 40).Pos(-250, 380).RaycastTarget(false);
    ui::Node kmYear = ui::Text("carKmYearTxt", "", 26).Size(320, 40).Pos(0, 380);
    // Sits where OtherCarBtn sits in the car group and passes that button's name as its last
    // argument, while the object itself keeps a name of its own.
    ui::Node lookNext = FrameUi::LabelledButton("LookNextBtn", "txt_btn_OtherCarBtn", "OtherCarBtn").Size(220, 80).Pos(-220, -330);
    // The first of the two report pages: the repair list, stars and prices. Its place in ECDState
    // is index 0, and the broken-car page is index 1.
    ui::Node sound = ui::Panel("ECDState0").Stretch()
                         .Add(list).Add(reportStars).Add(mark).Add(price).Add(finalPrice).Add(knife).Add(gradeIcon)
                         .Add(kmYear).Add(lookNext);
    ui::Node brokenDes = ui::Text("BrokenCarDes", "", 44).Size(600, 80).Pos(0, -80).Color("#E76A59");
    ui::Node notice = ui::Panel("BrokenNotice").Size(300, 200).Pos(0, 80)
                          .Add(ui::Image("Image").Size(160, 160).Color("#E76A59").RaycastTarget(false));
    // Its second child leads on to the other cars (the tutorial points at it).
    ui::Node brokenNext = FrameUi::LabelledButton("BrokenNextBtn", "txt_btn_OtherCarBtn", "OtherCarBtn").Size(220, 80).Pos(0, -330);
    // The order of the children matters: brokenNext has to stay second, after the notice, so the
    // description is added last although it was created first.
    ui::Node broken = ui::Panel("ECDState1").Stretch().Add(notice).Add(brokenNext).Add(brokenDes);
    // Holds both report pages on one dark, see-through backing. SetActive on this node shows or
    // hides the whole report, whichever page is on.
    ui::Node report = ui::Image("ECDUI").Size(680, 860).Pos(0, 60).Color(engine::Color(0, 0, 0, 0.6f)).RaycastTarget(false)
                          .Add(sound).Add(broken);
    ui::Node buyUi = NamedGroup("BuyUiParent");
    // The buttons follow the report, so they come later in sibling order and are not covered by
    // its backing.
    buyUi.Add(report).Add(buttons);

    // Sibling order decides what lies on top. The full-screen touch surface goes first so that it
    // stays beneath the buttons, and the back button goes last, above both named groups.
    canvas.Add(surface).Add(prices).Add(hand).Add(tag).Add(carUi).Add(buyUi).Add(back);

    manager->OpePanel.Reset(surface.Get<GameOperationControl>());
    manager->UIParent.Reset(prices.go()->transform());
    manager->HandTip.Reset(hand.go());
    manager->OrderTagText.Reset(tagText.Get<engine::Text>());
    manager->CarSpaceFullMsg.Reset(widget);
    // Index 0 is the label for a car not yet checked and index 1 the one for a checked car;
    // UpdateUIState relies on this order.
    manager->CarMsgState = {engine::Ref<engine::GameObject>(msg0.go()), engine::Ref<engine::GameObject>(msg1.go())};
    manager->CarPriceTxt.Reset(carPrice.Get<engine::Text>());
    manager->Arrow.Reset(arrow.go());
    // Left at 0, right at 1. ProcessSelect hides entry 0 on the first car and entry 1 on the
    // third, so swapping them would remove the wrong arrow.
    manager->LeftRightBtns = {engine::Ref<engine::GameObject>(left.go()), engine::Ref<engine::GameObject>(right.go())};
    manager->BtnParent.Reset(buttons.go());
    manager->BuyBtn.Reset(yes.go());
    manager->FreeECDBtn.Reset(free.go());
    manager->ECDBtnRv.Reset(rv.Get<JubAdsBtnRv>());
    manager->ECDUI.Reset(report.go());
    manager->ECDState = {engine::Ref<engine::GameObject>(sound.go()), engine::Ref<engine::GameObject>(broken.go())};
    manager->LookNextBtn.Reset(lookNext.go());
    manager->ECDListItemParent.Reset(list.go()->transform());
    manager->BrokenCarDes.Reset(brokenDes.Get<engine::Text>());
    // Child names count from 1 but the list counts from 0, so StarImage[0] is "Star1" and
    // StarImage[4] is "Star5".
    for (int i = 1; i <= 5; ++i)
        manager->StarImage.emplace_back(reportStars.Child("Star" + std::to_string(i)).Get<engine::Image>());
    manager->PriceState.emplace_back(mark.go());
    manager->PriceTxt.Reset(price.Get<engine::Text>());
    manager->FinalPriceTxt.Reset(finalPrice.Get<engine::Text>());
    manager->Knife.Reset(knife.go());
    // Both blades are children of the knife node and are looked up by name, so renaming them above
    // breaks this lookup.
    manager->Knifes = {engine::Ref<engine::GameObject>(knife.Child("Knife0").go()),
                       engine::Ref<engine::GameObject>(knife.Child("Knife1").go())};
    manager->carKmYearTxt.Reset(kmYear.Get<engine::Text>());
    manager->carIconImage.Reset(gradeIcon.Get<engine::Image>());
}

}  // namespace

// Stores builders under their paths and builds nothing yet, so it has to run before the scene or
// one of these templates is requested. The market builders capture their number by value because
// they outlive the loop.
void GameBuySceneTemplate::Register() {
    // The market-level scene shows one per market level; the buy scene cycles the first three.
    for (int n = 1; n <= kMarketTemplateCount; ++n)
        engine::Resources::RegisterTemplate(engine::Format(GameBuySceneManager::MarketPrefab, n), [n] { return BuildMarket(n); });
    engine::Resources::RegisterTemplate(GameBuySceneManager::ScannerPath, BuildScanner);
    engine::Resources::RegisterTemplate(GameBuySceneManager::RepairItemPath, [] { return ReportRow("GameBuyCarRepairListItem").go(); });
    // The repair room's start popup uses the same title row; whichever registers first serves both.
    if (!engine::Resources::IsRegistered(GameBuySceneManager::RepairTitlePath))
        engine::Resources::RegisterTemplate(GameBuySceneManager::RepairTitlePath, [] {
            // The title is fetched inside the builder, so it follows the language in force when
            // the row is made, not when it was registered.
            ui::Node title = ui::Panel("GameStartRepairListTitleItem").Size(560, 60);
            title.Add(ui::Panel("Row").Size(560, 56).Add(ui::Text("TitleText", GameLocalization::Get("txt_market_repair_list"), 28).Size(500, 50)));
            return title.go();
        });
    engine::SceneManager::Register(static_cast<int>(SceneId::BuyScene), SceneName(SceneId::BuyScene), BuildBuyScene);
}
