// Show ports and the earnings ticker.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/showroom/GameCarsPortManager.h"
#include "game/showroom/GameRefitEarningsControl.h"
#include "tests/game/showroom/ShowroomTestSupport.h"

namespace {

using showroom_test::AddCar;

// Puts the car on port 0 as the showroom does.
void Display(const std::shared_ptr<CarData>& car) {
    // A reference to the map's own entry, so the setters below change the port the ticker reads.
    // The three values together make a port that holds a car: state 1, an empty running minute and
    // the car's serial number as text.
    auto& port = GameCarsPortManager::AllCarRefitPortDic()[0];
    port->SetState(1);
    port->SetEarningTimer(0);
    port->SetCarKey(std::to_string(car->BuyCarNum));
}

struct EarnCase {
    const char* name;
    // The car has been refitted; without this the minute still runs but pays nothing.
    bool refit;
    // Set on the car as IsEarnRV, which raises the pay by 1.3: 70 becomes 91.
    bool video;
    // Seconds already gone of the running minute when the ticker starts.
    float startTimer;
    double seconds;
    float earned;
};

TEST(ShowPorts, EarningsAccrueEveryFullMinuteOfARefittedCar) {
    // The shipped car type 1008000 earns 70 a minute.
    const EarnCase cases[] = {
        {"refitted, a minute", true, false, 58.0f, 2.5, 70.0f},
        {"after the video", true, true, 55.0f, 5.5, 91.0f},
        {"not refitted: the timer cycles, nothing earned", false, false, 50.0f, 12.0, 0.0f},
        {"not yet a minute", true, false, 50.0f, 9.0, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        showroom_test::StateOnly app;
        auto car = AddCar({.refit = c.refit});
        car->IsEarnRV = c.video;
        Display(car);
        // Replaces the 0 that Display has just written, so it has to come after it. Starting late
        // keeps the run short: 58 + 2.5 = 60.5 fills one minute and pays 70, while 50 + 9 = 59
        // stops short and pays nothing.
        GameCarsPortManager::AllCarRefitPortDic()[0]->SetEarningTimer(c.startTimer);
        engine::GameObject::Create("Ticker")->AddComponent<GameRefitEarningsControl>();
        app.harness().Advance(c.seconds);
        const auto& port = GameCarsPortManager::AllCarRefitPortDic()[0];
        EXPECT_NEAR(port->EarningsPrice(), c.earned, 0.01f);
        // The timer wraps when the minute is full, paid or not: the car that is not refitted
        // reaches 50 + 12 = 62 and has to read about 2.
        EXPECT_LT(port->EarningTimer(), 60.0f);
    }
}

TEST(ShowPorts, OneTickerPaysAndValuesSurviveARestart) {
    showroom_test::StateOnly app;
    Display(AddCar({.refit = true}));
    engine::GameObject::Create("Ticker")->AddComponent<GameRefitEarningsControl>();
    engine::GameObject::Create("Second")->AddComponent<GameRefitEarningsControl>();
    GameCarsPortManager::AllCarRefitPortDic()[0]->SetEarningTimer(40.0f);
    app.harness().Advance(5.0);
    // Collecting leaves the running minute.
    GameCarsPortManager::AllCarRefitPortDic()[0]->SetEarningsPrice(0);
    // 40 + 5 + 15.5 = 60.5, so the minute fills once, after the collection. Had collecting reset
    // the timer, only 15.5 s would have run and the price would still be 0.
    app.harness().Advance(15.5);
    EXPECT_NEAR(GameCarsPortManager::AllCarRefitPortDic()[0]->EarningsPrice(), 70.0f, 0.01f) << "no double pay";
    // Taken by value before the restart, to compare with what the saved state gives back.
    const float timer = GameCarsPortManager::AllCarRefitPortDic()[0]->EarningTimer();

    app.harness().Restart();
    GameData::Instance().InitGame();
    const auto& port = GameCarsPortManager::AllCarRefitPortDic()[0];
    EXPECT_NEAR(port->EarningsPrice(), 70.0f, 0.01f);
    EXPECT_NEAR(port->EarningTimer(), timer, 0.05f);
    EXPECT_EQ(port->State(), 1);
    EXPECT_EQ(GameCarsPortManager::AllCarRefitPortDic()[1]->State(), -1) << "only row 1 starts open";
}

}  // namespace
