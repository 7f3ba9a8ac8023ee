// The reset and crash-test buttons of the cheat panel: the reset leaves a first run behind it, the crash
// test counts quick taps, counts down and crashes without costing a stored value.

#include <gtest/gtest.h>

#include <string>

#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/devtools/ForcedCrash.h"
#include "game/devtools/JubCrashButton.h"
#include "game/devtools/JubUtility.h"
#include "game/frame/framework/JubEvents.h"
#include "game/state/CarData.h"
#include "tests/game/devtools/DevtoolsTestSupport.h"

namespace devtools_test {
namespace {

class SavedGame : public DevtoolsFlow {
protected:
    SavedGame() : DevtoolsFlow(Tester{.debug = true, .step = 100000, .gold = 5000, .before = {}}) {}

    void SetUp() override {
        EnterLot();
        auto car = std::make_shared<CarData>();
        car->Type = "1001000";
        car->Init(false);
        car->BuyCarNum = 1;
        GameData::Instance().BuyCar(car);
        GameData::Instance().SaveCarRecord();
        engine::Prefs::Save();
        for (const char* name : {"icon.png", "shot.gif", "old.set"})
            ASSERT_TRUE(engine::Files::WriteAtomic(Path(name), "x"));
        ASSERT_TRUE(engine::Files::MakeDirs(Path("cache")));
        ASSERT_TRUE(engine::Files::WriteAtomic(Path("cache/kept.png"), "x"));
        OpenPanel();
    }

    std::string Path(const std::string& name) const { return h_.dataDir() + "/" + name; }
    size_t TopLevelSaved() const {
        size_t n = 0;
        for (const std::string& pattern : JubUtility::SavedRecordPatterns())
            n += engine::Files::ListTopLevel(h_.dataDir(), pattern).size();
        return n;
    }
    size_t OwnedCars() const {
        const auto& save = GameData::Instance().SaveData;
        return save ? save->AllCarDic.size() : 0;
    }
    // Eight taps `gap` seconds apart, with `slowAt` (when not negative) followed by a 1 s gap instead.
    void TapCrash(float gap, int slowAt = -1) {
        for (int i = 0; i < 8; ++i) {
            ASSERT_TRUE(ui_.Tap("CrashBtn")) << ui_.last();
            h_.Advance(i == slowAt ? 1.0 : gap);
        }
    }
};

TEST_F(SavedGame, ResetAfterYesLeavesAFirstRunAndDeadButtons) {
    ASSERT_GT(TopLevelSaved(), 0u);
    Tap("ResetBtn");
    ASSERT_TRUE(h_.StepUntil([this] { return ui_.IsTappable("YesBtn"); }, 3.0));
    ASSERT_TRUE(ui_.Tap("YesBtn")) << ui_.last();
    ASSERT_TRUE(h_.StepUntil([] { return !JubEvents::enableUiTouch; }, 3.0));
    for (const char* pattern : {"*.rec", "*.gif", "*.set", "*.png"})
        EXPECT_TRUE(h_.log().Contains(std::string("File [") + pattern + "] count ")) << pattern;
    EXPECT_EQ(TopLevelSaved(), 0u);
    EXPECT_TRUE(engine::Files::Exists(Path("cache/kept.png")));

    // The game runs on until it is restarted; what it stores meanwhile does not survive.
    GameData::Instance().SaveCarRecord();
    JubKeys::SetCurrency(JubKeys::GoldKey, 777);
    h_.Restart();
    EXPECT_EQ(TopLevelSaved(), 0u);
    EXPECT_EQ(GameData::CurFtueStep.Get(), 0);
    EXPECT_FLOAT_EQ(JubKeys::GetCurrency(JubKeys::GoldKey), 0.0f);
    EXPECT_FALSE(engine::Prefs::HasKey(GameStartPopup::AddCoinSum.key));
    // A first run: in debug mode the panel opens at the tutorial's start, then the game loads.
    ASSERT_TRUE(WaitShown());
    Tap("OkBtn");
    ASSERT_TRUE(h_.StepUntil([this] { return ui_.IsTappable(GameLoadingPopup::StartBtn); }, 20.0));
    EXPECT_EQ(OwnedCars(), 0u);
    EXPECT_TRUE(JubEvents::enableUiTouch);
}

TEST_F(SavedGame, ResetAnsweredNoKeepsEverything) {
    const size_t saved = TopLevelSaved();
    Tap("ResetBtn");
    ASSERT_TRUE(h_.StepUntil([this] { return ui_.IsTappable("NoBtn"); }, 3.0));
    ASSERT_TRUE(ui_.Tap("NoBtn")) << ui_.last();
    h_.Advance(1.0);
    EXPECT_TRUE(JubEvents::enableUiTouch);
    EXPECT_EQ(TopLevelSaved(), saved);
    EXPECT_EQ(GameData::CurFtueStep.Get(), 100000);
}

TEST_F(SavedGame, EightQuickTapsCountDownAndCrashWithTheSavesIntact) {
    auto* button = engine::FindObjectOfType<JubCrashButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->CountText->text(), "");
    TapCrash(0.5f, 3);
    EXPECT_FALSE(button->CountingDown());
    EXPECT_TRUE(h_.log().Contains("JubCrashView 3"));

    h_.Advance(1.0);
    TapCrash(0.5f);
    ASSERT_TRUE(button->CountingDown());
    // The eighth tap was 0.5 s ago: the countdown shows 5 until a second has passed, then 4 and so on.
    const std::string shown = button->CountText->text();
    EXPECT_NE(shown.find("即将强制崩溃！原因："), std::string::npos) << shown;
    EXPECT_NE(shown.find("倒计时：5"), std::string::npos) << shown;
    EXPECT_EQ(engine::EventSystem::current(), nullptr);
    for (int left = 4; left >= 1; --left) {
        h_.Advance(1.0);
        EXPECT_NE(button->CountText->text().find("倒计时：" + std::to_string(left)), std::string::npos);
    }
    EXPECT_EQ(h_.runtime().platformCalls().crashes, 0);
    h_.Advance(1.0);
    EXPECT_EQ(h_.runtime().platformCalls().crashes, 1);
    EXPECT_TRUE(h_.runtime().platformCalls().activityFinished);

    // The next start loads what was saved.
    h_.Restart();
    EXPECT_EQ(GameData::CurFtueStep.Get(), 100000);
    EXPECT_FLOAT_EQ(JubKeys::GetCurrency(JubKeys::GoldKey), 5000.0f);
    ASSERT_TRUE(h_.StepUntil([this] { return ui_.IsTappable(GameLoadingPopup::StartBtn); }, 20.0));
    EXPECT_EQ(OwnedCars(), 1u);
}

TEST_F(SavedGame, ClosingThePanelDoesNotCallTheCrashOff) {
    TapCrash(0.3f);
    ui_.Back();
    ASSERT_TRUE(h_.StepUntil([this] { return Panel() == nullptr; }, 3.0));
    h_.Advance(5.0);
    EXPECT_EQ(h_.runtime().platformCalls().crashes, 1);
}

class SavedGameInEditor : public SavedGame {
protected:
    SavedGameInEditor() { h_.runtime().device().platform = engine::Platform::Editor; }
};

TEST_F(SavedGameInEditor, TheCountdownEndsWithoutACrash) {
    TapCrash(0.3f);
    h_.Advance(6.0);
    EXPECT_EQ(h_.runtime().platformCalls().crashes, 0);
    EXPECT_FALSE(h_.runtime().platformCalls().activityFinished);
    EXPECT_TRUE(ForcedCrash::InEditor());
}

}  // namespace
}  // namespace devtools_test
