#pragma once
// The whole game on the shipped data, played to the lot past the tutorial, with the phone at hand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/UiQuery.h"
#include "game/frame/GameLoadingPopup.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameScenes.h"
#include "game/messages/ComDialogMessageItem.h"
#include "game/messages/ComDialogPopup.h"
#include "game/messages/MessageItem.h"
#include "game/state/GameData.h"

namespace messages_test {

inline engine::RuntimeOptions Android() {
    engine::RuntimeOptions o;
    o.device.platform = engine::Platform::Android;
    return o;
}

class PhoneGame : public ::testing::Test {
protected:
    PhoneGame() : h_(Android(), [](engine::Runtime& rt) { GameScenes::Boot(rt); }), ui_(h_) {}

    // From start-up to the lot at a tutorial step (past the tutorial by default).
    void PlayToLot(int step = 99999) {
        ASSERT_TRUE(h_.StepUntil([this] { return ui_.IsTappable(GameLoadingPopup::StartBtn); }, 20.0));
        GameData::CurFtueStep.Set(step);
        // The main controller's refill timer would fill an empty phone at once; tests start it themselves.
        ComDialogPopup::SetRefreshTime(engine::Clock::Now().AddDays(1));
        // Today's login reward taken, so the calendar does not open over the lot.
        GameData::Instance().SetDailyLoginTime(engine::Clock::Today());
        ASSERT_TRUE(ui_.Tap(GameLoadingPopup::StartBtn)) << ui_.last();
        ASSERT_TRUE(h_.StepUntil([] { return !GameManager::InLoading; }, 10.0));
        h_.Step(2);
    }
    // Opens the phone through its button and waits for its lists.
    void OpenPhone() {
        // After a visit to another scene the main UI slides back in (0.2 s).
        h_.Advance(0.3);
        ASSERT_TRUE(ui_.Tap("MessageBtn")) << ui_.last();
        ASSERT_TRUE(h_.StepUntil([] { return ComDialogPopup::Instance && ComDialogPopup::Instance->handleBackEvent; }, 3.0));
    }
    ComDialogPopup* Phone() { return ComDialogPopup::Instance.Get(); }
    std::vector<std::shared_ptr<MessageItem>>& Messages() { return GameData::Instance().MessageItemList; }
    // The list entry of a message, or null.
    ComDialogMessageItem* EntryOf(const std::string& group) {
        if (!Phone()) return nullptr;
        for (const auto& item : Phone()->MessageItemList)
            if (item && item->SelfMessage && item->SelfMessage->DialogGroup == group) return item.Get();
        return nullptr;
    }
    bool TextShown(const std::string& text) {
        for (const auto& t : engine::UiQuery::VisibleTexts())
            if (t.text == text) return true;
        return false;
    }

    engine::testing::Harness h_;
    engine::testing::UiDriver ui_;
};

}  // namespace messages_test
