// The refit tutorial at its step, played by tapping the narrator's hands, and its absence at any other step.

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "game/progression/GameDialogPopup.h"
#include "game/progression/GameFtueHandPopup.h"
#include "tests/game/repair/RefitTestSupport.h"

namespace {

using refit_test::RefitApp;
using refit_test::SceneLoaded;

// Taps what the tutorial shows next: the hand popup's tip, the narrator's line or its hand.
bool TapNext(RefitApp& app) {
    if (!app.h().StepUntil(
            [&app] {
                return app.ui().IsTappable(GameFtueHandPopup::TipBtn) || app.ui().IsTappable(GameDialogPopup::HandBtn) ||
                       (engine::FindObjectOfType<GameDialogPopup>() && app.ui().IsTappable(GameDialogPopup::BgBtn));
            },
            5.0))
        return false;
    for (const char* name : {GameFtueHandPopup::TipBtn, GameDialogPopup::HandBtn, GameDialogPopup::BgBtn})
        if (app.ui().IsTappable(name)) return static_cast<bool>(app.ui().Tap(name));
    return false;
}

TEST(RefitTutorialTest, TheHandsWalkFourPartsAndThePurchaseForFree) {
    struct Case {
        float gold;
        float after;  // gold topped up to the last part's price, nothing charged
    };
    for (const Case c : {Case{0, 3300}, Case{50000, 50000}}) {
        SCOPED_TRACE(c.gold);
        RefitApp app;
        ASSERT_TRUE(app.PlayToLot());
        auto car = app.Owned();
        JubKeys::SetCurrency(JubKeys::GoldKey, c.gold);
        GameData::CurFtueStep.Set(GameRepairRoomManager::RefitFtueStep);
        ASSERT_TRUE(app.EnterRefit(car));
        for (int taps = 0; taps < 40 && GameData::CurFtueStep.Get() != GameRepairRoomManager::RefitFtueDoneStep; ++taps) {
            ASSERT_TRUE(TapNext(app)) << taps << " " << app.ui().last();
            app.h().Advance(0.1);
        }
        EXPECT_EQ(GameData::CurFtueStep.Get(), GameRepairRoomManager::RefitFtueDoneStep);
        EXPECT_EQ(RefitApp::Installed(*car, 3), "30004");
        EXPECT_EQ(RefitApp::Installed(*car, 4), "40003");
        EXPECT_EQ(RefitApp::Installed(*car, 2), "20001");
        EXPECT_EQ(RefitApp::Installed(*car, 6), "60013");
        EXPECT_FLOAT_EQ(RefitApp::Gold(), c.after);
        // Then the hand on OK, and the way to the showroom.
        for (int i = 0; i < 50 && !(SceneLoaded(SceneId::CarsPort) && !GameManager::InLoading); ++i) {
            if (app.ui().IsTappable(GameFtueHandPopup::TipBtn)) app.ui().Tap(GameFtueHandPopup::TipBtn);
            app.h().Advance(0.3);
        }
        ASSERT_TRUE(app.h().StepUntil([] { return SceneLoaded(SceneId::CarsPort) && !GameManager::InLoading; }, 15.0));
    }
}

TEST(RefitTutorialTest, NoTutorialAtAnyOtherStep) {
    RefitApp app;
    ASSERT_TRUE(app.PlayToLot());
    GameData::CurFtueStep.Set(100000);
    ASSERT_TRUE(app.EnterRefit(app.Owned()));
    app.h().Advance(2.0);
    EXPECT_EQ(engine::FindObjectOfType<GameFtueHandPopup>(), nullptr);
    EXPECT_EQ(GameData::CurFtueStep.Get(), 100000);
}

}  // namespace
