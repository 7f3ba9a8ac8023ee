// Currency bars: paying and charging through them, the stored amounts and totals, the events, and the
// display counting towards the new amount.

#include "game/frame/framework/JubCurrencyBarControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubKeys.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/progression/GameCurPopularityLevel.h"

namespace {

class JubCurrencyBarControlTest : public ::testing::Test {
protected:
    engine::testing::Harness app;
    std::vector<std::string> changed;
    std::vector<std::pair<std::string, float>> levelUpdates;

    void SetUp() override {
        JubEvents::CurrencyValueChangedAc.Add(this, [this](const std::string& n) { changed.push_back(n); });
        GameCurPopularityLevel::UpdateCurPopularityLevelAc.Add(
            this, [this](const std::string& n, float before) { levelUpdates.emplace_back(n, before); });
    }
    void TearDown() override {
        JubEvents::CurrencyValueChangedAc.Remove(this);
        GameCurPopularityLevel::UpdateCurPopularityLevelAc.Remove(this);
    }

    // A bar as its template builds it: fields set before it wakes.
    JubCurrencyBarControl* Bar(const std::string& name, const std::string& currency) {
        auto* go = engine::GameObject::Create(name + "Bar");
        go->SetActive(false);
        auto* text = engine::GameObject::Create("ValueText", go->transform())->AddComponent<engine::Text>();
        auto* bar = go->AddComponent<JubCurrencyBarControl>();
        bar->SelfName = name;
        bar->CurrencyName = currency;
        bar->ValueText.Reset(text);
        go->SetActive(true);
        app.Step();
        return bar;
    }
    static std::string Shown(const JubCurrencyBarControl* bar) { return bar->ValueText->text(); }
    static float Earned(const char* currency) {
        return JubKeys::GetCurrency(JubKeys::GetAllEarnCurrencyKey(currency));
    }
    static float Spent(const char* currency) {
        return JubKeys::GetCurrency(JubKeys::GetAllCostCurrencyKey(currency));
    }
};

TEST_F(JubCurrencyBarControlTest, NoBarNoPayment) {
    EXPECT_FALSE(JubCurrencyBarControl::AddCurrency("Gold", 100));
    EXPECT_EQ(JubKeys::GetCurrency("Gold"), 0);
    EXPECT_FALSE(engine::Prefs::HasKey("ComCurrencyAm_Gold_1"));
    EXPECT_TRUE(app.log().Contains("货币增加失败： Gold   100"));
    EXPECT_TRUE(changed.empty());

    // A destroyed bar is no bar.
    auto* bar = Bar("Gold", "Gold");
    engine::Destroy(bar->gameObject());
    app.Step();
    EXPECT_FALSE(JubCurrencyBarControl::AddCurrency("Gold", 100));
    EXPECT_FALSE(JubCurrencyBarControl::GetCurrencyBar("Gold"));
}

TEST_F(JubCurrencyBarControlTest, PaymentsCountUpOnTheDisplay) {
    JubKeys::SetCurrency("Gold", 1000);
    auto* bar = Bar("Gold", "Gold");
    EXPECT_EQ(Shown(bar), "1,000");

    EXPECT_TRUE(JubCurrencyBarControl::AddCurrency("Gold", 100));
    app.Advance(0.3);
    EXPECT_TRUE(JubCurrencyBarControl::AddCurrency("Gold", 100));
    EXPECT_EQ(bar->m_ToValue, 1200);
    // The speed is taken from the display as it is now, so the rest arrives in about 0.83 s.
    EXPECT_NEAR(bar->m_AddSpeed, (1200 - bar->m_CurValue) * 1.2f, 1e-3);
    EXPECT_EQ(JubKeys::GetCurrency("Gold"), 1200);
    EXPECT_EQ(Earned("Gold"), 200);
    EXPECT_EQ(engine::Prefs::GetFloat("ComCurrencyAm_AllEarn_Gold_1_1"), 200);
    EXPECT_EQ(changed, (std::vector<std::string>{"Gold", "Gold"}));
    EXPECT_EQ(levelUpdates.back(), std::make_pair(std::string("Gold"), 1100.0f));
    app.Advance(0.9);
    EXPECT_EQ(bar->m_CurValue, 1200);
    EXPECT_EQ(Shown(bar), "1,200");

    // An effect delay holds the display until the icons land.
    JubCurrencyBarControl::AddCurrency("Gold", 50000, true, 0.7f);
    app.Advance(0.5);
    EXPECT_EQ(bar->m_CurValue, 1200);
    app.Advance(1.5);
    EXPECT_EQ(Shown(bar), "51.20K");

    // Without saving only the display moves.
    bar->AddValue(10, false);
    EXPECT_EQ(JubKeys::GetCurrency("Gold"), 51200);
    EXPECT_EQ(changed.size(), 3u);
}

TEST_F(JubCurrencyBarControlTest, ChargesStopAtZeroAndCountGemSpending) {
    JubKeys::SetCurrency("Gem", 300);
    auto* bar = Bar("Gem", "Gem");
    JubCurrencyBarControl::AddCurrency("Gem", -500);
    EXPECT_EQ(JubKeys::GetCurrency("Gem"), 0);
    EXPECT_EQ(bar->m_ToValue, 0);
    EXPECT_EQ(engine::Prefs::GetInt("SpendCount_Gem"), 1);
    ASSERT_FALSE(JubAnalysisManager::Sent().empty());
    const auto& sent = JubAnalysisManager::Sent().back();
    EXPECT_EQ(sent.key, "spend_diamond");
    EXPECT_EQ(sent.values, (AnalysisDic{{"Count", "1"}}));
    // The spent total takes the signed change and cannot go below 0.
    EXPECT_EQ(Spent("Gem"), 0);

    // A change of 0 is spending too: nothing moves, both events still go out.
    changed.clear();
    levelUpdates.clear();
    JubCurrencyBarControl::AddCurrency("Gem", 0);
    EXPECT_EQ(changed.size(), 1u);
    EXPECT_EQ(levelUpdates.size(), 1u);
    EXPECT_EQ(engine::Prefs::GetInt("SpendCount_Gem"), 1) << "only charges count";
}

TEST_F(JubCurrencyBarControlTest, AmountsStayBelowTwoToTheThirtyFirst) {
    auto* bar = Bar("Popularity", "Popularity");
    bar->UseTextKMStyle = false;
    JubCurrencyBarControl::AddCurrency("Popularity", 3e9f);
    EXPECT_EQ(JubKeys::GetCurrency("Popularity"), JubCurrencyBarControl::MaxAmount);
    EXPECT_EQ(bar->m_ToValue, JubCurrencyBarControl::MaxAmount);
    app.Advance(1.0);
    // A float shows seven significant digits.
    EXPECT_EQ(Shown(bar), "2147484000");
}

TEST_F(JubCurrencyBarControlTest, OneBarPerNameAndForcedRefresh) {
    auto* first = Bar("Gold", "Gold");
    auto* second = Bar("Gold", "Gold");
    EXPECT_TRUE(app.log().Contains("JubCurrencyBarControl 已经存在名为[Gold]的货币条"));
    EXPECT_EQ(JubCurrencyBarControl::GetCurrencyBar("Gold"), first);
    EXPECT_FALSE(second->m_RecordInDic);
    // Destroying the unregistered one leaves the registration alone.
    engine::Destroy(second->gameObject());
    app.Step();
    EXPECT_EQ(JubCurrencyBarControl::GetCurrencyBar("Gold"), first);

    // A scene load makes every bar read its stored amount again.
    JubKeys::SetCurrency("Gold", 12345);
    EXPECT_EQ(Shown(first), "0");
    JubEvents::CurrencyForceInitAc();
    EXPECT_EQ(Shown(first), "12.34K");
}

}  // namespace
