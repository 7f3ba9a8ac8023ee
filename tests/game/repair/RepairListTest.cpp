// The repair list and the start popup, and the room's camera rig under a finger.

#include <gtest/gtest.h>

#include "engine/core/Scenes.h"
#include "engine/gestures/PitchYawOrbit.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/repair/GameStartRepairPopup.h"
#include "tests/game/repair/RepairRoomTestSupport.h"

namespace {

using repair_test::RepairApp;

// Builds a car with just a type and its operations, in the given order. It is neither owned nor
// the current car, which is enough for the list and the popup since they are handed the car
// directly.
std::shared_ptr<CarData> Car(std::vector<std::pair<OpeType, bool>> opes) {
    auto car = std::make_shared<CarData>();
    car->Type = "1009000";
    for (auto [type, finished] : opes) {
        auto ope = std::make_shared<OpeData>();
        ope->Type = type;
        ope->IsFinished = finished;
        car->AllOpeList.push_back(ope);
    }
    return car;
}

// One panel is filled twice. The second filling also checks that nothing is left of the first.
TEST(RepairListTest, ItemsShowTheirOperationsLinksAndFinishedMarks) {
    RepairApp app;
    ASSERT_TRUE(app.PlayToLot());
    auto* panel = engine::GameObject::Create("RepairList")->AddComponent<GameRepairListPanel>();
    engine::GameObject::Create("RepairListRoot", panel->transform());

    // A link leads from one item to the next, so a list of one shows none.
    panel->InitRepairList(*Car({{OpeType::Water, false}}));
    ASSERT_EQ(panel->AllRepairItemDic.size(), 1u);
    EXPECT_FALSE(panel->Item(OpeType::Water)->LinkUi->gameObject()->activeSelf()) << "one item has no link";

    auto car = Car({{OpeType::Bubble, true}, {OpeType::Water, false}, {OpeType::Rust, false}});
    panel->InitRepairList(*car);
    // The frame between filling and counting gives the old item time to go: 3 children are
    // expected, not 1 + 3 = 4.
    app.h().Step();
    EXPECT_EQ(panel->RepairListRoot->childCount(), 3) << "the earlier items are gone";
    // A finished item swaps its normal content for the finished mark, and its link takes the
    // second of the two link colours.
    GameRepairListItem* done = panel->Item(OpeType::Bubble);
    EXPECT_TRUE(done->Finished);
    EXPECT_TRUE(done->FinishedUi->activeSelf());
    EXPECT_FALSE(done->ScaleRoot->gameObject()->activeSelf());
    EXPECT_EQ(done->LinkUi->color(), done->LinkColors[1]);
    // The name is hidden until the item becomes the focus, so it is read once before and once
    // after SetAsFocus.
    GameRepairListItem* next = panel->Item(OpeType::Water);
    EXPECT_FALSE(next->NameText->gameObject()->activeSelf());
    next->SetAsFocus();
    EXPECT_TRUE(next->NameText->gameObject()->activeSelf());
    EXPECT_EQ(next->NameText->text(), GameLocalization::Get("txt_name_ope_type_Water"));
    EXPECT_TRUE(next->CurrentUi->activeSelf());
    // The focused item grows over time, so its scale is compared only after 0.4 seconds.
    app.h().Advance(0.4);
    EXPECT_NEAR(next->ScaleRoot->transform()->localScale().x, next->ScaleFactor, 1e-3f);
    next->ProcessFinished();
    EXPECT_FALSE(next->CurrentUi->activeSelf());
    // Rust is third of three and has no follower; its icon is still expected to be set.
    EXPECT_FALSE(panel->Item(OpeType::Rust)->LinkUi->gameObject()->activeSelf()) << "the last item has no link";
    EXPECT_NE(panel->Item(OpeType::Rust)->IconImage->sprite(), nullptr);
}

// The popup closes by itself, and the back key must not cut that short.
TEST(RepairListTest, TheStartPopupListsShortListsAtTheirMinimumHeightAndIgnoresBackWhileFlying) {
    RepairApp app;
    ASSERT_TRUE(app.PlayToLot());
    auto* popup = JubDialogManager::CreatePopup<GameStartRepairPopup>(GameStartRepairPopup::PrefabPath);
    ASSERT_NE(popup, nullptr);
    // The car is assigned before the first frames, as the popup builds its rows from it.
    popup->SelfCar = Car({{OpeType::Bubble, false}, {OpeType::Water, false}, {OpeType::Rust, false}});
    // The reference turns empty when the popup is destroyed, so its end can be observed without
    // touching a dangling pointer.
    engine::Ref<GameStartRepairPopup> ref(popup);
    app.h().Step(2);
    EXPECT_EQ(popup->RepairListParent->childCount(), 3);
    // Three rows are too few to stretch the list, so its height is exactly the minimum.
    EXPECT_FLOAT_EQ(popup->ListRectTrans->sizeDelta().y, GameStartRepairPopup::MinListHeight);
    // Back is pressed 0.6 seconds in, and half a second later the popup must still be there. Only
    // then does the wait for its own closing begin.
    app.h().Advance(0.6);
    app.ui().Back();
    app.h().Advance(0.5);
    EXPECT_TRUE(ref) << "the back key does not close the flying list";
    EXPECT_TRUE(app.h().StepUntil([ref] { return !ref; }, 3.0)) << "it closes itself";
}

// A bare harness is used instead of RepairApp, because the point is to load the room's scene
// without the game having been started. The room must not come up; the Init scene is loaded in its
// place.
TEST(RepairListTest, TheRoomStartedOnItsOwnStartsTheGameInstead) {
    engine::testing::Harness h;
    GameScenes::RegisterAll();
    h.runtime().scenes().LoadScene(static_cast<int>(SceneId::Repair));
    h.Step(3);
    EXPECT_EQ(GameRepairRoomManager::Instance, nullptr);
    EXPECT_TRUE(repair_test::SceneLoaded(SceneId::Init));
}

// Scene type 2 is the show mode. With no current car the loading still has to finish, so the
// waiting flag must be cleared even though no car handler is made.
TEST(RepairListTest, ShowModeWithoutACarTurnsAnEmptyRoom) {
    RepairApp app;
    ASSERT_TRUE(app.PlayToLot());
    GameData::CurCar.reset();
    GameRepairRoomManager::CurSceneType = 2;
    GameManager::EnterScene(SceneId::Repair);
    ASSERT_TRUE(app.h().StepUntil([] { return repair_test::SceneLoaded(SceneId::Repair) && !GameManager::InLoading; }, 20.0));
    GameRepairRoomManager* room = GameRepairRoomManager::Instance.Get();
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(room->CamRotateYaw) << "dragging with self-turning";
    EXPECT_FALSE(room->CarHandler_Repair);
    EXPECT_FALSE(GameManager::WaitSceneInit);
}

// Three states are measured in turn by the change in yaw: idle turning, momentum after a drag, and
// a resting finger.
TEST(RepairListTest, TheCameraKeepsTurningAfterADragButNotUnderAFinger) {
    RepairApp app;
    ASSERT_TRUE(app.PlayToLot());
    auto car = app.NewCar("1009000", {OpeType::Bubble});
    GameData::CurCar = car;
    GameRepairRoomManager::CurSceneType = 2;
    GameManager::EnterScene(SceneId::Repair);
    // The condition is evaluated while the scene is still loading, so the room is checked for
    // before its phase is read.
    ASSERT_TRUE(app.h().StepUntil(
        [] { return GameRepairRoomManager::Instance && std::string(GameRepairRoomManager::Instance->Phase()) == "show"; },
        20.0));
    GameRepairRoomManager* room = GameRepairRoomManager::Instance.Get();
    ASSERT_TRUE(room->CamRotateYaw);
    EXPECT_TRUE(app.ui().IsTappable("BackBtn"));
    auto yaw = [room] { return room->CamRotateYaw->yaw; };

    // Ten idle frames at 0.1 each add up to 1.0.
    float before = yaw();
    app.h().Step(10);
    EXPECT_NEAR(yaw() - before, 1.0f, 1e-3f) << "idle turning, 0.1 a frame";

    // A drag of 300 pixels in 0.3 seconds. The single frame after the release must turn by more
    // than 1.0, over ten times the idle step, so idle turning alone cannot pass.
    app.ui().Drag({200, 700}, {500, 700}, 0.3f);
    before = yaw();
    app.h().Step();
    const float firstStep = yaw() - before;
    EXPECT_GT(firstStep, 1.0f) << "momentum after the release";
    // m_DragLerp falling back to false marks the end of the momentum; the next frame must then
    // turn by the idle 0.1 again.
    ASSERT_TRUE(app.h().StepUntil([room] { return !room->m_DragLerp; }, 5.0));
    before = yaw();
    app.h().Step();
    EXPECT_NEAR(yaw() - before, 0.1f, 1e-3f);

    // The finger rests for half a second. The tolerance of 0.25 leaves room for two idle frames at
    // most, so turning on under the finger would show.
    before = yaw();
    app.ui().Hold({384, 900}, 0.5f);
    EXPECT_NEAR(yaw(), before, 0.25f) << "no turning while a finger is down";
}

}  // namespace
