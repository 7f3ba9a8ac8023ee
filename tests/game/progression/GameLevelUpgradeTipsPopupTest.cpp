// The level badge's tips: on the lot they slide the lot's canvases away while open and back on close.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubPopupBase.h"
#include "tests/game/progression/ProgressionTestSupport.h"

namespace {

using progression_test::ProgressionGame;
using Slide = std::tuple<std::string, bool>;

// Fixture that keeps a log of the canvas slides raised while the tips open and close, so a test
// can compare both which canvases moved and in what order.
class LevelTips : public ProgressionGame {
protected:
    void RecordSlides() {
        // Name and direction go into the log in the order they are raised; the float is dropped,
        // so a test here says nothing about it.
        JubEvents::MoveCanvasAc.Add(this, [this](const std::string& name, bool show, float) { slides_.emplace_back(name, show); });
    }
    // The handler captures this, so it must be gone before the fixture is destroyed.
    void TearDown() override { JubEvents::MoveCanvasAc.Remove(this); }
    static bool TipsOpen() {
        // StepUntil may ask before a dialog manager exists; that counts as not open.
        if (!JubDialogManager::Instance) return false;
        for (auto* p : JubDialogManager::Instance->existPopupList)
            if (p->popupKey == "GameLevelUpgradeTipsPopup") return true;
        return false;
    }
    std::vector<Slide> slides_;
};

TEST_F(LevelTips, TheBadgeOpensThemOverTheLotAndTheLotComesBackOnClose) {
    PlayToLot();
    h_.Advance(1);
    // Recording starts only on the lot, because the whole log is compared below and slides from
    // the way there would break it.
    RecordSlides();
    ASSERT_TRUE(ui_.Tap("BtnMainLevelTip")) << ui_.last();
    ASSERT_TRUE(h_.StepUntil(TipsOpen, 2.0));
    h_.Step(2);
    EXPECT_EQ(slides_, (std::vector<Slide>{{"AllCanvas", false}, {"TopCenter_1", true}}));
    EXPECT_TRUE(TextShown(GameLocalization::Get("txt_leveltips_title")));
    h_.Advance(0.5);
    ASSERT_TRUE(ui_.Tap("CloseBtn")) << ui_.last();
    // Only the newest slide is checked, so others may come before it.
    EXPECT_EQ(slides_.back(), Slide("AllCanvas", true));
    EXPECT_TRUE(h_.StepUntil([] { return !TipsOpen(); }, 2.0));
}

}  // namespace
