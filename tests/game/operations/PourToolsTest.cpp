// The pouring tools played as a player: circles round the cap's ring and holds on the touch surface.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/UiQuery.h"
#include "game/operations/ComOpeBaseAddOil.h"
#include "game/operations/ComOpeBaseGlassWater.h"
#include "tests/game/repair/RepairRoomTestSupport.h"

namespace {

using repair_test::RepairApp;

ComOpeBasePour* Pour() {
    auto* room = GameRepairRoomManager::Instance.Get();
    return room ? dynamic_cast<ComOpeBasePour*>(room->CurOpeBase.Get()) : nullptr;
}

bool WaitStep(RepairApp& app, int step, double seconds = 15.0) {
    return app.h().StepUntil([step] { return Pour() && Pour()->CurStep == step; }, seconds);
}

// Circles the finger round the ring: 5 degrees a frame.
void Circle(RepairApp& app, float turns, float sense) {
    const auto centre = engine::UiQuery::ScreenCenter(engine::UiQuery::Find("CoverProgressBar"));
    ASSERT_TRUE(centre.has_value());
    std::vector<glm::vec2> path;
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
    app.Enter(app.NewCar("1009000", {OpeType::AddOil}));
    ASSERT_TRUE(WaitStep(app, 0));
    auto* oil = dynamic_cast<ComOpeBaseAddOil*>(Pour());
    ASSERT_NE(oil, nullptr);
    Circle(app, 1.0f, -1.0f);
    EXPECT_EQ(oil->DragRotateAngle, 0.0f) << "clockwise turns nothing while unscrewing";
    Circle(app, 1.0f, 1.0f);
    EXPECT_NEAR(oil->TurnsDone(), 1.0f, 0.05f);
    Circle(app, 2.1f, 1.0f);
    EXPECT_EQ(oil->CurStep, 1);
    ASSERT_TRUE(WaitStep(app, 2));
}

struct HoldCase {
    float seconds;
    int step;  // 1 the fill rests in the band, 10 an overflow being reset
};

class GlassWaterHoldTest : public ::testing::TestWithParam<HoldCase> {};

TEST_P(GlassWaterHoldTest, AHoldEndsInTheBandOrOverflows) {
    RepairApp app;
    ASSERT_TRUE(app.PlayToLot());
    app.Enter(app.NewCar("1009000", {OpeType::GlassWater}));
    ASSERT_TRUE(WaitStep(app, 0));
    app.ui().Hold({400, 400}, GetParam().seconds);
    ASSERT_TRUE(app.h().StepUntil([] { return Pour()->CurStep != 0; }, 3.0));
    EXPECT_EQ(Pour()->CurStep, GetParam().step);
    if (GetParam().step == 10) {
        // The reset empties the gauge and the next pour can succeed.
        ASSERT_TRUE(WaitStep(app, 0, 3.0));
        EXPECT_EQ(Pour()->LevelUnits(), 0.0f);
        app.ui().Hold({400, 400}, 1.3f);
        EXPECT_TRUE(app.h().StepUntil([] { return !Pour() || Pour()->CurStep == 1; }, 3.0));
    }
}

INSTANTIATE_TEST_SUITE_P(Holds, GlassWaterHoldTest,
                         ::testing::Values(HoldCase{1.2f, 1}, HoldCase{1.5f, 1}, HoldCase{2.2f, 10}));

}  // namespace
