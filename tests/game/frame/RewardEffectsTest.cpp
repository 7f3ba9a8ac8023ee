// The reward effects: icon bursts into the bars, the flying star, the rolling digit, the floating text and
// the money-spent effect that uses it; and the stored queue of story messages.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/ComFlyIconTool.h"
#include "game/frame/ComFlyStarTool.h"
#include "game/frame/ComNumberScroll.h"
#include "game/frame/ComReducingAnim.h"
#include "game/frame/GameManager.h"
#include "game/frame/framework/JubKeys.h"
#include "game/state/GameData.h"

namespace {

// Each flying icon carries its own ComFlyIconTool, so the number of components is the number of
// icons in flight.
size_t Live(bool includeInactive = false) {
    return engine::FindObjectsOfType<ComFlyIconTool>(includeInactive).size();
}

// A burst template with a fixed icon count, as a designer would tune it.
struct FixedBurst {
    // The game's templates are registered first and this one then takes over PrefabPath. In the
    // other order the game's registration could replace it again.
    explicit FixedBurst(float count, glm::vec2 scalePercent) {
        ComFlyIconTool::RegisterTemplates();
        // The values are captured by copy, because the template function runs later, after the
        // constructor's arguments are gone.
        engine::Resources::RegisterTemplate(ComFlyIconTool::PrefabPath, [count, scalePercent] {
            auto* root = engine::GameObject::Create("ComFlyIconTool");
            auto* image = engine::GameObject::Create("IconImage", root->transform())->AddComponent<engine::Image>();
            auto* icon = root->AddComponent<ComFlyIconTool>();
            icon->IconImage = image;
            // Both ends of the range are equal, which leaves the random count only one possible
            // value.
            icon->AppearAmountVec = {count, count};
            icon->IconScalePercent = scalePercent;
            // A fixed size of 1.5 lets a test tell the resized icons from the rest by a scale
            // above 1.
            icon->IconScaleVec = {1.5f, 1.5f};
            return root;
        });
    }
    // Takes the template away again, so that a later burst does not get the fixed count.
    ~FixedBurst() { engine::Resources::Unregister(ComFlyIconTool::PrefabPath); }
};

TEST(RewardEffectsTest, ABurstScattersTenToThirteenIconsThatAllArriveAndGo) {
    engine::testing::Harness app;
    // The count is random, so the burst is repeated. Each round must end with no icons left, or
    // the next round's count would include them.
    for (int i = 0; i < 20; ++i) {
        const int count = ComFlyIconTool::FlyIcon(JubKeys::GoldKey, {0, 0, 0}, {5, 5, 0}, false);
        EXPECT_GE(count, 10);
        EXPECT_LE(count, 13);
        app.Step();
        EXPECT_EQ(Live(), static_cast<size_t>(count));
        app.Advance(1.8);
        EXPECT_EQ(Live(), 0u);
    }
}

TEST(RewardEffectsTest, AShareOfTheBurstGetsARandomSize) {
    engine::testing::Harness app;
    FixedBurst burst(12.0f, {0.5f, 0.5f});
    ASSERT_EQ(ComFlyIconTool::FlyIcon(JubKeys::GemKey, {0, 0, 0}, {1, 1, 0}, true), 12);
    int scaled = 0;
    for (ComFlyIconTool* icon : engine::FindObjectsOfType<ComFlyIconTool>())
        if (icon->IconImage->transform()->localScale().x > 1.0f) ++scaled;
    // Half of the twelve icons are resized: 12 * 0.5 = 6. Which six does not matter.
    EXPECT_EQ(scaled, 6);
}

TEST(RewardEffectsTest, NativeFlightSendsFiveIconsAStaggerApart) {
    engine::testing::Harness app;
    EXPECT_EQ(ComFlyIconTool::FlyIconNative(JubKeys::GoldKey, {0, 0, 0}, {3, 0, 0}, false), 5);
    std::vector<float> delays;
    for (ComFlyIconTool* icon : engine::FindObjectsOfType<ComFlyIconTool>()) delays.push_back(icon->MoveDelayTime);
    // The order in which the icons are found is not part of the check, so the delays are sorted
    // before they are compared.
    std::sort(delays.begin(), delays.end());
    // Icon i waits i * 0.075 seconds, so the fifth starts at 0.3 and has 0.6 seconds left to
    // arrive before the count at 0.9.
    const float expected[] = {0.0f, 0.075f, 0.15f, 0.225f, 0.3f};
    ASSERT_EQ(delays.size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(delays[i], expected[i], 1e-6f);
    app.Advance(0.9);
    EXPECT_EQ(Live(), 0u);
}

TEST(RewardEffectsTest, AStarFliesToItsTargetAndIsDestroyed) {
    engine::testing::Harness app;
    ComFlyStarTool* star = ComFlyStarTool::FlyIcon({0, 0, 0}, {2, 3, 0}, 0.25f, 0.65f);
    ASSERT_NE(star, nullptr);
    // The Ref turns empty when the star is destroyed, while the raw pointer would dangle. The
    // pointer is therefore used only after the Ref has been checked.
    engine::Ref<ComFlyStarTool> ref(star);
    app.Advance(0.5);
    ASSERT_TRUE(ref);
    EXPECT_GT(star->transform()->position().y, 0.0f);
    app.Advance(0.5);
    EXPECT_FALSE(ref);
}

TEST(RewardEffectsTest, ADigitRollsWholeTurnsBeforeStopping) {
    engine::testing::Harness app;
    auto* root = engine::GameObject::Create("Digit");
    auto* strip = engine::GameObject::Create("GroupRoot", root->transform());
    auto* roller = root->AddComponent<ComNumberScroll>();
    roller->GroupRoot = strip->transform();
    // The strip needs two groups of ten digits, put into NumberGroups before the first step. The
    // Text components are left blank here, since the roller writes the digits itself.
    for (int g = 0; g < 2; ++g) {
        auto* group = engine::GameObject::Create("Group", strip->transform());
        for (int d = 0; d < 10; ++d) engine::GameObject::Create("Digit", group->transform())->AddComponent<engine::Text>();
        roller->NumberGroups.push_back(group->transform());
    }
    roller->AnimCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    app.Step();
    // After one step the second group has been moved to its place on the strip and its digits are
    // filled in.
    EXPECT_EQ(roller->NumberGroups[1]->localPosition().y, 1050.0f);
    EXPECT_EQ(roller->NumberGroups[1]->GetChild(7)->GetComponent<engine::Text>()->text(), "7");
    roller->SetFinalNumber(7, 2.0f);
    app.Advance(2.1);
    // 3700 is more than three times the 1050 between the groups, so the strip makes whole turns
    // before it stops at 7. The extra 0.1 second lets the two-second roll finish.
    EXPECT_NEAR(strip->transform()->localPosition().y, 3700.0f, 1e-2f);
    EXPECT_EQ(roller->ShownNumber(), 7);
    // The two groups stay within reach of the view as an endless strip.
    for (const auto& group : roller->NumberGroups)
        EXPECT_LE(std::abs(3700.0f + group->localPosition().y), 1.5f * roller->GroupLength + 1.0f);
    // InitNumber shows its digit at once; no time passes before the check.
    roller->InitNumber(4);
    EXPECT_EQ(roller->ShownNumber(), 4);
}

TEST(RewardEffectsTest, MoneySpentFloatsItsAmountForASecond) {
    engine::testing::Harness app;
    auto* parent = engine::GameObject::Create("UiRoot");
    GameManager::ComCostMoneyParticle(parent->transform(), 1500);
    // The effect is looked up under the parent it was attached to, since the call above hands back
    // nothing that the test uses.
    auto* anim = parent->GetComponentInChildren<ComReducingAnim>();
    ASSERT_NE(anim, nullptr);
    // The expected text is built with the same number formatting, so a change of that formatting
    // does not break this test.
    EXPECT_EQ(anim->PriceTxt->text(), "-" + JubKeys::GetStringStr(1500));
    EXPECT_EQ(anim->PriceTxt->fontSize(), 70);
    EXPECT_EQ(anim->transform()->localPosition(), glm::vec3(0, 100, 0));
    engine::Ref<ComReducingAnim> ref(anim);
    // The effect is still there at 0.9 seconds and gone at 1.1, which brackets its life of about
    // one second.
    app.Advance(0.9);
    EXPECT_TRUE(ref);
    app.Advance(0.2);
    EXPECT_FALSE(ref);
    // An unknown text prefab gives null, so a caller with a variable name has to check the result.
    EXPECT_EQ(ComReducingAnim::Create(parent->transform(), "NoSuchText"), nullptr);
    ASSERT_NE(ComReducingAnim::Create(parent->transform(), ComReducingAnim::ExpPrefab), nullptr);
}

TEST(RewardEffectsTest, StoryMessagesAreQueuedOnceAndSurviveBadStoredValues) {
    engine::testing::Harness app;
    EXPECT_TRUE(GameManager::NeedAddMessages().empty());
    GameManager::AddMessageInQue("S_Old_Jatta2");
    GameManager::AddMessageInQue("S_Fat");
    GameManager::AddMessageInQue("S_Old_Jatta2");
    // The repeated id keeps its first place and is not moved to the end.
    EXPECT_EQ(GameManager::NeedAddMessages(), (std::vector<std::string>{"S_Old_Jatta2", "S_Fat"}));
    EXPECT_EQ(engine::Prefs::GetString(GameManager::NeedAddMessagesKey), "[\"S_Old_Jatta2\",\"S_Fat\"]");

    // The three values are text that is not JSON, a JSON object and a JSON number. None is a list,
    // and each reads as an empty queue.
    for (const char* bad : {"not json", "{\"a\":1}", "42"}) {
        engine::Prefs::SetString(GameManager::NeedAddMessagesKey, bad);
        EXPECT_TRUE(GameManager::NeedAddMessages().empty()) << bad;
    }
    // The last bad value, 42, is still stored at this point. Adding a message replaces it with a
    // new list.
    GameManager::AddMessageInQue("S_Fat");
    EXPECT_EQ(GameManager::NeedAddMessages(), std::vector<std::string>{"S_Fat"});

    // The first sale of that one type brings its story.
    engine::Prefs::SetString(GameManager::NeedAddMessagesKey, "[]");
    // The first sale queues S_Man_cancer; the second leaves the queue with that single entry.
    GameData::AddSellCarNum("1023000");
    GameData::AddSellCarNum("1023000");
    EXPECT_EQ(GameManager::NeedAddMessages(), std::vector<std::string>{"S_Man_cancer"});
}

}  // namespace
