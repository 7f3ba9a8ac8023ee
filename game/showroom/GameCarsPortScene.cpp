// The showroom scene's template and the small templates it instantiates ("ShowSeatBar", "ComHandTip").

#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/gestures/PitchYawOrbit.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/showroom/ShowroomUi.h"
#include "game/frame/GameOperationControl.h"
#include "game/frame/SceneId.h"
#include "game/frame/framework/JubCanvasGroup.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/market/GameCarMsgItem.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/showroom/GameCarsPortManager.h"

namespace {

namespace ui = engine::ui;

// Below the main UI, so its bars, buttons and popups stay on top.
constexpr int kSortingOrder = -10;
// Number of star slots in the car message panel. The loop below makes this many images and hands
// them over as StarState, so it sets the highest rating the panel can draw.
constexpr int kStars = 5;

// A named layer the manager fades and slides through the bus.
ui::Node Layer(const char* name) {
    // The name goes in twice, as the node's own and as SelfName on the JubCanvasGroup. Callers
    // pass GameCarsPortManager constants, so the manager and its layers agree on the spelling. The
    // layer starts fully opaque.
    ui::Node layer = ui::Panel(name).Stretch().Alpha(1.0f);
    layer.With<JubCanvasGroup>([&](JubCanvasGroup& g) { g.SelfName = name; });
    return layer;
}

// Size and position are set after FrameUi::LabelledButton has made the button, so they replace
// whatever it chose. With the defaults a button is 220 by 90; LeftBtn passes 100 and 120 for a
// tall, narrow one. No click handler is given here, so the name is what tells the buttons apart.
ui::Node Button(const char* name, const char* labelKey, float x, float y, float w = 220, float h = 90) {
    return FrameUi::LabelledButton(name, labelKey).Size(w, h).Pos(x, y);
}

// Runs as the CarsPort scene's builder. It makes the 3D objects under the manager's root, then the
// UI nodes as loose pieces that are joined into one canvas, and last it binds the manager's fields
// to those UI pieces. A node that is replaced must keep its line in the last part, or the
// manager's field stays unset.
void BuildCarsPortScene() {
    auto* root = engine::GameObject::Create("GameCarsPortManager");
    auto* m = root->AddComponent<GameCarsPortManager>();

    // The 3D side: the car holder at the origin and the camera rig that flies to it and orbits.
    auto* holder = engine::GameObject::Create("CarPortTran", root->transform());
    auto* pathNodes = engine::GameObject::Create("PathNodeParent", root->transform());
    auto* rig = engine::GameObject::Create("CameraRig", root->transform());
    // The orbit sits on the rig, not on the camera. The camera is an off-centre child, so turning
    // the rig swings it round the origin while the car holder stays still.
    auto* orbit = rig->AddComponent<engine::PitchYawOrbit>();
    orbit->pitchMin = -10.0f;
    orbit->pitchMax = 40.0f;
    auto* eye = engine::GameObject::Create("ShowCamera", rig->transform());
    // Three-quarter on, and far enough back that the whole car fits between the side buttons.
    eye->transform()->SetLocalPosition({10.5f, 4.6f, -10.5f});
    // Must follow SetLocalPosition, since the direction is worked out from where the eye stands.
    // The eye is about 14.8 units out along the ground (10.5 times the root of 2) and 4 above the
    // aim point, so it looks down at about 15 degrees before any orbiting.
    eye->transform()->LookAt({0.0f, 0.6f, 0.0f});
    auto* cam = eye->AddComponent<engine::Camera>();
    cam->fieldOfView = 50.0f;
    cam->depth = 40.0f;
    cam->backgroundColor = engine::Color(0.22f, 0.24f, 0.3f, 1.0f);
    m->CarPortTran.Reset(holder->transform());
    m->PathNodeParent.Reset(pathNodes->transform());
    m->leanPitchYaw.Reset(orbit);

    // Without a dialog manager the camera is null, and the canvas is still built.
    engine::Camera* uiCam = JubDialogManager::Instance ? JubDialogManager::Instance->UiCamera.Get() : nullptr;
    ui::Node canvas = ui::Canvas("CarsPortCanvas", uiCam, kSortingOrder);
    // Invisible, yet it covers the whole screen so that GameOperationControl can receive presses
    // and drags anywhere. It keeps the default raycast setting, while the decorative images below
    // switch theirs off so as not to block it.
    ui::Node panel = ui::Image("OpePanel").Stretch().Color(engine::Color::clear()).With<GameOperationControl>();

    ui::Node show = Layer(GameCarsPortManager::ShowUiParent);
    // Starts empty. The manager gets its transform as SeatStateParent, and children put in it are
    // centred with a gap of 8.
    ui::Node seats = ui::Row("SeatStateParent").Size(600, 30).Pos(0, 250).Spacing(8).ChildAlignment(engine::TextAnchor::MiddleCenter);

    ui::Node carName = ui::Text("NameText", "", 32).Size(420, 50).Pos(30, 20).Color(engine::Color::white());
    ui::Node level = ui::Image("LevelIcon").Size(72, 48).Pos(-230, 20).RaycastTarget(false);
    ui::Node stars = ui::Row("StarParent").Size(220, 30).Pos(0, -25).Spacing(6).ChildAlignment(engine::TextAnchor::MiddleCenter);
    // Filled in the same order as the row, so index 0 is the first star in it.
    std::vector<engine::Ref<engine::Image>> starImages;
    for (int i = 0; i < kStars; ++i) {
        ui::Node star = ui::Image("Star_" + std::to_string(i)).Size(30, 30).RaycastTarget(false);
        stars.Add(star);
        starImages.emplace_back(star.Get<engine::Image>());
    }
    ui::Node carMsg = ui::Image("CarSpaceFullMsg")
                          .Size(560, 100)
                          .Pos(0, 170)
                          .Color(engine::Color{0, 0, 0, 0.4f})
                          .RaycastTarget(false)
                          .Add(level)
                          .Add(carName)
                          .Add(stars);

    ui::Node earningsTxt = ui::Text("EarningsTxt", "", 30).Size(400, 44).Color(engine::Color::white());
    ui::Node progress = ui::Image("EProgress").Size(400, 16).Pos(0, -34).Color("#6CC24A").RaycastTarget(false);
    // Filled horizontally, the image shows a share of its 400 width: an amount of 0.25 shows 100.
    // It starts at 0, so no progress appears before a value is set.
    progress.With<engine::Image>([](engine::Image& i) {
        i.SetType(engine::Image::Type::Filled);
        i.SetFillMethod(engine::Image::FillMethod::Horizontal);
        i.SetFillAmount(0.0f);
    });
    ui::Node earningBg =
        ui::Image("EarningBG").Size(440, 80).Pos(0, -140).Color(engine::Color{0, 0, 0, 0.4f}).Add(earningsTxt).Add(progress);
    // Takes the same spot as EarningBG, (0, -140), so the two are alternatives and would cover
    // each other if shown together. Both are active when built, and the manager gets a reference
    // to each.
    ui::Node noneEarning = ui::Image("NoneEarningBg")
                               .Size(440, 60)
                               .Pos(0, -140)
                               .Color(engine::Color{0.4f, 0.1f, 0.1f, 0.6f})
                               .Add(ShowroomUi::LocalText("NoneEarningTxt", ShowroomUi::NoEarningsKey, 26).Size(420, 50).Color(engine::Color::white()));
    // Shifted left to make room for the collect button in the same 440-wide box: the text covers
    // -190 to 10 and the button 30 to 210, inside the edges at -220 and 220.
    ui::Node allEarningsTxt = ui::Text("AllEarningsTxt", "0", 30).Size(200, 44).Pos(-90, 0).Color(engine::Color::white());
    ui::Node allEarning = ui::Image("AllEarningBG")
                              .Size(440, 80)
                              .Pos(0, -230)
                              .Color(engine::Color{0, 0, 0, 0.4f})
                              .Add(allEarningsTxt)
                              .Add(Button("ClickEarningBtn", ShowroomUi::CollectKey, 120, 0, 180, 70));

    ui::Node seatTxt = ui::Text("CarPaceSeatTxt", "", 40).Size(200, 60).Pos(0, 90).Color(engine::Color::white());
    ui::Node lockPrice = ui::Text("CarlockPriceTxt", "", 34).Size(260, 50).Color(engine::Color::white());
    ui::Node lockTitle = ui::Text("CarLockTitleTxt", "", 28).Size(300, 44).Pos(0, -60).Color(engine::Color::white());
    ui::Node emptyLook = ShowroomUi::LocalText("EmptyLook", ShowroomUi::EmptySeatKey, 30).Size(300, 50).Color(engine::Color::white());
    // The alternative to EmptyLook. Both lie under CarEmtySeat next to CarPaceSeatTxt, so that
    // text stays visible whichever look is active.
    ui::Node lockLook = ui::Panel("LockLook")
                            .Size(400, 160)
                            .Add(ui::Image("CarlockPriceParent").Size(280, 56).Color("#2D2D2D").Add(lockPrice))
                            .Add(lockTitle);
    ui::Node emptySeat = ui::Image("CarEmtySeat")
                             .Size(460, 260)
                             .Pos(0, 60)
                             .Color(engine::Color{0, 0, 0, 0.35f})
                             .RaycastTarget(false)
                             .Add(seatTxt)
                             .Add(emptyLook)
                             .Add(lockLook);

    // The three button panels fill the same area and are switched as whole panels through
    // BtnState, so a button needed in two states has to exist in both panels.
    ui::Node emptyBtns = ui::Panel("BtnState_Empty").Stretch().Add(Button("SelectYesBtn", ShowroomUi::ChooseKey, 0, -330));
    // The caption is looked up once, when the scene is built. RefitBtn at -130 and this one at 130
    // are both 220 wide, which leaves a gap of 40 between them.
    ui::Node rvBtn = ui::Image("BtnRv").Size(220, 90).Pos(130, -330).Color("#C2862E").Add(
        FrameUi::Caption(GameLocalization::Get(ShowroomUi::VideoKey)));
    rvBtn.With<JubAdsBtnRv>([](JubAdsBtnRv& b) { b.buttonName = "BtnRv"; });
    ui::Node carBtns =
        ui::Panel("BtnState_Car").Stretch().Add(Button("RefitBtn", ShowroomUi::RefitKey, -130, -330)).Add(rvBtn);
    ui::Node lockBtns = ui::Panel("BtnState_Lock").Stretch().Add(Button("UnLockBtn", ShowroomUi::UnlockKey, 0, -330));

    show.Add(seats)
        .Add(carMsg)
        .Add(emptySeat)
        .Add(earningBg)
        .Add(noneEarning)
        .Add(allEarning)
        .Add(Button("LeftBtn", ShowroomUi::LeftKey, -310, 60, 100, 120))
        .Add(Button("RightBtn", ShowroomUi::RightKey, 310, 60, 100, 120))
        .Add(emptyBtns)
        .Add(carBtns)
        .Add(lockBtns);

    ui::Node loading = Layer(GameCarsPortManager::LoadingUiParent)
                           .Add(ui::Text("LoadingTxt", "...", 40).Size(200, 60).Pos(0, 60));
    ui::Node back = Button("BackBtn", ShowroomUi::BackKey, -300, 300, 140, 80);
    // The back button has a layer of its own, so fading the show layer does not take it along.
    ui::Node control = Layer(GameCarsPortManager::ControlUIParent).Add(back);
    ui::Node topCenter = Layer(GameCarsPortManager::TopCenter_1);
    // OpePanel goes in first so that it lies behind the layers and a touch on a button reaches the
    // button. Added last, it would cover them.
    canvas.Add(panel).Add(show).Add(loading).Add(control).Add(topCenter);

    m->OpePanel.Reset(panel.Get<GameOperationControl>());
    m->SeatStateParent.Reset(seats.go()->transform());
    // The component is attached and filled before the Get below hands it to the manager; the other
    // way round there would be nothing to find.
    carMsg.With<GameCarMsgItem>([&](GameCarMsgItem& w) {
        w.m_Icon.Reset(level.Get<engine::Image>());
        w.nametxt.Reset(carName.Get<engine::Text>());
        w.StarState = starImages;
    });
    m->CarSpaceFullMsg.Reset(carMsg.Get<GameCarMsgItem>());
    // The index carries the meaning: 0 for an empty port, 1 for one with a car, 2 for a locked
    // one. The order must not change on its own.
    m->BtnState = {engine::Ref<engine::GameObject>(emptyBtns.go()), engine::Ref<engine::GameObject>(carBtns.go()),
                   engine::Ref<engine::GameObject>(lockBtns.go())};
    m->EarningBG.Reset(earningBg.go());
    m->EarningsTxt.Reset(earningsTxt.Get<engine::Text>());
    m->AllEarningBG.Reset(allEarning.go());
    m->AllEarningsTxt.Reset(allEarningsTxt.Get<engine::Text>());
    m->CarEmtySeat.Reset(emptySeat.go());
    // Here 0 is the empty look and 1 the locked one, so these indexes do not line up with
    // BtnState, where locked is 2.
    m->CarEmtyState = {engine::Ref<engine::GameObject>(emptyLook.go()), engine::Ref<engine::GameObject>(lockLook.go())};
    m->CarlockPriceTxt.Reset(lockPrice.Get<engine::Text>());
    m->CarLockTitleTxt.Reset(lockTitle.Get<engine::Text>());
    m->CarPaceSeatTxt.Reset(seatTxt.Get<engine::Text>());
    m->EProgress.Reset(progress.Get<engine::Image>());
    m->BtnRv.Reset(rvBtn.Get<JubAdsBtnRv>());
    m->NoneEarningBg.Reset(noneEarning.go());
    m->BackBtn.Reset(back.go());
}

}  // namespace

// Hands over builder functions; the scene and the templates are made when they are asked for by id
// or path. It has to run before the CarsPort scene is first loaded.
void GameCarsPortManager::RegisterScene() {
    engine::SceneManager::Register(static_cast<int>(SceneId::CarsPort), SceneName(SceneId::CarsPort),
                                   BuildCarsPortScene);
    engine::Resources::RegisterTemplate(PrefabSeat, [] {
        return ui::Image("ShowSeatBar").Size(SeatSize.x, SeatSize.y).RaycastTarget(false).go();
    });
    // Skipped when the path already has a template, so a hand tip registered earlier is kept and
    // not replaced.
    if (!engine::Resources::IsRegistered(PrefabHandTip))
        engine::Resources::RegisterTemplate(PrefabHandTip, [] {
            return ui::Image("ComHandTip")
                .Size(80, 80)
                .Color("#FFE08A")
                .RaycastTarget(false)
                .Add(ui::Text("HandTxt", "☝", 40))
                .go();
        });
}
