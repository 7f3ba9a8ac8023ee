// The pouring tools played as a player: circles round the cap's ring and holds on the touch surface.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiQuery.h"
#include "game/repair/GameCarHandler.h"
#include "game/operations/ComOpeBaseAddOil.h"
#include "game/operations/ComOpeBaseGlassWater.h"
#include "tests/game/repair/RepairRoomTestSupport.h"

namespace {

using repair_test::RepairApp;

// Looks the running tool up afresh on each call. The result is null when there is no room, or when
// the current tool is not a pouring one, so polling callers test it before reading a step.
ComOpeBasePour* Pour() {
    auto* room = GameRepairRoomManager::Instance.Get();
    return room ? dynamic_cast<ComOpeBasePour*>(room->CurOpeBase.Get()) : nullptr;
}

// Returns false when the time runs out before the step is seen, so callers assert on it rather
// than read a tool that may be in another step.
bool WaitStep(RepairApp& app, int step, double seconds = 15.0) {
    return app.h().StepUntil([step] { return Pour() && Pour()->CurStep == step; }, seconds);
}

// Circles the finger round the ring: 5 degrees a frame.
void Circle(RepairApp& app, float turns, float sense) {
    const auto centre = engine::UiQuery::ScreenCenter(engine::UiQuery::Find("CoverProgressBar"));
    // A failed assertion leaves only this helper. The calling test runs on, with no drag made.
    ASSERT_TRUE(centre.has_value());
    std::vector<glm::vec2> path;
    // One turn is 72 steps of 5 degrees, and one more step gives a margin. For 1 turn that is 73
    // steps, or 365 degrees; for 2.1 turns, 151.2 rounds up to 152 and makes 153 steps, or 765
    // degrees.
    const int steps = static_cast<int>(std::ceil(turns * 72.0f)) + 1;
    for (int i = 0; i <= steps; ++i) {
        const float a = glm::radians(sense * 5.0f * static_cast<float>(i));
        path.push_back(*centre + 150.0f * glm::vec2(std::cos(a), std::sin(a)));
    }
    app.ui().Drag(path, static_cast<float>(steps) / 60.0f);
}

TEST(PourToolsTest, ACapTurnsOnlyCounterClockwiseAndThreeTurnsUnscrewIt) {
    RepairApp app;
    ASSERT_TRUE(app.PlayToLot());
    app.EnterOnly(app.NewCar("1009000", {OpeType::AddOil}));
    ASSERT_TRUE(WaitStep(app, 0));
    auto* oil = dynamic_cast<ComOpeBaseAddOil*>(Pour());
    ASSERT_NE(oil, nullptr);
    // The refused direction comes first, while the angle is still zero, so any movement it caused
    // would show as a non-zero value.
    Circle(app, 1.0f, -1.0f);
    EXPECT_EQ(oil->DragRotateAngle, 0.0f) << "clockwise turns nothing while unscrewing";
    Circle(app, 1.0f, 1.0f);
    EXPECT_NEAR(oil->TurnsDone(), 1.0f, 0.05f);
    // The two counter-clockwise drags add up to 365 + 765 = 1130 degrees, a little past the 1080
    // that three turns need.
    Circle(app, 2.1f, 1.0f);
    EXPECT_EQ(oil->CurStep, 1);
    ASSERT_TRUE(WaitStep(app, 2));
}

// One hold on the touch surface and the step the tool must reach once the level has been judged.
struct HoldCase {
    float seconds;
    int step;  // 1 the fill rests in the band, 10 an overflow being reset
};

class GlassWaterHoldTest : public ::testing::TestWithParam<HoldCase> {};

TEST_P(GlassWaterHoldTest, AHoldEndsInTheBandOrOverflows) {
    RepairApp app;
    ASSERT_TRUE(app.PlayToLot());
    app.EnterOnly(app.NewCar("1009000", {OpeType::GlassWater}));
    ASSERT_TRUE(WaitStep(app, 0));
    app.ui().Hold({400, 400}, GetParam().seconds);
    // The step is polled instead of read right after the lift, because the fluid flows on for a
    // moment and the level is judged later.
    ASSERT_TRUE(app.h().StepUntil([] { return Pour()->CurStep != 0; }, 3.0));
    EXPECT_EQ(Pour()->CurStep, GetParam().step);
    if (GetParam().step == 10) {
        // The reset empties the gauge and the next pour can succeed.
        ASSERT_TRUE(WaitStep(app, 0, 3.0));
        EXPECT_EQ(Pour()->LevelUnits(), 0.0f);
        // 1.3 seconds lies between the 1.2 and 1.5 second holds that end in the band.
        app.ui().Hold({400, 400}, 1.3f);
        // A missing pouring tool counts as success too, since the tool may already have finished
        // and gone when the condition is next checked.
        EXPECT_TRUE(app.h().StepUntil([] { return !Pour() || Pour()->CurStep == 1; }, 3.0));
    }
}

TEST(PourToolsTest, TheBandsEdgesAndTheFullGaugeAreJudgedAsTheyShould) {
    RepairApp app;
    ASSERT_TRUE(app.PlayToLot());
    app.EnterOnly(app.NewCar("1009000", {OpeType::GlassWater}));
    ASSERT_TRUE(WaitStep(app, 0));
    ComOpeBasePour* pour = Pour();
    // A level resting exactly on the band's lower edge needs more; on its upper edge it has overflowed.
    pour->MoveLine->SetLocalPosition({375, 0, 0});
    app.h().Step(2);
    EXPECT_EQ(pour->CurStep, 0);
    pour->MoveLine->SetLocalPosition({525, 0, 0});
    app.h().Step(2);
    // Together with the check at 375 this makes both edges exclusive: only a level above 375 and
    // below 525 can rest in the band.
    EXPECT_EQ(pour->CurStep, 10);
    ASSERT_TRUE(WaitStep(app, 0, 3.0));
    // The full gauge fails at once, with the finger still down.
    engine::Input::Press(0, {400, 400});
    EXPECT_TRUE(app.h().StepUntil([pour] { return pour->CurStep == 10; }, 4.0));
    // The press is still enabled, so it was the full gauge that failed the pour and not a lifted
    // finger.
    EXPECT_TRUE(pour->EnablePress);
    engine::Input::Release(0, {400, 400});
    app.h().Step();
}

TEST(PourToolsTest, ASecondTouchDuringTheWasherFluidsAfterFlowKeepsTheLevelRising) {
    RepairApp app;
    ASSERT_TRUE(app.PlayToLot());
    app.EnterOnly(app.NewCar("1009000", {OpeType::GlassWater}));
    ASSERT_TRUE(WaitStep(app, 0));
    ComOpeBasePour* pour = Pour();
    app.ui().Hold({400, 400}, 0.7f);
    const float lifted = pour->LevelUnits();
    app.h().Advance(0.1);
    app.ui().Hold({400, 400}, 0.2f);
    EXPECT_GT(pour->CollectPower, 0.0f) << "the reserve is kept";
    // The level should rise at 300 units a second through the 0.1 s without a touch and the 0.2 s
    // hold, with 0.02 s of slack: 96 units, give or take 25. A pause during the untouched 0.1 s
    // would lose about 30 units and leave 66, below the accepted 71.
    EXPECT_NEAR(pour->LevelUnits() - lifted, 300.0f * 0.32f, 25.0f) << "no pause in the rise";
}

TEST(PourToolsTest, ARearEngineCarPoursFromBayPoseOneWithTheCloseUpTurnedRound) {
    RepairApp app;
    ASSERT_TRUE(app.PlayToLot());
    app.EnterOnly(app.NewCar("1022000", {OpeType::AddOil}));
    // Latched while polling, because the camera only passes the bay pose on its way to the
    // close-up and is no longer there when step 0 begins.
    bool atRearBay = false;
    ASSERT_TRUE(app.h().StepUntil(
        [&] {
            auto* room = GameRepairRoomManager::Instance.Get();
            if (room && room->MainCam && room->StartCamList.size() > 1)
                atRearBay = atRearBay || glm::length(room->MainCam->transform()->localPosition() -
                                                     room->StartCamList[1]->localPosition()) < 1e-3f;
            return Pour() && Pour()->CurStep == 0;
        },
        25.0));
    EXPECT_TRUE(atRearBay);
    ComOpeBasePour* oil = Pour();
    // The close-up looks at the cap from behind the car: its camera sits on the other side.
    const glm::vec3 toCamera = oil->CameraExTrans->position() - oil->OilExTrans->position();
    const glm::vec3 front = oil->CurCarHandler->CarModelRoot->TransformDirection({0, 0, 1});
    // A negative dot product means more than 90 degrees between the car's forward direction and
    // the line from cap to camera.
    EXPECT_LT(glm::dot(toCamera, front), 0.0f);
}

// The durations bracket the upper limit: 1.5 seconds must still rest in the band and 1.9 must
// overflow.
INSTANTIATE_TEST_SUITE_P(Holds, GlassWaterHoldTest,
                         ::testing::Values(HoldCase{1.2f, 1}, HoldCase{1.5f, 1}, HoldCase{1.9f, 10}, HoldCase{2.2f, 10}));

}  // namespace
