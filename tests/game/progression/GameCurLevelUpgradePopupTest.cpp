// The level-up popup on the lot: popularity earned through the bar raises the level, the lot queues the
// popup, which pays at open, rolls the level, pops the rewards in, and claims or doubles them.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/platform/GameKestraEvent.h"
#include "game/platform/JubAdsManager.h"
#include "game/progression/GameCurLevelUpgradeItem.h"
#include "game/progression/GameCurLevelUpgradePopup.h"
#include "game/progression/GameRateUsPopup.h"
#include "game/state/EconomyRows.h"
#include "tests/game/progression/ProgressionTestSupport.h"

namespace {

using progression_test::ProgressionGame;

engine::RuntimeOptions Android() {
    engine::RuntimeOptions o;
    o.device.platform = engine::Platform::Android;
    return o;
}

class LevelUp : public ProgressionGame {
protected:
    explicit LevelUp(engine::RuntimeOptions options = progression_test::Desktop()) : ProgressionGame(options) {}

    // Popularity earned as the game earns it: through the bar, whose level badge asks the lot to check.
    GameCurLevelUpgradePopup* EarnPopularityTo(float amount) {
        JubCurrencyBarControl::AddCurrency(JubKeys::PopKey, amount - Pop());
        h_.StepUntil([] { return GameCurLevelUpgradePopup::Instance.Get() != nullptr; }, 5.0);
        return GameCurLevelUpgradePopup::Instance.Get();
    }
    bool WaitIntro(GameCurLevelUpgradePopup* popup) {
        return h_.StepUntil([popup] { return popup->IntroDone(); }, 10.0);
    }
    static std::string LevelUpEvent() {
        const auto& sent = GameKestraEvent::Sent();
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (it->label == "kestra_game_levelup") return it->json;
        return "";
    }
    static float Earned() { return JubKeys::GetCurrency(JubKeys::GetAllEarnCurrencyKey(JubKeys::GoldKey)); }
    static float BarShows() {
        auto* bar = JubCurrencyBarControl::GetCurrencyBar(JubKeys::GoldKey);
        return bar ? bar->m_ToValue : -1;
    }
    static CarPopularityLevelGLD& Row(int level) { return *GameData::Instance().AllPopularityLvDic.get(level); }
    static bool Open() { return GameCurLevelUpgradePopup::Instance.Get() != nullptr; }
};

TEST_F(LevelUp, TheFinalLevelIsPaidAtOpenAndItsRewardsFillTwoRows) {
    PlayToLot();
    struct Case {
        const char* name;
        float popularity;
        int level;
        int showPorts;  // set on the level's row, to fill both rows
        size_t row1, row2;
        const char* part;
        const char* events;
    };
    const Case cases[] = {
        // Gold, three stages, a barn place, a sell port, a show port and paint 30003.
        {"level 2, eight icons", 460, 2, 1, 4, 4, "30003", R"({"aflevel":2,"beflevel":1})"},
        // From 2 straight to 16: no stages, places or part at 16, so gold alone.
        {"two levels at once, gold only", 76950, 16, 0, 1, 0, "", R"({"aflevel":16,"beflevel":15})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Row(c.level).RefitPort = c.showPorts;
        const int parts = c.part[0] ? GameData::GetPartAmount(c.part) : 0;
        const float gold = Gold(), earned = Earned(), shown = BarShows();
        const float reward = static_cast<float>(Row(c.level).RewardCoin);

        GameCurLevelUpgradePopup* popup = EarnPopularityTo(c.popularity);
        ASSERT_NE(popup, nullptr);
        // Stored at once, before any claim; the bar is not told yet.
        EXPECT_FLOAT_EQ(Gold(), gold + reward);
        EXPECT_FLOAT_EQ(Earned(), earned + reward);
        EXPECT_FLOAT_EQ(BarShows(), shown);
        if (c.part[0]) {
            EXPECT_EQ(GameData::GetPartAmount(c.part), parts + 1);
        }
        EXPECT_EQ(LevelUpEvent(), c.events);

        h_.Advance(0.5);
        EXPECT_EQ(popup->LevelTxt->text(), std::to_string(c.level - 1)) << "the number starts one below";
        h_.Advance(1.0);
        EXPECT_EQ(popup->LevelTxt->text(), std::to_string(c.level));
        ASSERT_TRUE(h_.StepUntil([popup] { return !popup->RewardItems().empty(); }, 3.0));
        h_.Step(1);
        const auto& items = popup->RewardItems();
        if (c.row2 > 0) {
            EXPECT_FLOAT_EQ(items.back()->transform()->localScale().x, 0.0f) << "waits its turn to pop in";
        } else {
            EXPECT_FLOAT_EQ(items.front()->transform()->localScale().x, 1.0f) << "a single icon just stands";
        }
        ASSERT_TRUE(WaitIntro(popup));
        EXPECT_EQ(static_cast<size_t>(popup->RewardRoot1->childCount()), c.row1);
        EXPECT_EQ(static_cast<size_t>(popup->RewardRoot2->childCount()), c.row2);
        EXPECT_EQ(items.front()->Caption(), JubKeys::GetStringStr(reward));
        EXPECT_EQ(items.front()->IconPath(), "Icons/icon_dollar_XL");
        for (const auto& item : items) EXPECT_FLOAT_EQ(item->transform()->localScale().x, 1.0f);
        EXPECT_EQ(popup->RefitIconMini->transform()->parent()->gameObject()->activeSelf(), c.part[0] != '\0');
        if (c.row2 > 0) {
            EXPECT_EQ(items[4]->Caption(), "Garage places x1");
            EXPECT_EQ(items[5]->Caption(), "Sales spots x1");
            EXPECT_EQ(items[6]->Caption(), "Showroom spots x1");
            EXPECT_EQ(items[7]->Caption(), "Refit parts x1");
            EXPECT_EQ(items[1]->IconPath(), "cars/ico_1008000") << "the chapter's first stage";
        }

        // Closing without a claim keeps what was paid, and the bar catches up.
        ASSERT_TRUE(ui_.Tap("CloseBtn")) << ui_.last();
        ASSERT_TRUE(h_.StepUntil([] { return !Open(); }, 3.0));
        EXPECT_FLOAT_EQ(Gold(), gold + reward);
        EXPECT_FLOAT_EQ(BarShows(), Gold());
        // Level 2 asked for a rating on this desktop; it is put off.
        if (auto* rating = GameRateUsPopup::Instance.Get()) rating->TryForceClose();
        h_.Advance(0.5);
    }
}

TEST_F(LevelUp, AClaimFliesTheGoldOnceAndClosesAVideoPaysAgain) {
    PlayToLot();
    const float gold = Gold();
    const float reward = static_cast<float>(Row(2).RewardCoin);
    GameCurLevelUpgradePopup* popup = EarnPopularityTo(460);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(WaitIntro(popup));
    EXPECT_TRUE(ui_.IsTappable("GetBtn"));
    EXPECT_TRUE(ui_.IsTappable("BtnRv"));

    ASSERT_TRUE(ui_.Tap("GetBtn")) << ui_.last();
    EXPECT_FALSE(ui_.IsTappable("GetBtn")) << "hidden once claimed";
    popup->GetReward(1);
    popup->GetReward(2);
    EXPECT_FLOAT_EQ(BarShows(), gold + reward) << "the bar counts the gold once";
    EXPECT_FLOAT_EQ(Gold(), gold + reward) << "the claim stores nothing more";
    // A video that reports after the claim began pays the stored gold and the part again.
    const int parts = GameData::GetPartAmount("30003");
    popup->OnRvResult(true);
    EXPECT_FLOAT_EQ(Gold(), gold + 2 * reward);
    EXPECT_EQ(GameData::GetPartAmount("30003"), parts + 1);
    popup->OnRvResult(false);
    EXPECT_FLOAT_EQ(Gold(), gold + 2 * reward);
    ASSERT_TRUE(h_.StepUntil([] { return !Open(); }, 2.0)) << "closes when the rewards have shrunk away";
    EXPECT_FLOAT_EQ(BarShows(), Gold());
}

// Videos come from the publisher's SDK, which runs on the phone.
class LevelUpOnAndroid : public LevelUp {
protected:
    LevelUpOnAndroid() : LevelUp(Android()) {}
};

TEST_F(LevelUpOnAndroid, TheVideoButtonDoublesTheGoldAndThePart) {
    PlayToLot();
    const float gold = Gold();
    const float reward = static_cast<float>(Row(2).RewardCoin);
    const int parts = GameData::GetPartAmount("30003");
    GameCurLevelUpgradePopup* popup = EarnPopularityTo(460);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(WaitIntro(popup));
    ASSERT_TRUE(h_.StepUntil([] { return JubAdsManager::Instance && JubAdsManager::Instance->m_RvAdsRewady; }, 5));
    ASSERT_TRUE(ui_.Tap("BtnRv")) << ui_.last();
    ASSERT_TRUE(h_.StepUntil([popup] { return popup->Claimed(); }, 8.0));
    EXPECT_FLOAT_EQ(Gold(), gold + 2 * reward);
    EXPECT_FLOAT_EQ(BarShows(), gold + 2 * reward);
    EXPECT_EQ(GameData::GetPartAmount("30003"), parts + 2);
    EXPECT_TRUE(h_.StepUntil([] { return !Open(); }, 3.0));
}

}  // namespace
