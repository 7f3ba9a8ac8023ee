// The car details over the showroom, played as a player: what it shows of a car, its buttons, turning the
// car in both views, the model's arrival, what it leaves behind and its own picture of the car.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/gestures/PitchYawOrbit.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/DiskWriter.h"
#include "engine/storage/Files.h"
#include "engine/ui/Text.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubKeys.h"
#include "game/repair/GameCarHandler.h"
#include "game/repair/GameEvaluateListItem.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/showroom/GameShowCarMsgPopup.h"
#include "game/showroom/ShowCarItem.h"
#include "game/state/OpeData.h"
#include "game/state/PartData.h"
#include "tests/game/showroom/ShowroomTestSupport.h"

namespace {

using showroom_test::AddCar;
using showroom_test::GameApp;

// The panel on which the tests begin their drags to turn the car.
constexpr const char* kPanel = "GameShowCarMsgPopup/Content/OpePanel";

// Base scores 80, 70, 60 for the car type and a fitted part adding 5 and 10.
std::shared_ptr<CarData> ScoredCar(bool worn) {
    // The scores go on the shared configuration of the car type, not on the car. The part's
    // bonuses are kept apart, on the part itself.
    auto config = GameData::Instance().AllCarConfigurationDic.get("1008000");
    config->CarPropertyTypeDic.set(JubKeys::AccelerationScore, 80);
    config->CarPropertyTypeDic.set(JubKeys::TopspeedScore, 70);
    config->CarPropertyTypeDic.set(JubKeys::ControlScore, 60);
    auto car = AddCar();
    car->Init(false);
    // These are the figures the popup shows for a car without a wear record; a wear record brings
    // its own years and mileage.
    car->CarStar->Years = 4;
    car->CarStar->Km = 60000;
    auto part = std::make_shared<PartData>();
    part->Id = "990001";
    part->AllScoreDic.set(JubKeys::AccelerationScore, 5);
    part->AllScoreDic.set(JubKeys::ControlScore, 10);
    car->CurPartDic.set("99", part);
    // One open bubble job is enough to make the car count as worn, so that the popup offers repair
    // in place of refitting.
    if (worn) {
        auto ope = std::make_shared<OpeData>();
        ope->Type = OpeType::Bubble;
        car->AllOpeList.push_back(ope);
    }
    return car;
}

// Opened as an opener does; `seconds` later its show animation is over by default.
GameShowCarMsgPopup* OpenDetails(GameApp& app, std::shared_ptr<CarData> car, double seconds = 0.5) {
    auto* popup = JubDialogManager::CreatePopup<GameShowCarMsgPopup>(GameShowCarMsgPopup::PrefabPath);
    // The car is handed over after creation but before any time passes. The popup looks at it in
    // its first frames and closes itself if there is none, so this must come before the Advance.
    if (popup) popup->SelfCar = std::move(car);
    app.h().Advance(seconds);
    return popup;
}

// Stops at the first failure: the showroom is entered only if the app has started.
bool InShowroom(GameApp& app) { return app.Start() && app.EnterShowroom(); }

// Collects the indexes of the active badges in ascending order, so the expected lists must be
// ascending too.
std::vector<int> ShownBadges(const GameShowCarMsgPopup& p) {
    std::vector<int> shown;
    for (size_t i = 0; i < p.CarStates.size(); ++i)
        if (p.CarStates[i]->activeSelf()) shown.push_back(static_cast<int>(i));
    return shown;
}

// Badge 2 stands for a repaired car, badge 3 for rent states 1 and 3, and badge 4 for rent state
// 2. A worn car that is also the current one shows 0 and 1 together.
struct BadgeCase {
    const char* name;
    bool worn;
    int rent;
    bool current;
    std::vector<int> badges;
};

TEST(CarDetailsPopup, ShowsTheCarsStateWithExactlyOneWayToWorkOnIt) {
    const BadgeCase cases[] = {
        {"repaired", false, 0, false, {2}},
        {"worn, current, an event waiting", true, 3, true, {0, 1, 3}},
        {"repaired, rented", false, 1, false, {2, 3}},
        {"repaired, its bonus waiting", false, 2, false, {2, 4}},
    };
    for (const BadgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameApp app;
        ASSERT_TRUE(InShowroom(app));
        auto car = ScoredCar(c.worn);
        car->RentState = c.rent;
        car->IsSelect = c.current;
        auto* p = OpenDetails(app, car);
        ASSERT_TRUE(p);
        EXPECT_EQ(ShownBadges(*p), c.badges);
        // Exactly one of the two buttons can be tapped, repair for a worn car and refit for a
        // repaired one.
        EXPECT_EQ(app.ui().IsTappable("RepairBtn"), c.worn);
        EXPECT_EQ(app.ui().IsTappable("RemouldBtn"), !c.worn);
        // The back button belongs to the full-screen view, so it is hidden when the popup opens.
        EXPECT_FALSE(p->BackShowBtn->activeSelf());
        EXPECT_EQ(p->NameText->text(), GameLocalization::Get("txt_name_CarConfiguration_id_1008000"));
        EXPECT_EQ(p->destxt->text(), GameLocalization::Get("txt_name_CarConfiguration_des_1008000"));
    }
}

// The texts expected for one car. The years and kilometres keep the space that stands before the
// unit, because the test appends the localized unit to them.
struct TotalCase {
    const char* name;
    bool wear;  // a wear record of condition 50, 7 years and 9,000 km
    const char* condition;
    const char* years;
    const char* km;
    const char* total;
};

// Condition scales the base scores but not what a part adds. At 50 the bases 80, 70 and 60 fall to
// 40, 35 and 30, while the part's 5 and 10 count in full, which takes the total from 225 to 120.
TEST(CarDetailsPopup, TheTotalCountsTheConditionAndACarWithoutWearReadsAsUnworn) {
    // 5 + 80 + 0 + 70 + 10 + 60 unworn; 5 + 40 + 0 + 35 + 10 + 30 at half condition.
    const TotalCase cases[] = {{"no wear record", false, "100%", "4 ", "60000 ", "225"},
                               {"condition 50", true, "50%", "7 ", "9000 ", "120"}};
    for (const TotalCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameApp app;
        ASSERT_TRUE(InShowroom(app));
        auto car = ScoredCar(false);
        // Without this record the car reads as 100% and takes its years and kilometres from
        // CarStar.
        if (c.wear) {
            car->carAttrition = std::make_shared<CarAttrition>();
            car->carAttrition->ReallyAttrition = 50;
            car->carAttrition->years = 7;
            car->carAttrition->mileage = 9000;
        }
        auto* p = OpenDetails(app, car);
        EXPECT_EQ(p->TotalFunctionText->text(), c.condition);
        EXPECT_EQ(p->TotalPropertyText->text(), c.total);
        EXPECT_EQ(p->yearstxt->text(), c.years + GameLocalization::Get("txt_units_year"));
        EXPECT_EQ(p->kmtxt->text(), c.km + GameLocalization::Get("txt_units_km"));
        // The rows have a fixed order, acceleration first and control last, so the 10 added by the
        // part is expected at index 2.
        ASSERT_EQ(p->gameEvaluateLists.size(), 3u);
        EXPECT_EQ(p->gameEvaluateLists[0]->ScoreType, JubKeys::AccelerationScore);
        EXPECT_EQ(p->gameEvaluateLists[2]->AddValue, 10);
        EXPECT_EQ(p->gameEvaluateLists[1]->SelfCar, car);
    }
}

// A button, the car's situation before the tap, and the scene type that must follow: 0 for repair,
// 1 for refit.
struct WorkCase {
    const char* button;
    bool worn;
    bool alreadyCurrent;
    int sceneType;
};

// The save is observed through the record file: it is written once, deleted, and must come back
// after the tap only when the tap made another car the current one.
TEST(CarDetailsPopup, RepairAndRefitSelectTheCarSavingOnlyWhenItChanges) {
    const WorkCase cases[] = {{"RepairBtn", true, false, 0}, {"RepairBtn", true, true, 0}, {"RemouldBtn", false, false, 1}};
    for (const WorkCase& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.alreadyCurrent ? ", already the current car" : ""));
        GameApp app;
        ASSERT_TRUE(InShowroom(app));
        auto other = AddCar();
        auto car = ScoredCar(c.worn);
        // Exactly one car is current and marked as selected before the popup opens, either the
        // shown car or the other one.
        GameData::CurCar = c.alreadyCurrent ? car : other;
        GameData::CurCar->IsSelect = true;
        GameData::Instance().SaveCarRecord();
        auto* p = OpenDetails(app, car);
        ASSERT_TRUE(p);
        const std::string file = engine::Resources::DataPath() + "/carrecf.rec";
        // Saves go through a background writer. Without this wait a write still queued could bring
        // the file back after the deletion and look like a save made by the button.
        engine::DiskWriter::Get().WaitIdle();
        ASSERT_TRUE(engine::Files::Delete(file));
        ASSERT_TRUE(app.ui().Tap(c.button)) << app.ui().last();
        // The same wait is needed again, so that a save started by the tap has reached the disk
        // before the file is looked for.
        engine::DiskWriter::Get().WaitIdle();
        EXPECT_EQ(engine::Files::Exists(file), !c.alreadyCurrent);
        EXPECT_EQ(GameData::CurCar, car);
        EXPECT_TRUE(car->IsSelect);
        // Matters when the current car changes: the car that was selected before must lose its
        // mark, or two cars would carry it.
        EXPECT_FALSE(other->IsSelect && !c.alreadyCurrent);
        EXPECT_EQ(GameRepairRoomManager::CurSceneType, c.sceneType);
        // The repair room is scene 2 and loads over several frames, so the test steps until
        // loading has ended, for at most 15 s. The popup must not survive the change of scene.
        ASSERT_TRUE(app.h().StepUntil([] { return GameManager::CurSceneIndex == 2 && !GameManager::InLoading; }, 15));
        EXPECT_FALSE(engine::FindObjectOfType<GameShowCarMsgPopup>());
    }
}

