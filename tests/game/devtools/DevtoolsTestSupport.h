#pragma once
// A tester's game: boots with the settings' debug switch on or off, the tutorial step and cash set, and
// drives the cheat panel as a finger and a keyboard would.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiQuery.h"
#include "game/devtools/GameStartPopup.h"
#include "game/frame/GameLoadingPopup.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameScenes.h"
#include "game/frame/GlobalSettingData.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubPopupBase.h"
#include "game/lot/GameCarsSellManager.h"
#include "game/state/GameData.h"

namespace devtools_test {

struct Tester {
    bool debug = true;
    int step = 100000;
    float gold = 0;
    std::function<void(engine::Runtime&)> before;
};

class DevtoolsFlow : public ::testing::Test {
protected:
    explicit DevtoolsFlow(Tester t = {})
        : tester_(std::move(t)),
          h_({},
             [this](engine::Runtime& rt) {
                 if (!stored_) {
                     GameData::CurFtueStep.Set(tester_.step);
                     JubKeys::SetCurrency(JubKeys::GoldKey, tester_.gold);
                     stored_ = true;
                 }
                 if (auto* settings = JubFramework::GlobalSettingData::Instance())
                     settings->isDebugMode = tester_.debug;
                 if (tester_.before) tester_.before(rt);
                 GameScenes::Boot(rt);
             }),
          ui_(h_) {}

    // Waits for the start button (past a panel opened at start), taps it and waits for the lot.
    void EnterLot() {
        ASSERT_TRUE(h_.StepUntil([this] { return ui_.IsTappable(GameLoadingPopup::StartBtn); }, 20.0));
        GameData::Instance().SetDailyLoginTime(engine::Clock::Today());
        ASSERT_TRUE(ui_.Tap(GameLoadingPopup::StartBtn)) << ui_.last();
        ASSERT_TRUE(
            h_.StepUntil([] { return !GameManager::InLoading && GameCarsSellManager::Instance; }, 10.0));
        h_.Step(2);
    }

    GameStartPopup* Panel() { return engine::FindObjectOfType<GameStartPopup>(); }

    // Opens the panel with the main UI's debug button and waits until it takes taps.
    void OpenPanel() {
        ASSERT_TRUE(ui_.Tap("DebugBtn")) << ui_.last();
        ASSERT_TRUE(WaitShown());
    }
    bool WaitShown() {
        return h_.StepUntil([this] { return Panel() && Panel()->handleBackEvent; }, 3.0);
    }

    // Fills an input field as a player typing and ending the edit.
    void Type(const std::string& field, const std::string& text) {
        auto* go = engine::UiQuery::Find(field);
        ASSERT_NE(go, nullptr) << field;
        go->GetComponent<engine::InputField>()->Submit(text);
        h_.Step(1);
    }
    void Tap(const std::string& name) {
        ASSERT_TRUE(ui_.Tap(name)) << ui_.last();
        // Past the button's cool-down, so the next tap of it counts.
        h_.Advance(0.15);
    }

    Tester tester_;
    bool stored_ = false;
    engine::testing::Harness h_;
    engine::testing::UiDriver ui_;
};

}  // namespace devtools_test
