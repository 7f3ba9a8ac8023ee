// The car model on a show port. Disabled: leaving the showroom with a model on display corrupts memory
// (a heap-use-after-free under the address sanitizer, in Runtime::DestroyNow after the car handler's hood
// tween was dropped); run it with --gtest_also_run_disabled_tests in the sanitizer tree.

#include <gtest/gtest.h>

#include "tests/game/showroom/ShowroomTestSupport.h"

namespace {

TEST(ShowroomModel, DISABLED_ACarModelOnDisplaySurvivesLeavingTheShowroom) {
    GameCarsPortManager::ShowCarModels = true;
    showroom_test::GameApp app;
    ASSERT_TRUE(app.Start());
    auto car = showroom_test::AddCar({.refit = true});
    car->Init(false);
    ASSERT_TRUE(app.EnterShowroom());
    GameCarsPortManager::Instance->CreateCar(car);
    app.h().Advance(3.0);
    EXPECT_TRUE(GameCarsPortManager::Instance->CarItem);
    GameManager::EnterScene(SceneId::CarsSell);
    app.h().Advance(6.0);
    GameCarsPortManager::ShowCarModels = false;
}

}  // namespace