// The button announces the car on the sell event and closes the popup. The car's record stays in
// AllCarDic, where it is keyed by its purchase number written as text.
TEST(CarDetailsPopup, SellOnlyClosesTheCarStaysOwned) {
    GameApp app;
    ASSERT_TRUE(InShowroom(app));
    auto car = ScoredCar(false);
    std::vector<std::shared_ptr<CarData>> sold;
    JubEvents::SellCarFinshedEvent.Add(&sold, [&sold](std::shared_ptr<CarData> c) { sold.push_back(c); });
    auto* p = OpenDetails(app, car);
    // A Ref turns false when its object is destroyed, so the rig can be tested after the popup has
    // closed. A plain pointer would dangle by then.
    engine::Ref<ShowCarItem> rig = p->ShowCarmre;
    ASSERT_TRUE(rig);
    ASSERT_TRUE(app.ui().Tap("SellBtn")) << app.ui().last();
    app.h().Advance(0.5);
    EXPECT_FALSE(engine::FindObjectOfType<GameShowCarMsgPopup>());
    EXPECT_FALSE(rig);
    EXPECT_EQ(sold, std::vector<std::shared_ptr<CarData>>{car});
    EXPECT_TRUE(GameData::Instance().SaveData->AllCarDic.contains(std::to_string(car->BuyCarNum)));
    // Scene 3 is the showroom, so the player has not been sent elsewhere.
    EXPECT_EQ(GameManager::CurSceneIndex, 3);
}

