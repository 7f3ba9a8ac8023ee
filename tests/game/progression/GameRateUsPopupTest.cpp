// The rating prompt: when it asks by itself (level 2 reached, the login calendar gone after a claim),
// never on Android and never again once rated; its stars, its buttons and the stored rating.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubEvents.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/progression/GameCurLevelUpgradePopup.h"
#include "game/progression/GameDailyReWardPopup.h"
#include "game/progression/GameRateUsPopup.h"
#include "tests/game/progression/ProgressionTestSupport.h"

namespace {

using progression_test::ProgressionGame;

// Sets the platform alone and leaves every other option at its default.
engine::RuntimeOptions On(engine::Platform platform) {
    engine::RuntimeOptions o;
    o.device.platform = platform;
    return o;
}

class RatingPrompt : public ProgressionGame {
protected:
    // TEST_F builds fixtures without arguments, so the platform has a default; the Android fixture
    // below passes its own.
    explicit RatingPrompt(engine::Platform platform = engine::Platform::Editor) : ProgressionGame(On(platform)) {}

    static GameRateUsPopup* Prompt() { return GameRateUsPopup::Instance.Get(); }
    // Returns as soon as the prompt exists. When a test expects no prompt, the full time has to
    // run out first, which is what gives a late prompt the chance to show up.
    bool PromptOpens(double seconds = 2.0) {
        return h_.StepUntil([] { return Prompt() != nullptr; }, seconds);
    }
    // The level-up for `popularity`, waited through and closed by its close button.
    void LevelUpAndClose(float popularity) {
        // Adds only the difference, so the total ends on the requested popularity whatever was
        // there before: going from 460 to 1060 adds 600.
        JubCurrencyBarControl::AddCurrency(JubKeys::PopKey, popularity - Pop());
        // The close button is tapped only once the intro is done. A failed ASSERT in here leaves
        // this helper alone; the calling test runs on and fails at its own checks.
        ASSERT_TRUE(h_.StepUntil([] { return GameCurLevelUpgradePopup::Instance && GameCurLevelUpgradePopup::Instance->IntroDone(); },
                                 10.0));
        ASSERT_TRUE(ui_.Tap("CloseBtn")) << ui_.last();
    }
    void OpenFromSettings() {
        // Creates the dialog by its prefab path and does not go through Create, so the conditions
        // for asking by itself play no part. That is why it works on Android as well.
        JubDialogManager::CreateNewDialog(GameRateUsPopup::PrefabPath);
        ASSERT_TRUE(PromptOpens());
        h_.Advance(0.5);
    }
    // Searches from the newest event back. No star event at all reads "none", and one without
    // values reads as an empty string, so the two can be told apart.
    static std::string LastStarCount() {
        const auto& sent = JubAnalysisManager::Sent();
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (it->key == "RateUsStar") return it->values.empty() ? "" : it->values.front().second;
        return "none";
    }
    // Panel 1 is the answer that follows a submitted rating. A prompt that has gone counts as not
    // showing it.
    static bool AnswerShown() { return Prompt() && Prompt()->UiPanels[1]->activeSelf(); }
};

class RatingPromptOnAndroid : public RatingPrompt {
protected:
    RatingPromptOnAndroid() : RatingPrompt(engine::Platform::Android) {}
};

TEST_F(RatingPrompt, TheLevelUpAsksAtLevelTwoOnlyWhileNothingIsRated) {
    PlayToLot();
    // Stored before the level-up, so that reaching level 2 at 460 popularity would ask if it were
    // not for the rating.
    engine::Prefs::SetInt(GameRateUsPopup::StarCountKey, 4);
    LevelUpAndClose(460);
    EXPECT_FALSE(PromptOpens()) << "rated already";

    // With the rating cleared, the level passed to Create is the only thing left to hold the
    // prompt back.
    engine::Prefs::SetInt(GameRateUsPopup::StarCountKey, 0);
    GameRateUsPopup::Create(3);
    h_.Step(2);
    EXPECT_EQ(Prompt(), nullptr) << "only level 2 asks";
    LevelUpAndClose(1060);
    EXPECT_FALSE(PromptOpens()) << "closing at level 3 does not ask";
}

TEST_F(RatingPrompt, ClosingTheLevelTwoPopupAsksOnTheDesktop) {
    PlayToLot();
    LevelUpAndClose(460);
    ASSERT_TRUE(PromptOpens());
    // The show event has to be the very last one sent, so an event added after it would break this
    // check.
    EXPECT_EQ(JubAnalysisManager::Sent().back().key, "RateUsPopupShow");
}

TEST_F(RatingPromptOnAndroid, NeverAsksByItself) {
    PlayToLot(99999, false);
    // Today's login claimed, then the calendar and a level-up closed: no prompt either time.
    ASSERT_TRUE(h_.StepUntil([] { return GameDailyReWardPopup::Instance && GameDailyReWardPopup::Instance->handleBackEvent; }, 5));
    ASSERT_TRUE(ui_.Tap("GetBtn")) << ui_.last();
    ASSERT_TRUE(h_.StepUntil([] { return !GameDailyReWardPopup::Instance; }, 5));
    EXPECT_FALSE(PromptOpens());
    // Same steps as in the desktop test above, where the prompt does open; here only the platform
    // differs.
    LevelUpAndClose(460);
    EXPECT_FALSE(PromptOpens());
    // The settings still open it.
    OpenFromSettings();
}

TEST_F(RatingPrompt, TheLoginCalendarAsksWhenItGoesOnceAClaimExists) {
    PlayToLot(99999, false);
    ASSERT_TRUE(h_.StepUntil([] { return GameDailyReWardPopup::Instance && GameDailyReWardPopup::Instance->handleBackEvent; }, 5));
    // Closed before any claim was ever made: no prompt.
    ASSERT_TRUE(ui_.Tap("CloseBtn")) << ui_.last();
    ASSERT_TRUE(h_.StepUntil([] { return !GameDailyReWardPopup::Instance; }, 5));
    EXPECT_FALSE(PromptOpens());

    // The calendar is opened a second time by hand, because the first one was closed without a
    // claim and this half needs one.
    JubDialogManager::CreateNewDialog(GameDailyReWardPopup::PrefabPath);
    ASSERT_TRUE(h_.StepUntil([] { return GameDailyReWardPopup::Instance && GameDailyReWardPopup::Instance->handleBackEvent; }, 5));
    ASSERT_TRUE(ui_.Tap("GetBtn")) << ui_.last();
    // Allows more time than usual, since the claim must first take the calendar away before the
    // prompt can come.
    EXPECT_TRUE(PromptOpens(6.0)) << "the claim closed the calendar";
}

TEST_F(RatingPrompt, StarsLightUpToTheTappedOneAndOnlyItsButtonsCloseIt) {
    PlayToLot();
    OpenFromSettings();
    struct Tap {
        const char* star;
        int lit;
    };
    // The order goes up, to the maximum, down and up again, so stars have to go out as well as
    // light: Star1 after Star5 puts four out. The last tap leaves four lit, which is the rating
    // submitted below.
    for (const Tap& t : {Tap{"Star3", 3}, Tap{"Star5", 5}, Tap{"Star1", 1}, Tap{"Star4", 4}}) {
        ASSERT_TRUE(ui_.Tap(t.star)) << ui_.last();
        EXPECT_EQ(Prompt()->LitStars(), t.lit) << t.star;
        // Star k is lit when k is below the count, so Star3 lights the indices 0, 1 and 2.
        for (int k = 0; k < GameRateUsPopup::MaxStars; ++k) EXPECT_EQ(Prompt()->StarUis[k]->activeSelf(), k < t.lit);
    }
    ui_.Back();
    JubEvents::uiButtonClickEvent.Raise(JubPopupBase::BaseClosePop);
    // A second passes so that a close which takes some time to finish would still be noticed.
    h_.Advance(1);
    ASSERT_NE(Prompt(), nullptr) << "neither the back key nor the generic close takes it away";

    ASSERT_TRUE(ui_.Tap("SubmitBtn")) << ui_.last();
    EXPECT_EQ(GameRateUsPopup::StoredStars(), 4);
    EXPECT_EQ(LastStarCount(), "4");
    EXPECT_TRUE(AnswerShown());
    h_.Advance(1);
    ASSERT_NE(Prompt(), nullptr) << "the answer stays until closed";
    ASSERT_TRUE(ui_.Tap("CloseBtn")) << ui_.last();
    ASSERT_TRUE(h_.StepUntil([] { return Prompt() == nullptr; }, 2.0));
    // Level 2 is the level that asks, so the stored four stars are what stops it.
    GameRateUsPopup::Create(2);
    EXPECT_FALSE(PromptOpens()) << "a rating is stored";
}

TEST_F(RatingPrompt, WhatEachEndingStores) {
    PlayToLot();
    // One way to leave the prompt, with what it stores and reports. The closes field tells whether
    // the button alone takes the prompt away within a second, asksAgain whether a later level 2
    // brings it back.
    struct Case {
        const char* name;
        const char* star;  // tapped before the ending, or null
        const char* button;
        int stored;
        const char* event;
        bool closes;
        bool asksAgain;
    };
    const Case cases[] = {
        {"no star lit", nullptr, "SubmitBtn", 0, "0", false, true},
        {"five stars", "Star5", "SubmitBtn", 5, "5", true, false},
        {"later, with stars lit", "Star2", "CloseBtn", 0, "none", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts unrated; otherwise the five stars stored by the second would decide the
        // outcome of the third.
        engine::Prefs::SetInt(GameRateUsPopup::StarCountKey, 0);
        // Only events from this index on belong to the case. Looking for the newest star event
        // overall would give the third case the "5" of the second, where "none" is right.
        const size_t events = JubAnalysisManager::Sent().size();
        OpenFromSettings();
        if (c.star) {
            ASSERT_TRUE(ui_.Tap(c.star)) << ui_.last();
        }
        ASSERT_TRUE(ui_.Tap(c.button)) << ui_.last();
        EXPECT_EQ(GameRateUsPopup::StoredStars(), c.stored);
        std::string star = "none";
        for (size_t i = events; i < JubAnalysisManager::Sent().size(); ++i)
            if (JubAnalysisManager::Sent()[i].key == "RateUsStar") star = JubAnalysisManager::Sent()[i].values.front().second;
        EXPECT_EQ(star, c.event);
        EXPECT_EQ(h_.StepUntil([] { return Prompt() == nullptr; }, 1.0), c.closes);
        // Submitting without a star leaves the prompt open, so it is closed here; the next check
        // needs a start without one.
        if (Prompt()) {
            ASSERT_TRUE(ui_.Tap("CloseBtn")) << ui_.last();
            ASSERT_TRUE(h_.StepUntil([] { return Prompt() == nullptr; }, 1.0));
        }
        GameRateUsPopup::Create(2);
        EXPECT_EQ(PromptOpens(1.0), c.asksAgain);
        // A prompt that came back is removed and given a second to go, so that the next case opens
        // its own.
        if (auto* p = Prompt()) p->TryForceClose();
        h_.Advance(1);
    }
}

}  // namespace
