// The car model on a show port: it outlives nothing it should not, slides the way the player stepped,
// and turns under the player's drag until the next switch snaps the view back.

#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gestures/PitchYawOrbit.h"
#include "game/repair/GameCarHandler.h"
#include "tests/game/showroom/ShowroomTestSupport.h"

namespace {

using showroom_test::AddCar;
using showroom_test::GameApp;

// Puts a refitted five-star car on show port `index`, as the car list does.
std::shared_ptr<CarData> ShowCarOn(int index) {
    // The spec's default grade is five stars, the grade the car list accepts.
    auto car = AddCar({.refit = true});
    // Gives the car its parts and colour; false leaves out the random repair work.
    car->Init(false);
    // Writes the port's record without making a model. The showroom builds the model on entry, so
    // the tests call this before EnterShowroom.
    auto& port = *GameCarsPortManager::AllCarRefitPortDic()[index];
    port.SetState(1);
    port.SetCarKey(std::to_string(car->BuyCarNum));
    car->IsShow = true;
    return car;
}

TEST(ShowroomModel, ACarModelOnDisplaySurvivesLeavingTheShowroom) {
    GameApp app;
    ASSERT_TRUE(app.Start());
    auto car = AddCar({.refit = true});
    car->Init(false);
    ASSERT_TRUE(app.EnterShowroom());
    GameCarsPortManager::Instance->CreateCar(car);
    app.h().Advance(3.0);
    ASSERT_TRUE(GameCarsPortManager::Instance->CarItem);
    // A Ref reads as false once its object is destroyed, which lets the test ask about the model
    // after the scene has gone. A plain pointer would dangle.
    engine::Ref<engine::GameObject> model = GameCarsPortManager::Instance->CarItem;
    ASSERT_TRUE(model->GetComponentInChildren<GameCarHandler>(true));
    ASSERT_TRUE(app.ui().Tap("BackBtn")) << app.ui().last();
    ASSERT_TRUE(app.h().StepUntil([] { return !GameManager::InLoading && GameManager::CurSceneIndex == 4; }, 10));
    app.h().Advance(1.0);
    EXPECT_FALSE(model) << "the model goes with the showroom";

    ASSERT_TRUE(app.EnterShowroom());
    // The port's record outlives the scene, so a new model can be built from it on entry.
    EXPECT_TRUE(GameCarsPortManager::Instance->CarItem) << "and comes back on re-entry";
}

// One step direction and the two ends of its slide. The signs are opposite, so both models travel
// the same way: after LeftBtn the old one goes from 0 to 5 while the new one comes from -5 to 0.
struct Slide {
    const char* button;
    float outX;  // where the leaving model slides to
    float inX;   // where the coming model starts
};

TEST(ShowroomModel, ModelsSlideOutAndInTheWayThePlayerStepped) {
    for (const Slide& c : {Slide{"LeftBtn", 5.0f, -5.0f}, Slide{"RightBtn", -5.0f, 5.0f}}) {
        SCOPED_TRACE(c.button);
        GameApp app;
        ASSERT_TRUE(app.Start());
        auto& ports = GameCarsPortManager::AllCarRefitPortDic();
        while (ports.size() > 2) ports.erase(std::prev(ports.end()));
        // Two ports are enough: from port 0 a step either way arrives at port 1, so both
        // directions have a car to show.
        ShowCarOn(0);
        ShowCarOn(1);
        ASSERT_TRUE(app.EnterShowroom());
        ASSERT_TRUE(app.h().StepUntil([] { return GameCarsPortManager::Instance->CarItem.Get() != nullptr; }, 5));
        engine::Ref<engine::GameObject> leaving = GameCarsPortManager::Instance->CarItem;

        ASSERT_TRUE(app.ui().Tap(c.button)) << app.ui().last();
        float lastOutX = 0.0f;
        std::optional<float> firstInX;
        // Looks at each frame, because both ends of the slide are brief. It stops at the first
        // sight of the placed new model, before that has moved, and gives up after 120 frames.
        for (int frame = 0; frame < 120 && !firstInX; ++frame) {
            app.h().Step();
            // Overwritten while the old model lives, so what remains is its position in the last
            // frame before it was destroyed.
            if (leaving) lastOutX = leaving->transform()->localPosition().x;
            engine::GameObject* coming = GameCarsPortManager::Instance->CarItem.Get();
            // CarItem may still be the old model or empty for some frames. A new one counts once
            // it stands at height 0; until then its x is not read.
            if (coming && coming != leaving.Get() && coming->transform()->localPosition().y == 0.0f)
                firstInX = coming->transform()->localPosition().x;
        }
        // The tolerance is wide because the last sample falls a little before the end of the
        // slide.
        EXPECT_NEAR(lastOutX, c.outX, 0.5f) << "last seen just before its scale reached 0";
        EXPECT_FALSE(leaving) << "the old model is gone once slid out";
        ASSERT_TRUE(firstInX);
        EXPECT_FLOAT_EQ(*firstInX, c.inX);
        app.h().Advance(1.0);
        // A second later the new model rests in the middle at full size.
        EXPECT_FLOAT_EQ(GameCarsPortManager::Instance->CarItem->transform()->localPosition().x, 0.0f);
        EXPECT_FLOAT_EQ(GameCarsPortManager::Instance->CarItem->transform()->localScale().x, 1.0f);
    }
}

TEST(ShowroomModel, ASinglePortSlidesItsOwnCarOutAndInAgain) {
    GameApp app;
    ASSERT_TRUE(app.Start());
    auto& ports = GameCarsPortManager::AllCarRefitPortDic();
    while (ports.size() > 1) ports.erase(std::prev(ports.end()));
    auto car = ShowCarOn(0);
    ASSERT_TRUE(app.EnterShowroom());
    engine::Ref<engine::GameObject> first = GameCarsPortManager::Instance->CarItem;
    ASSERT_TRUE(first);
    ASSERT_TRUE(app.ui().Tap("RightBtn")) << app.ui().last();
    app.h().Advance(1.5);
    // The step leads back to the same port, yet the model is not kept: the first is destroyed and
    // a second one is made.
    EXPECT_FALSE(first);
    auto* again = GameCarsPortManager::Instance->CarItem.Get();
    ASSERT_NE(again, nullptr);
    // The new model carries the same car record, by pointer, not a copy.
    EXPECT_EQ(again->GetComponentInChildren<GameCarHandler>(true)->SelfData, car);
}

TEST(ShowroomModel, DraggingTurnsTheViewAndTheNextSwitchSnapsItBack) {
    GameApp app;
    ASSERT_TRUE(app.Start());
    ShowCarOn(0);
    ASSERT_TRUE(app.EnterShowroom());
    engine::PitchYawOrbit* orbit = GameCarsPortManager::Instance->leanPitchYaw.Get();
    ASSERT_NE(orbit, nullptr);
    const float yaw = orbit->yaw;
    const float pitch = orbit->pitch;
    ASSERT_TRUE(app.ui().DragFrom("OpePanel", {200.0f, -60.0f}, 0.3f)) << app.ui().last();
    // Yaw follows the horizontal drag: 200 units times the orbit's sensitivity, within one degree.
    // Pitch is merely required to have changed.
    EXPECT_NEAR(orbit->yaw - yaw, 200.0f * orbit->yawSensitivity, 1.0f);
    EXPECT_NE(orbit->pitch, pitch);

    ASSERT_TRUE(app.ui().Tap("RightBtn")) << app.ui().last();
    app.h().Advance(1.5);
    // Compares modulo a full turn, since the view may come to rest at 0 or at a multiple of 360,
    // which look the same.
    EXPECT_EQ(std::fmod(orbit->yaw, 360.0f), 0.0f);
    EXPECT_EQ(std::fmod(orbit->pitch, 360.0f), 0.0f);
}

}  // namespace