TEST(CarDetailsPopup, DraggingTurnsTheCarInBothViewsAndTheNormalViewComesBackSquare) {
    GameApp app;
    ASSERT_TRUE(InShowroom(app));
    auto* p = OpenDetails(app, ScoredCar(false));
    // The drags wait until the model has been built and is on show.
    ASSERT_TRUE(app.h().StepUntil([p] { return p->CarShown(); }, 10));
    engine::PitchYawOrbit* orbit = p->leanPitchYaw.Get();
    ASSERT_TRUE(orbit);
    // The popup must turn the orbit that belongs to its rig. With a different one the drags would
    // not move the car seen by the rig's camera.
    ASSERT_EQ(orbit, p->ShowCarmre->leanPitchYaw.Get()) << "the rig's own orbit";

    // The drag is 120 across and 20 along the other axis. In the normal view the first becomes yaw
    // and the second pitch, one degree per unit.
    ASSERT_TRUE(app.ui().DragFrom(kPanel, {120, 20})) << app.ui().last();
    EXPECT_NEAR(orbit->yaw, 120.0f, 0.01f) << "normal view: (dx, -dy)";
    EXPECT_NEAR(orbit->pitch, 20.0f, 0.01f);
    // Remembered so that the full-screen drag can be shown to leave the showroom's own orbit
    // alone.
    const float showroomYaw = GameCarsPortManager::Instance->leanPitchYaw->yaw;

    ASSERT_TRUE(app.ui().Tap("photograph")) << app.ui().last();
    engine::Transform* cam = p->ShowCarmre->CarmreTransform.Get();
    EXPECT_FALSE(p->CarMsgUIParent->activeSelf());
    EXPECT_NEAR(glm::distance(cam->localPosition(), glm::vec3(0, 2.5f, 6)), 0.0f, 1e-4f);
    EXPECT_NEAR(cam->localEulerAngles().z, 90.0f, 0.01f) << "rolled";
    // The yaw is rounded down to a multiple of 360, so 120 becomes 0 and the car stands square
    // before the next drag.
    EXPECT_NEAR(orbit->yaw, 0.0f, 0.01f) << "120 snaps to the whole turn below";
    EXPECT_NEAR(orbit->pitch, 0.0f, 0.01f);
    // The back button is looked for one frame after the switch; the panel and the camera are
    // checked right after the tap.
    app.h().Step();
    EXPECT_TRUE(p->BackShowBtn->activeSelf());

    // The camera is now rolled by 90 degrees, so the axes change roles: a drag of (15, 100) gives
    // a yaw of -100 and a pitch of 15.
    ASSERT_TRUE(app.ui().DragFrom(kPanel, {15, 100})) << app.ui().last();
    EXPECT_NEAR(orbit->yaw, -100.0f, 0.01f) << "full screen: (-dy, -dx)";
    EXPECT_NEAR(orbit->pitch, 15.0f, 0.01f);
    EXPECT_FLOAT_EQ(GameCarsPortManager::Instance->leanPitchYaw->yaw, showroomYaw) << "the port's car stays put";

    ASSERT_TRUE(app.ui().Tap("BackShow")) << app.ui().last();
    EXPECT_FALSE(p->BackShowBtn->activeSelf());
    // Going back restores the camera's position and rotation at once and clears the -100 and 15
    // left by the full-screen drag.
    EXPECT_NEAR(glm::distance(cam->localPosition(), glm::vec3(0, 3, 8)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(cam->localEulerAngles(), glm::vec3(10, 180, 0)), 0.0f, 0.01f);
    EXPECT_NEAR(orbit->yaw, 0.0f, 0.01f);
    EXPECT_NEAR(orbit->pitch, 0.0f, 0.01f);
    app.h().Step();
    EXPECT_TRUE(p->CarMsgUIParent->activeSelf());
}

TEST(CarDetailsPopup, TheModelBuildsOutOfSightThenPopsInOnTheRigsLayer) {
    GameApp app;
    ASSERT_TRUE(InShowroom(app));
    // A single frame instead of the usual half second, so that the model is caught while it is
    // still being built.
    auto* p = OpenDetails(app, ScoredCar(false), 1.0 / 60);
    ASSERT_TRUE(p->CarItem);
    // The search includes inactive objects, so the handler is found whatever its state during the
    // build.
    engine::Ref<GameCarHandler> handler(p->CarItem->GetComponentInChildren<GameCarHandler>(true));
    ASSERT_TRUE(handler);
    EXPECT_EQ(p->CarItem->transform()->parent(), p->ShowCarmre->tCarItemParent.Get());
    EXPECT_NEAR(p->CarItem->transform()->GetChild(0)->localEulerAngles().y, 45.0f, 0.01f);
    bool sawBuilding = false;
    // The height is checked in every frame of the build, because one frame at height 0 would show
    // a half-built car.
    while (!handler->Inited()) {
        EXPECT_FLOAT_EQ(handler->transform()->localPosition().y, -GameShowCarMsgPopup::BuildDepth);
        sawBuilding = true;
        app.h().Step();
    }
    // Proves that the loop ran. A model finished before the first check would otherwise let the
    // test pass without testing the hidden phase.
    EXPECT_TRUE(sawBuilding);
    // The model is raised in the frame after the build has finished, and its scale then starts
    // below 1 and reaches 1 within 0.2 s.
    app.h().Step();
    EXPECT_FLOAT_EQ(handler->transform()->localPosition().y, 0.0f);
    EXPECT_LT(p->CarItem->transform()->localScale().x, 1.0f) << "popping in";
    app.h().Advance(0.2);
    EXPECT_FLOAT_EQ(p->CarItem->transform()->localScale().x, 1.0f);
    // Inactive renderers are included too, since one left on another layer would be missed by the
    // rig's camera as soon as it was switched on.
    for (auto* r : p->CarItem->GetComponentsInChildren<engine::Renderer>(true))
        EXPECT_EQ(r->gameObject()->layer(), ShowCarItem::CarLayer);
}

// The largest part's centre: a point of the car's body.
glm::vec3 BodyPoint(engine::GameObject* model) {
    glm::vec3 best{0.0f};
    // Starts below zero so that the first renderer is taken even if it is flat and has no volume.
    // Without any renderer the origin is returned.
    float size = -1.0f;
    for (auto* r : model->GetComponentsInChildren<engine::Renderer>()) {
        const glm::vec3 s = r->bounds().size();
        if (s.x * s.y * s.z > size) {
            size = s.x * s.y * s.z;
            best = r->bounds().center;
        }
    }
    return best;
}

// Renders the screen anew on each call, so the colour reflects objects switched on or off just
// before. Fractions of the coordinates are cut off, and the caller must make sure that the point
// lies on the screen.
engine::Color32 PixelAt(glm::vec3 screen) {
    auto shot = engine::Rendering::RenderScreen();
    return shot->GetPixel32(static_cast<int>(screen.x), static_cast<int>(screen.y));
}

TEST(CarDetailsPopup, ItsCameraDrawsTheCarOverTheScreenAndLeavesThePortsCarOut) {
    GameApp app;
    ASSERT_TRUE(app.Start());
    // A car on the first show port, whose model stands at the same origin.
    auto shown = AddCar({.refit = true});
    shown->Init(false);
    auto& port = *GameCarsPortManager::AllCarRefitPortDic()[0];
    // The state and the car key are both set before the showroom is entered, so that it builds
    // this car's model on the port. The test then waits for that model.
    port.SetState(1);
    port.SetCarKey(std::to_string(shown->BuyCarNum));
    ASSERT_TRUE(app.EnterShowroom());
    ASSERT_TRUE(app.h().StepUntil([] { return GameCarsPortManager::Instance->CarItem.Get() != nullptr; }, 5));
    app.h().Advance(1.0);
    engine::GameObject* portCar = GameCarsPortManager::Instance->CarItem.Get();

    auto* p = OpenDetails(app, ScoredCar(false));
    ASSERT_TRUE(app.h().StepUntil([p] { return p->CarShown(); }, 10));
    app.h().Advance(0.3);
    engine::Camera* cam = p->ShowCarmre->Camera();
    ASSERT_TRUE(cam);
    EXPECT_GT(cam->depth, 40.0f);
    // Bit 0 of the mask is the default layer.
    EXPECT_EQ(cam->cullingMask & 1, 0) << "the default layer, where the port's car is, stays out";

    for (const char* view : {"normal", "full screen"}) {
        SCOPED_TRACE(view);
        if (std::string(view) == "full screen") {
            ASSERT_TRUE(app.ui().Tap("photograph")) << app.ui().last();
            app.h().Step(2);
        }
        // The point is computed again for each view, because the full-screen switch moves and
        // rolls the camera.
        const glm::vec3 at = cam->WorldToScreenPoint(BodyPoint(p->CarItem.Get()));
        ASSERT_GT(at.z, 0.0f);
        // The point must lie in front of the camera and within the 768 by 1366 screen, or the
        // pixel read below would mean nothing.
        ASSERT_TRUE(at.x >= 0 && at.x < 768 && at.y >= 0 && at.y < 1366) << at.x << " " << at.y;
        const engine::Color32 withCar = PixelAt(at);
        // The same pixel is read with the car, without it, and without the port's car as well.
        // Equal second and third readings mean the port's car adds nothing there; a first reading
        // that differs means the car itself is drawn. The port's car is hidden while the popup's
        // car is off, since otherwise the latter would cover any change.
        p->CarItem->SetActive(false);
        const engine::Color32 without = PixelAt(at);
        portCar->SetActive(false);
        EXPECT_EQ(PixelAt(at), without) << "nothing of the port's car shows through";
        // Both cars are switched on again, so that the full-screen pass starts from the same
        // scene.
        portCar->SetActive(true);
        p->CarItem->SetActive(true);
        EXPECT_NE(withCar, without) << "the car's own pixels at its screen point";
    }
}

TEST(CarDetailsPopup, ClosingLeavesNothingUnderTheShowroom) {
    GameApp app;
    ASSERT_TRUE(InShowroom(app));
    engine::Transform* manager = GameCarsPortManager::Instance->transform();
    // The rig is created as a child of the showroom's manager, so counting the children before and
    // after shows whether closing removed it.
    const int before = manager->childCount();
    auto* p = OpenDetails(app, ScoredCar(false));
    ASSERT_TRUE(app.h().StepUntil([p] { return p->CarShown(); }, 10));
    EXPECT_EQ(manager->childCount(), before + 1) << "the rig";
    // Held as a Ref because the popup is gone by the time the model's destruction is checked.
    engine::Ref<engine::GameObject> model = p->CarItem;
    ASSERT_TRUE(app.ui().Tap("GameShowCarMsgPopup/Content/CarMsgUIParent/CloseBtn")) << app.ui().last();
    app.h().Advance(0.5);
    EXPECT_FALSE(engine::FindObjectOfType<GameShowCarMsgPopup>());
    EXPECT_FALSE(model);
    EXPECT_EQ(manager->childCount(), before);
    EXPECT_TRUE(GameCarsPortManager::Instance->leanPitchYaw) << "the showroom keeps its own rig";
}

struct RefuseCase {
    const char* name;
    bool showroom;
    int car;  // 0 none, 1 owned, 2 a car the player does not own
    const char* log;
};

// The popup needs both the showroom and a car found among the player's own. If either is missing
// it must log the reason, close by itself and leave no rig behind.
TEST(CarDetailsPopup, OutsideTheShowroomOrWithoutAnOwnedCarItLogsAndCloses) {
    const RefuseCase cases[] = {{"on the lot", false, 1, GameShowCarMsgPopup::NoShowroomLog},
                                {"no car", true, 0, GameShowCarMsgPopup::NoCarLog},
                                {"a car of nobody's", true, 2, GameShowCarMsgPopup::NoCarLog}};
    for (const RefuseCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameApp app;
        // On the lot the app is started but the showroom is not entered, so its manager is missing
        // although the car is owned.
        ASSERT_TRUE(c.showroom ? InShowroom(app) : app.Start());
        std::shared_ptr<CarData> car;
        if (c.car == 1) car = AddCar();
        if (c.car == 2) {
            // The type is a real one, but the car is built directly and not through AddCar, so its
            // number 999 has no record among the owned cars.
            car = std::make_shared<CarData>();
            car->Type = "1008000";
            car->BuyCarNum = 999;
        }
        // Rigs may already exist before the popup opens, so the test compares with this count and
        // does not expect zero.
        const size_t roots = engine::FindObjectsOfType<ShowCarItem>().size();
        // The returned pointer is ignored on purpose: the popup closes itself within this half
        // second, so it must not be used afterwards.
        OpenDetails(app, car);
        EXPECT_TRUE(app.h().log().Contains(c.log));
        EXPECT_FALSE(engine::FindObjectOfType<GameShowCarMsgPopup>());
        EXPECT_EQ(engine::FindObjectsOfType<ShowCarItem>().size(), roots);
        EXPECT_FALSE(JubDialogManager::hasPopup() && engine::FindObjectOfType<GameShowCarMsgPopup>());
    }
}

}  // namespace
