// A repair visit played as a player plays it: the drive-in, the start popup, each operation's tool, the
// save after each one, the resume after a restart, the skip video, the engine-bay hand-over and the way
// back to the lot.

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubEvents.h"
#include "engine/json/JsonWriter.h"
#include "engine/render/Camera.h"
#include "engine/sdk/PublisherSdk.h"
#include "game/frame/framework/JubKeys.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/repair/GameCarHandler.h"
#include "game/repair/GameEvaluatePopup.h"
#include "game/operations/ComOpeBaseChangeOilChip.h"
#include "game/operations/ComOpeBaseGlassWater.h"
#include "game/operations/ComOpeBaseWater.h"
#include "tests/game/operations/ToolPlay.h"
#include "tests/game/repair/RepairRoomTestSupport.h"

namespace {

using repair_test::RepairApp;
using repair_test::SceneLoaded;

// The stored finished flags of the car's operations, read from the save file on disk.
std::vector<bool> StoredFinished(const RepairApp& app, const CarData& car) {
    // The result is empty when the record cannot be parsed, holds no owned cars or does not know
    // this car. It lists the flags in the order of the car's operations.
    std::vector<bool> out;
    auto json = engine::json::ParseJson(app.SavedRecord());
    if (!json || !json->contains("AllCarDic")) return out;
    const auto& cars = (*json)["AllCarDic"];
    // The record keys the cars by purchase number written as text.
    const std::string key = std::to_string(car.BuyCarNum);
    if (!cars.contains(key)) return out;
    for (const auto& ope : cars[key]["AllOpeList"]) out.push_back(ope["IsFinished"].get<bool>());
    return out;
}

bool TapFinish(RepairApp& app) {
    return app.FinishTool();
}

// Both this and PosePos return local positions, so the two can be compared directly.
glm::vec3 CamPos() {
    return GameRepairRoomManager::Instance->MainCam->transform()->localPosition();
}
// The index refers to the room's list of start poses and has to lie within it.
glm::vec3 PosePos(size_t i) {
    return GameRepairRoomManager::Instance->StartCamList[i]->localPosition();
}
// Angles may be reported near 0 or near 360 for the same closed hood, so both ends are excluded by
// one degree. At 359.5 the distance to 360 is 0.5 and the hood counts as closed; at 300 it counts
// as open. Without a car or a hood the answer is closed.
bool HoodOpen() {
    GameCarHandler* car = GameRepairRoomManager::Instance->CarHandler_Repair.Get();
    return car && car->ModHood && std::abs(car->ModHood->transform()->localEulerAngles().x) > 1.0f &&
           std::abs(car->ModHood->transform()->localEulerAngles().x - 360.0f) > 1.0f;
}

// Three operations are played one after another, and the save on disk is read after each, not just
// at the end.
TEST(RepairRoomFlowTest, AWholeVisitSavesEachOperationAndEndsOnTheLot) {
    RepairApp app;
    ASSERT_TRUE(app.PlayToLot());
    const std::vector<OpeType> opes = {OpeType::Bubble, OpeType::Water, OpeType::SheetMetal};
    auto car = app.NewCar("1009000", opes);
    ASSERT_TRUE(app.Enter(car));
    for (size_t i = 0; i < opes.size(); ++i) {
        // A real tool is ready for the finger a moment before the list marks its item.
        ASSERT_TRUE(app.h().StepUntil([&] { return RepairApp::Item(opes[i])->IsFocused(); }, 5.0)) << i;
        ASSERT_TRUE(TapFinish(app)) << app.ui().last();
        app.h().Step();
        // The size is asserted before the flags are indexed, since a car that was not found gives
        // an empty list.
        const auto stored = StoredFinished(app, *car);
        ASSERT_EQ(stored.size(), opes.size());
        // Operations are finished in list order, so after the second one (i = 1) the file must
        // hold true, true, false.
        for (size_t j = 0; j < opes.size(); ++j) EXPECT_EQ(stored[j], j <= i) << i << " " << j;
        EXPECT_TRUE(RepairApp::Item(opes[i])->Finished);
        app.h().Advance(0.6);
    }
    // The popup exists some time before it takes input, so the two are waited for separately; a
    // tap in between would not end the visit.
    ASSERT_TRUE(app.h().StepUntil([] { return engine::FindObjectOfType<GameEvaluatePopup>() != nullptr; }, 15.0));
    auto* popup = engine::FindObjectOfType<GameEvaluatePopup>();
    ASSERT_TRUE(app.h().StepUntil([popup] { return popup->AcceptsInput(); }, 15.0));
    ASSERT_TRUE(app.ui().Tap(GameEvaluatePopup::EndRepairBtn)) << app.ui().last();
    ASSERT_TRUE(app.h().StepUntil([] { return SceneLoaded(SceneId::CarsSell) && !GameManager::InLoading; }, 15.0));
    EXPECT_FALSE(SceneLoaded(SceneId::Repair));
    EXPECT_EQ(GameData::CurCar, nullptr);
    // Without an order the repaired car stays with the player, although it is no longer the
    // current one.
    EXPECT_TRUE(GameData::Instance().SaveData->AllCarDic.contains(std::to_string(car->BuyCarNum)));
}

// The first operation is finished before the restart, so the resumed room has to open on the
// second one with the first still marked.
TEST(RepairRoomFlowTest, ARestartResumesAtTheFirstUnfinishedOperation) {
    RepairApp app;
    ASSERT_TRUE(app.PlayToLot());
    auto car = app.NewCar("1009000", {OpeType::Bubble, OpeType::Water, OpeType::Rust});
    ASSERT_TRUE(app.Enter(car));
    ASSERT_TRUE(TapFinish(app));
    app.h().Advance(0.6);
    ASSERT_TRUE(app.WaitForTool());
    // The first tutorial repair starts the game in the room on the first owned car.
    GameData::CurFtueStep.Set(GameRepairRoomManager::CheckFtueStep1);
    // What the game knows afterwards comes from the save, so the car is recognised by its purchase
    // number and not by its pointer.
    app.h().Restart();
    ASSERT_TRUE(app.PlayToLot());
    EXPECT_TRUE(SceneLoaded(SceneId::Repair));
    ASSERT_TRUE(app.WaitForTool());
    ASSERT_TRUE(GameData::CurCar);
    EXPECT_EQ(GameData::CurCar->BuyCarNum, car->BuyCarNum);
    EXPECT_EQ(GameRepairRoomManager::Instance->CurOpeIndex, 1);
    EXPECT_TRUE(RepairApp::Item(OpeType::Bubble)->Finished);
    EXPECT_TRUE(RepairApp::Item(OpeType::Water)->IsFocused());
}

// The first and third operations are done beforehand. The room must look for the first unfinished
// one, index 1, and not count two finished ones and begin at index 2.
TEST(RepairRoomFlowTest, AVisitPicksUpWhereTheSavedCarStopped) {
    RepairApp app;
    ASSERT_TRUE(app.PlayToLot());
    auto car = app.NewCar("1009000", {OpeType::Bubble, OpeType::Water, OpeType::Rust});
    car->AllOpeList[0]->IsFinished = true;
    car->AllOpeList[2]->IsFinished = true;
    ASSERT_TRUE(app.Enter(car));
    GameRepairRoomManager* room = GameRepairRoomManager::Instance.Get();
    EXPECT_EQ(room->CurOpeIndex, 1);
    EXPECT_TRUE(RepairApp::Item(OpeType::Bubble)->Finished);
    EXPECT_TRUE(RepairApp::Item(OpeType::Water)->IsFocused());

}

// With nothing left to do the room skips the tools altogether: it is in the finish phase and has
// no current tool.
TEST(RepairRoomFlowTest, ACarWithEverythingDoneGoesFromTheStartPopupToTheEnd) {
    RepairApp app;
    ASSERT_TRUE(app.PlayToLot());
    auto finished = app.NewCar("1009000", {OpeType::Bubble});
    finished->AllOpeList[0]->IsFinished = true;
    ASSERT_TRUE(app.Enter(finished));
    EXPECT_STREQ(GameRepairRoomManager::Instance->Phase(), "finish");
    EXPECT_EQ(GameRepairRoomManager::Instance->CurOpeBase, nullptr);
}

// popularity and video are inputs; offered tells whether the button can be tapped, and skipped
// whether the operations end up finished.
struct SkipCase {
    float popularity;
    bool offered;
    engine::VideoOutcome video;
    bool skipped;
};

class RepairSkipTest : public ::testing::TestWithParam<SkipCase> {};

// A skip must save all operations and mark their list items, while a video broken off must leave
// everything as it was.
TEST_P(RepairSkipTest, AWatchedVideoFinishesEveryOperationAtOnce) {
    const SkipCase c = GetParam();
    RepairApp app;
    ASSERT_TRUE(app.PlayToLot());
    JubKeys::SetCurrency(JubKeys::PopKey, c.popularity);
    auto car = app.NewCar("1009000", {OpeType::Bubble, OpeType::Water, OpeType::Rust});
    ASSERT_TRUE(app.Enter(car));
    app.h().Advance(0.5);
    // A row without the offer ends here, as there is no button to go on with.
    ASSERT_EQ(app.ui().IsTappable("SkipRvBtn"), c.offered) << app.ui().last();
    if (!c.offered) return;
    // Listens for the event of a finished tool. A skip removes the tool without raising it, so the
    // count has to stay at 0 in both outcomes.
    int finishedEvents = 0;
    JubEvents::OpeToolFinishedAc.Add(&finishedEvents, [&finishedEvents](auto, auto) { ++finishedEvents; });
    engine::PublisherSdk::Get().settings.videoOutcome = c.video;
    // The reference follows the running tool: it turns empty when the skip destroys the tool and
    // stays set when the video was not watched to the end.
    engine::Ref<ComOpeBase> tool(GameRepairRoomManager::Instance->CurOpeBase.Get());
    ASSERT_TRUE(app.ui().Tap("SkipRvBtn")) << app.ui().last();
    app.h().Advance(2.0);
    JubEvents::OpeToolFinishedAc.Remove(&finishedEvents);
    EXPECT_EQ(finishedEvents, 0) << "the tool goes without its events";
    const auto stored = StoredFinished(app, *car);
    for (bool f : stored) EXPECT_EQ(f, c.skipped);
    for (const auto& ope : car->AllOpeList) EXPECT_EQ(RepairApp::Item(ope->Type)->Finished, c.skipped);
    EXPECT_EQ(static_cast<bool>(tool), !c.skipped);
    if (c.skipped) {
        EXPECT_STREQ(GameRepairRoomManager::Instance->Phase(), "finish");
    }
}

// No popularity gives no offer. With 100000 the button is there, and only the video's outcome
// separates the last two rows.
INSTANTIATE_TEST_SUITE_P(Levels, RepairSkipTest,
                         ::testing::Values(SkipCase{0, false, engine::VideoOutcome::Watched, false},
                                           SkipCase{100000, true, engine::VideoOutcome::Watched, true},
                                           SkipCase{100000, true, engine::VideoOutcome::Skipped, false}));

// pose is the index of the engine-bay view in the room's list of start poses; it depends on the
// car.
struct BayCase {
    const char* type;
    size_t pose;
};

class EngineBayHandOverTest : public ::testing::TestWithParam<BayCase> {};

// Two operations in the engine bay follow each other after one outside it. The hood must open for
// the first, stay open across the change and close only after the second.
TEST_P(EngineBayHandOverTest, TheHoodOpensOnceAndClosesAfterTheLastBayOperation) {
    const BayCase c = GetParam();
    RepairApp app;
    ASSERT_TRUE(app.PlayToLot());
    auto car = app.NewCar(c.type, {OpeType::Bubble, OpeType::GlassWater, OpeType::ChangeOilChip});
    ASSERT_TRUE(app.Enter(car));
    EXPECT_FALSE(HoodOpen());
    ASSERT_TRUE(TapFinish(app));
    // The first bay tool flies to the bay pose and opens the hood before its close-up.
    ASSERT_TRUE(app.h().StepUntil([c] { return glm::length(CamPos() - PosePos(c.pose)) < 1e-3f; }, 10.0));
    // Reaching step 0 means that the flight and the opening are over, so the hood can be checked
    // before the tool is played.
    ASSERT_TRUE(tool_play::WaitStep<ComOpeBaseGlassWater>(app, 0));
    EXPECT_TRUE(HoodOpen());
    tool_play::Hold(app, 1.3f);
    // The second starts with camera and hood as the first left them: no flight back to the bay pose.
    bool closed = false, atBay = false;
    // Both flags are latched frame by frame until the second tool reaches step 0. A hood that
    // closed and opened again, or a short stop at the bay pose, would go unnoticed if only the end
    // state were compared.
    ASSERT_TRUE(app.h().StepUntil(
        [&] {
            closed = closed || !HoodOpen();
            atBay = atBay || glm::length(CamPos() - PosePos(c.pose)) < 1e-3f;
            return tool_play::Current<ComOpeBaseChangeOilChip>() &&
                   tool_play::Current<ComOpeBaseChangeOilChip>()->CurStep == 0;
        },
        15.0));
    EXPECT_FALSE(closed);
    EXPECT_FALSE(atBay);
    // The tool is turned one way, has to arrive at step 2, and is then turned the other way to
    // complete it.
    ASSERT_TRUE(tool_play::Circle(app, 3.0f, 1.0f));
    ASSERT_TRUE(tool_play::WaitStep<ComOpeBaseChangeOilChip>(app, 2));
    ASSERT_TRUE(tool_play::Circle(app, 3.0f, -1.0f));
    ASSERT_TRUE(app.h().StepUntil([] { return std::string(GameRepairRoomManager::Instance->Phase()) == "finish"; }, 10.0));
    // The finish phase is waited for first, as the hood is closed only once the last bay operation
    // is over.
    EXPECT_FALSE(HoodOpen());
}

// The two cars use different bay poses, which shows that the pose is chosen per car and not fixed.
INSTANTIATE_TEST_SUITE_P(Cars, EngineBayHandOverTest,
                         ::testing::Values(BayCase{"1009000", 2}, BayCase{"1022000", 1}));

// The tutorial step would normally put the player on the first owned car. With none owned, the car
// already set must stay the current one, down to the same object, and the room must be playable.
TEST(RepairRoomFlowTest, ATutorialRepairWithoutOwnedCarsKeepsTheGivenCar) {
    RepairApp app;
    ASSERT_TRUE(app.PlayToLot());
    auto car = app.NewCar("1009000", {OpeType::Bubble});
    GameData::Instance().SaveData->AllCarDic.clear();
    GameData::CurFtueStep.Set(GameRepairRoomManager::CheckFtueStep2);
    ASSERT_TRUE(app.Enter(car));
    EXPECT_EQ(GameData::CurCar, car);
    EXPECT_TRUE(app.ui_tappable());
}

// Two kinds of missing template have different results: a missing tool costs one operation, a
// missing car model ends the visit.
TEST(RepairRoomFlowTest, AVisitWithoutItsTemplatesMovesOnOrLeaves) {
    RepairApp app;
    ASSERT_TRUE(app.PlayToLot());
    // An operation without a tool is passed over.
    engine::Resources::Unregister("_OpeTool/Ope_Tool_Water");
    auto car = app.NewCar("1009000", {OpeType::Water, OpeType::SheetMetal});
    ASSERT_TRUE(app.Enter(car));
    EXPECT_TRUE(app.h().StepUntil([] { return RepairApp::Item(OpeType::SheetMetal)->IsFocused(); }, 5.0));
    // The log is matched by its text, so rewording that message in the game also means changing it
    // here; the same goes for the model message below.
    EXPECT_TRUE(app.h().log().Contains("跳过没有工具的整备项"));
    // Puts back the template removed above before the test goes on.
    ComOpeBaseWater::RegisterTemplate();

    // A car without a model goes back to the lot.
    auto ghost = app.NewCar("1009000", {OpeType::Bubble});
    // The car is created with a valid type and renamed afterwards, so only the loading of its
    // model fails.
    ghost->Type = "no-such-car";
    GameManager::EnterScene(SceneId::CarsSell);
    // The first room must be gone before the second visit begins, or the wait below could see the
    // old one.
    ASSERT_TRUE(app.h().StepUntil([] { return !GameManager::InLoading && !GameRepairRoomManager::Instance; }, 20.0));
    // The visit is started directly instead of through Enter, because no repair will get going;
    // the expected end is the lot with the room unloaded.
    GameData::CurCar = ghost;
    GameManager::EnterScene(SceneId::Repair);
    EXPECT_TRUE(app.h().StepUntil([] { return SceneLoaded(SceneId::CarsSell) && !SceneLoaded(SceneId::Repair) && !GameManager::InLoading; }, 20.0));
    EXPECT_TRUE(app.h().log().Contains("车模型预设不存在"));
}

// A full second passes after the key, long enough for a scene change to begin, and the room must
// still be loaded and its tool tappable.
TEST(RepairRoomFlowTest, TheBackKeyDoesNothingInTheRoom) {
    RepairApp app;
    ASSERT_TRUE(app.PlayToLot());
    auto car = app.NewCar("1009000", {OpeType::Bubble});
    ASSERT_TRUE(app.Enter(car));
    app.ui().Back();
    app.h().Advance(1.0);
    EXPECT_TRUE(SceneLoaded(SceneId::Repair));
    EXPECT_TRUE(app.ui_tappable());
}

}  // namespace
