#pragma once
// The whole game on the shipped data, played to the lot past the tutorial, for the progression screens.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Runtime.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/UiQuery.h"
#include "game/frame/GameLoadingPopup.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameScenes.h"
#include "game/frame/framework/JubKeys.h"
#include "game/state/GameData.h"

namespace progression_test {

inline engine::RuntimeOptions Desktop() {
    engine::RuntimeOptions o;
    o.device.platform = engine::Platform::Editor;
    return o;
}

class ProgressionGame : public ::testing::Test {
protected:
    explicit ProgressionGame(engine::RuntimeOptions options = Desktop())
        : h_(options, [](engine::Runtime& rt) { GameScenes::Boot(rt); }), ui_(h_) {}

    // From start-up to the lot past the tutorial, the clock at noon of a fixed day.
    // `claimedToday`: today's login reward taken, so the calendar does not open over the lot.
    void PlayToLot(int step = 99999, bool claimedToday = true) {
        h_.SetClock(Noon());
        ASSERT_TRUE(h_.StepUntil([this] { return ui_.IsTappable(GameLoadingPopup::StartBtn); }, 20.0));
        GameData::CurFtueStep.Set(step);
        if (claimedToday) GameData::Instance().SetDailyLoginTime(engine::Clock::Today());
        ASSERT_TRUE(ui_.Tap(GameLoadingPopup::StartBtn)) << ui_.last();
        ASSERT_TRUE(h_.StepUntil([] { return !GameManager::InLoading; }, 10.0));
        h_.Step(2);
    }
    static engine::DateTime Noon() { return engine::DateTime(2026, 3, 10, 12, 0, 0); }
    static float Gold() { return JubKeys::GetCurrency(JubKeys::GoldKey); }
    static float Gem() { return JubKeys::GetCurrency(JubKeys::GemKey); }
    static float Pop() { return JubKeys::GetCurrency(JubKeys::PopKey); }
    bool TextShown(const std::string& text) {
        for (const auto& t : engine::UiQuery::VisibleTexts())
            if (t.text == text) return true;
        return false;
    }

    engine::testing::Harness h_;
    engine::testing::UiDriver ui_;
};

}  // namespace progression_test
