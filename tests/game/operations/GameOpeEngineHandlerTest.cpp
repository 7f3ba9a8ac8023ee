// The engine bay copies its anchors when it starts and shows itself repaired on request.

#include <gtest/gtest.h>

#include "game/operations/GameOpeEngineHandler.h"
#include "tests/game/repair/CarTestSupport.h"

namespace {

TEST(GameOpeEngineHandlerTest, StartsWithItsAnchorsAndLooksRepairedWhenForced) {
    car_test::CarApp app;
    GameCarHandler* car = app.SpawnBuilt("1012000", {});
    car->InitEngine();
    // The anchors are filled in when the handler starts, so a step must pass between InitEngine
    // and the checks.
    app.harness().Step();
    GameOpeEngineHandler* e = car->EngineHandler.Get();
    ASSERT_NE(e, nullptr);
    for (const auto* anchor : {&e->GlassWaterPos, &e->AntiFreezePos, &e->ElectricClip_1, &e->ElectricClip_2})
        ASSERT_TRUE(*anchor);
    EXPECT_EQ(e->GlassWaterPos->name(), "GlassWaterPos");
    EXPECT_TRUE(e->GlassWaterPos->IsChildOf(e->transform()));
    for (const auto& oil : e->OilChipModels)
        EXPECT_FLOAT_EQ(oil->localPosition().y, GameOpeEngineHandler::OilChipHeight);
    EXPECT_TRUE(e->EngineRoot->GetChild(0)->Find("Oil_Cover_Cap"));

    // The filters are set up and two covers turned by 85 degrees first, so the zero angles found
    // later can only come from ForceSetAsGood.
    e->InitAirFliter(true);
    e->InitOilFliter(true);
    e->GlassWaterCover->SetLocalEulerAngles({-85, 0, 0});
    e->AirChipCover->SetLocalEulerAngles({0, 0, -85});
    // Index 0 is the model shown before the repair. ForceSetAsGood must swap the pair, hiding
    // index 0 and showing index 1.
    EXPECT_TRUE(e->AirChipModels[0]->gameObject()->activeSelf());
    e->ForceSetAsGood();
    EXPECT_FALSE(e->AntiFreezeCover->gameObject()->activeSelf());
    EXPECT_EQ(e->GlassWaterCover->localEulerAngles(), glm::vec3(0.0f));
    EXPECT_EQ(e->AirChipCover->localEulerAngles(), glm::vec3(0.0f));
    EXPECT_FALSE(e->AirChipModels[0]->gameObject()->activeSelf());
    EXPECT_TRUE(e->AirChipModels[1]->gameObject()->activeSelf());
    EXPECT_FALSE(e->OilChipModels[0]->gameObject()->activeSelf());
    // The second oil model must stand exactly at this seat, in all three axes, not merely at the
    // OilChipHeight checked above.
    EXPECT_EQ(e->OilChipModels[1]->localPosition(), glm::vec3(-0.359f, 0.1429f, 0.1838f));
}

}  // namespace
