// The market-level scene as a template: the camera with its animator, the row of spaces, the two effects,
// the scene's touch surface, the list of spaces and the info panel of the selected space in the named
// group "BuyUiParent" (the scene also fades "BuyPriceParent" and "SellPriceParent").
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scenes.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameOperationControl.h"
#include "game/frame/framework/JubCanvasGroup.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/market/GameCarMsgItem.h"
#include "game/market/GameSelectCarManager.h"
#include "game/market/MarketUi.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/repair/CarModelKit.h"

namespace {

namespace ui = engine::ui;
using Kit = CarModelKit;

// Builds the market-level scene in code when the scene manager asks for it. BuildScene creates the
// root with its GameSelectCarManager, hangs camera, car parent and effects below it, lays out the
// canvas, and last hands the created objects to the manager's fields. The manager finds its parts
// through those fields, so a node added here needs a matching Reset to be reachable that way. Node
// names matter too: the tutorial raises SelectYesBtn and BackBtn, the names given to the buttons
// here.
constexpr const char* kSceneName = "MarketLevel";
constexpr int kSceneSortingOrder = -10;
// The same two seconds as the default of the manager's tAnimTime.
constexpr float kCameraAnimLength = 2.0f;

// Starts transparent and without blocking raycasts, so the group's content stays hidden and out of
// the way of touches until the scene fades it in. SelfName repeats the node name for the
// JubCanvasGroup component.
ui::Node NamedGroup(const char* name) {
    ui::Node group = ui::Panel(name).Stretch().Alpha(0.0f).BlocksRaycasts(false);
    group.With<JubCanvasGroup>([&](JubCanvasGroup& g) { g.SelfName = name; });
    return group;
}

// With playOnAwake and loop off, the effect stays silent until it is played explicitly, then gives
// one burst of 30 particles within a second.
engine::ParticleSystem* Effect(const char* name, engine::GameObject* parent) {
    engine::GameObject* node = Kit::Node(name, parent);
    auto* effect = node->AddComponent<engine::ParticleSystem>();
    effect->playOnAwake = false;
    effect->loop = false;
    effect->duration = 1.0f;
    effect->burstCount = 30;
    return effect;
}

void BuildScene() {
    auto* root = engine::GameObject::Create(kSceneName);
    // The manager exists from here on, but its references stay unset until they are filled in
    // below; nothing in between may depend on them.
    auto* manager = root->AddComponent<GameSelectCarManager>();

    engine::GameObject* eye = Kit::Node("MainCam", root);
    auto* cam = eye->AddComponent<engine::Camera>();
    cam->fieldOfView = 50.0f;
    cam->depth = 50.0f;
    cam->backgroundColor = engine::Color(0.62f, 0.7f, 0.78f, 1.0f);
    auto* anim = eye->AddComponent<engine::Animator>();
    anim->AddState("Idle", 1.0f, true);
    anim->AddState("CameraAnim", kCameraAnimLength);
    manager->MainCam.Reset(cam);
    manager->CamAnim.Reset(anim);
    manager->CarTrans.Reset(Kit::Node("CarTrans", root)->transform());
    manager->BuyParticle.Reset(Effect("BuyParticle", root));
    manager->LockParticle.Reset(Effect("LockParticle", root));

    // The check avoids reading UiCamera through a null manager; without a dialog manager the
    // canvas is given a null camera.
    engine::Camera* uiCam = JubDialogManager::Instance ? JubDialogManager::Instance->UiCamera.Get() : nullptr;
    ui::Node canvas = ui::Canvas("MarketLevelUi", uiCam, kSceneSortingOrder);

    // A fully transparent image that fills the screen gives GameOperationControl an area to
    // receive touches without covering the cars. It starts inactive, so swipes do nothing until it
    // is switched on.
    ui::Node surface = ui::Image("OpePanel").Stretch().Color(engine::Color::clear()).With<GameOperationControl>().Active(false);
    ui::Node back = FrameUi::LabelledButton("BackBtn", "txt_btn_market_leave").Size(160, 80).Pos(-300, 600);
    ui::Node vit = ui::Text("CurVITtxt", "", 34).Size(160, 50).Pos(170, 600).Color(engine::Color::white());
    ui::Node addVit = FrameUi::GameButton("AddVITBtn", "+").Size(70, 60).Pos(290, 600);

    // The list of spaces, one row each.
    ui::Node rows = ui::Column("CarSpaceUITran").Spacing(6);
    ui::Node list = ui::Scroll("CarSpaceList", rows, true, false).Size(310, 560).Pos(-220, 240);

    // The selected space's panel.
    GameCarMsgItem* widget = nullptr;
    // CarInfoWidget fills widget through its reference parameter, so this call must come before
    // widget is handed to the manager below.
    ui::Node full = MarketUi::CarInfoWidget(widget).Pos(0, -170);
    ui::Node price = ui::Text("PriceText", "", 40).Size(300, 60).Pos(0, -320).Color("#F5B82E");
    ui::Node seat = ui::Text("CarSpaceSeattxt", "", 34).Size(400, 50).Pos(0, -80).Color(engine::Color::white());
    ui::Node lockPrice = ui::Text("LockPriceText", "", 34).Size(300, 50).Pos(0, -20).Color("#F5B82E");
    ui::Node popularity = ui::Text("PopularityText", "", 34).Size(300, 50).Pos(0, 40).Color("#6BD46B");
    // Popularity and price are children of this message: they show and hide with it, and their
    // positions count from it. The price at y -20 in a message at y -200 thus sits at -220.
    // Turning the raycast target off lets swipes over the message reach the touch surface.
    ui::Node unlockMsg = ui::Image("CarSpaceUnlockMsg").Size(500, 160).Pos(0, -200).Color(engine::Color(0, 0, 0, 0.55f))
                             .RaycastTarget(false)
                             .Add(ui::Text("LockTitle", GameLocalization::Get("txt_market_space_locked"), 28).Size(400, 40).Pos(0, 100))
                             .Add(popularity).Add(lockPrice);
    // Despite its name, LockTxt belongs to the message of an empty space, not to that of a locked
    // one. SoldMark is its child and appears with it.
    ui::Node lockTxt = ui::Text("LockTxt", "", 34).Size(300, 60).Color(engine::Color::white())
                           .Add(ui::Image("SoldMark").Size(40, 40).Pos(-120, 0).Color("#E76A59").RaycastTarget(false));
    ui::Node emptyMsg = ui::Image("CarSpaceEmptyMsg").Size(500, 160).Pos(0, -200).Color(engine::Color(0, 0, 0, 0.55f))
                            .RaycastTarget(false)
                            .Add(ui::Text("EmptyTitle", GameLocalization::Get("txt_market_space_empty"), 28).Size(400, 40).Pos(0, 50))
                            .Add(lockTxt);
    // Buy and unlock share one spot, as do the two stamina buttons and the two video buttons
    // below. Nothing is hidden here, so the manager has to leave at most one of each pair active,
    // or they overlap.
    ui::Node buy = FrameUi::LabelledButton("SelectYesBtn", "txt_btn_SelectYesBtn").Size(220, 90).Pos(210, -470);
    ui::Node lock = FrameUi::LabelledButton("LockBtn", "txt_btn_market_unlock").Size(220, 90).Pos(210, -470);
    // A child of the change button, so it vanishes with that button and its y of -70 puts it at
    // -540 in the panel.
    ui::Node changeCount = ui::Text("GameRefrushCountTXt0", "", 22).Size(300, 36).Pos(0, -70).Color(engine::Color::white());
    ui::Node change = FrameUi::LabelledButton("VitBtn_Change", "txt_btn_vit_change").Size(240, 90).Pos(-150, -470).Add(changeCount);
    ui::Node refrush = FrameUi::LabelledButton("VitBtn_Refrush", "txt_btn_vit_refrush").Size(240, 90).Pos(-150, -470);
    ui::Node rvChange = MarketUi::RvButton("RvBtn_Change", GameLocalization::Get("txt_btn_rv_change")).Size(240, 80).Pos(-150, -580);
    ui::Node rvRefrush = MarketUi::RvButton("RvBtn_Refrush", GameLocalization::Get("txt_btn_rv_refrush")).Size(240, 80).Pos(-150, -580);
    // Unlike the stamina count, this text is a child of the panel and not of a video button, so
    // hiding the button leaves it visible and it must be switched separately.
    ui::Node rvCount = ui::Text("GameRefrushCountTXt1", "", 22).Size(300, 36).Pos(-150, -630).Color(engine::Color::white());
    ui::Node left = FrameUi::GameButton("LeftBtn", "<").Size(90, 120).Pos(-330, -100);
    ui::Node right = FrameUi::GameButton("RightBtn", ">").Size(90, 120).Pos(330, -100);
    ui::Node buyUi = NamedGroup("BuyUiParent");
    buyUi.Add(full).Add(price).Add(seat).Add(unlockMsg).Add(emptyMsg).Add(buy).Add(lock).Add(change).Add(refrush)
        .Add(rvChange).Add(rvRefrush).Add(rvCount).Add(left).Add(right);

    // The touch surface goes in first, which places it behind the list and the buttons in sibling
    // order. The list, the back button and the stamina display are added to the canvas and not to
    // BuyUiParent, so fading that group does not affect them.
    canvas.Add(surface).Add(NamedGroup("BuyPriceParent")).Add(NamedGroup("SellPriceParent")).Add(list).Add(buyUi)
        .Add(back).Add(vit).Add(addVit);

    manager->OpePanel.Reset(surface.Get<GameOperationControl>());
    manager->BackBtn.Reset(back.go());
    manager->CurVITtxt.Reset(vit.Get<engine::Text>());
    manager->CarSpaceUITran.Reset(rows.go()->transform());
    manager->CarSpaceFullMsg.Reset(widget);
    manager->PriceText.Reset(price.Get<engine::Text>());
    manager->CarSpaceSeattxt.Reset(seat.Get<engine::Text>());
    manager->LockPriceText.Reset(lockPrice.Get<engine::Text>());
    manager->PopularityText.Reset(popularity.Get<engine::Text>());
    manager->CarSpaceUnlockMsg.Reset(unlockMsg.go());
    manager->CarSpaceEmptyMsg.Reset(emptyMsg.go());
    manager->LockTxt.Reset(lockTxt.Get<engine::Text>());
    // The field is called BuyBtn, the object SelectYesBtn: the tutorial points its hand at the
    // field's object and raises the event under the object's name.
    manager->BuyBtn.Reset(buy.go());
    manager->LockBtn.Reset(lock.go());
    manager->VitChangeBtn.Reset(change.go());
    manager->VitRefrushBtn.Reset(refrush.go());
    manager->BtnRv_Change.Reset(rvChange.Get<JubAdsBtnRv>());
    manager->BtnRv_Refrush.Reset(rvRefrush.Get<JubAdsBtnRv>());
    // Index 0 is the count on the stamina change button, index 1 the one below the video buttons;
    // code that fills them depends on this order.
    manager->GameRefrushCountTXt = {engine::Ref<engine::Text>(changeCount.Get<engine::Text>()),
                                    engine::Ref<engine::Text>(rvCount.Get<engine::Text>())};
    manager->leftBtn.Reset(left.go());
    manager->rightBtn.Reset(right.go());
}

}  // namespace

void GameSelectCarManager::RegisterTemplate() {
    // Stores BuildScene as the builder under the scene's number, 7, without building anything yet.
    // It has to run before that scene is loaded.
    engine::SceneManager::Register(static_cast<int>(MarketLevelScene), SceneName(MarketLevelScene), BuildScene);
}
