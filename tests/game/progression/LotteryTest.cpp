// The parts shop opened from the refit screen: box draws by weight and level, paying gems or a video, the
// owned parts by category, and dissolving parts into gems one at a time or many at once.

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/sdk/PublisherSdk.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/progression/GameCurPopularityLevel.h"
#include "game/progression/GameDissolveAllTipsPopup.h"
#include "game/progression/GameDissolveTipsPopup.h"
#include "game/progression/GameLotteryBoxItem.h"
#include "game/progression/GameLotteryPopup.h"
#include "game/progression/GameLotteryRewardPopup.h"
#include "game/progression/GameLotteryUiItem.h"
#include "game/progression/GameTaskControl.h"
#include "game/repair/GameRefitUiControl.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/showroom/GameCarBarnListPopup.h"
#include "game/state/CarData.h"
#include "game/state/PartData.h"
#include "game/state/ProgressionRows.h"
#include "tests/game/ChineseDevice.h"
#include "tests/game/progression/ProgressionTestSupport.h"

namespace {

using progression_test::ProgressionGame;
using PartPtr = std::shared_ptr<PartData>;

// Builds rows that carry nothing but a weight, which is all the row choice is tested on.
RowList<GameLotteryWeight> Weights(const std::vector<int>& weights) {
    RowList<GameLotteryWeight> rows;
    for (int w : weights) {
        auto row = std::make_shared<GameLotteryWeight>();
        row->Weight = w;
        rows.push_back(row);
    }
    return rows;
}

TEST(LotteryWeights, ADrawTakesTheFirstRowWhoseRunningTotalReachesIt) {
    // The running totals are 0, 5 and 10. For r = 7 the first two fall short and the third reaches
    // it, so row 2 wins.
    const auto rows = Weights({0, 5, 5});
    // r = 0 takes the zero-weight first row; 1..5 the second; 6..10 the third; past the sum the first.
    const int expected[] = {0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 0};
    std::map<int, int> wins;
    for (int r = 0; r < 12; ++r) {
        EXPECT_EQ(GameLotteryBoxItem::WeightRowFor(rows, r), expected[r]) << "r = " << r;
        // Wins are counted for 0 to 9 only, ten draws for a weight sum of 10. Since 0 goes to the
        // zero-weight row, the split is 1, 5 and 4 and not 0, 5 and 5.
        if (r < 10) ++wins[GameLotteryBoxItem::WeightRowFor(rows, r)];
    }
    EXPECT_EQ(wins[0], 1) << "1 in 10 over the draws 0..9";
    EXPECT_EQ(wins[2], 4) << "4 in 10";
    // An empty table gives -1, not the index 0 that a draw past the sum falls back to.
    EXPECT_EQ(GameLotteryBoxItem::WeightRowFor({}, 0), -1);
}

engine::RuntimeOptions Android() {
    engine::RuntimeOptions o;
    o.device.platform = engine::Platform::Android;
    return o;
}

class Lottery : public ProgressionGame {
protected:
    // The tests compare literal Chinese texts, so the device language is fixed here and must stay
    // in step with them.
    Lottery() : ProgressionGame(test_language::Chinese(Android())) {}
    void SetUp() override {
        PlayToLot();
        // A fixed seed makes the draws repeatable. It is set after reaching the lot, so random
        // numbers used on the way there do not shift them.
        engine::Random::Seed(7);
    }

    // Into the refit screen with a fresh car, the way the showroom enters one.
    void EnterRefit() {
        auto car = std::make_shared<CarData>();
        car->Type = "1008000";
        car->Init(true);
        car->BuyCarNum = 900;
        GameData::Instance().BuyCar(car);
        // The car is owned and made current before the scene is entered, so the refit screen has a
        // car to show from the start.
        GameData::CurCar = car;
        GameRepairRoomManager::CurSceneType = 1;
        GameCarBarnListPopup::RefitState = 0;
        GameManager::EnterScene(SceneId::Repair);
        // Four things must hold before any tap: the control exists, its UI is shown, loading has
        // ended and the camera has stopped turning.
        ASSERT_TRUE(h_.StepUntil(
            [] {
                auto* s = GameRefitUiControl::Instance.Get();
                return s && s->UiShowed && !GameManager::InLoading && !s->CameraTurning();
            },
            20.0));
    }
    // Uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
    // The result may therefore be null, and callers assert on it before going on.
    GameLotteryPopup* OpenShop() {
        EnterRefit();
        EXPECT_TRUE(ui_.Tap("BtnStore")) << ui_.last();
        EXPECT_TRUE(h_.StepUntil([] { return GameLotteryPopup::Instance && GameLotteryPopup::Instance->handleBackEvent; }, 3.0));
        return GameLotteryPopup::Instance.Get();
    }
    // Adds the difference to the present amount, so it can lower the gems as well as raise them.
    static void SetGems(float n) { JubCurrencyBarControl::AddCurrency(JubKeys::GemKey, n - Gem()); }
    static int Owned(const std::string& id) { return GameData::GetPartAmount(id); }
    // Sums over every known part, so a test can tell how many pieces a box gave without knowing
    // which parts were drawn.
    static int TotalOwned() {
        int n = 0;
        for (const auto& [id, part] : GameData::Instance().PartDataAllDic) n += Owned(id);
        return n;
    }
    static PartPtr Part(const std::string& id) { return GameData::Instance().PartDataAllDic.get(id); }
    // Gives the ids in the order of the list, leaving out items that are gone or have no part, so
    // it can be compared with an expected order directly.
    static std::vector<std::string> Listed() {
        std::vector<std::string> ids;
        for (auto& item : GameLotteryPopup::Instance->GameLotteryUiItems)
            if (item && item->SelfData) ids.push_back(item->SelfData->Id);
        return ids;
    }
    // Null means the part is not listed, which the dissolve tests use to show that an item has
    // disappeared.
    static GameLotteryUiItem* Item(const std::string& id) {
        for (auto& item : GameLotteryPopup::Instance->GameLotteryUiItems)
            if (item && item->SelfData && item->SelfData->Id == id) return item.Get();
        return nullptr;
    }
    void CloseReward() {
        // The popup existing is not enough; its close button must also be ready to take a tap.
        ASSERT_TRUE(h_.StepUntil([this] { return GameLotteryRewardPopup::Instance && ui_.IsTappable(GameLotteryRewardPopup::CloseBtn); }, 3.0));
        ASSERT_TRUE(ui_.Tap(GameLotteryRewardPopup::CloseBtn)) << ui_.last();
        ASSERT_TRUE(h_.StepUntil([] { return !GameLotteryRewardPopup::Instance; }, 3.0));
    }
    static int Level() { return GameCurPopularityLevel::CarPopularityLevel(); }
};

TEST_F(Lottery, DrawsKeepPerformancePartsWithinTheLevelAndNeverGiveGradeZero) {
    for (int level : {1, 5}) {
        // Set when any draw of this level, from either box, gives an appearance part above the
        // level. One is enough to show that the limit does not apply to them.
        bool appearanceAbove = false;
        for (int boxId : {1, 2}) {
            // The draws are random, so the rules are checked over many of them: 400 rounds for
            // each box and level, with one free and one forced draw in each.
            for (int n = 0; n < 400; ++n) {
                const PartPtr part = GameLotteryBoxItem::Draw(boxId, false, level);
                ASSERT_TRUE(part) << "box " << boxId;
                EXPECT_GT(part->Star, 0) << part->Id;
                // Only performance parts are held to the level; an appearance part has no upper
                // limit here.
                if (part->Tab == JubKeys::RefitTabProp) {
                    EXPECT_LE(part->Star, level) << part->Id;
                }
                appearanceAbove = appearanceAbove || (part->Tab == JubKeys::RefitTabOutlook && part->Star > level);
                // With true as the second argument the draw must give a performance part, still
                // above grade 0 and within the level.
                const PartPtr sure = GameLotteryBoxItem::Draw(boxId, true, level);
                ASSERT_TRUE(sure);
                EXPECT_EQ(sure->Tab, JubKeys::RefitTabProp);
                EXPECT_TRUE(sure->Star > 0 && sure->Star <= level) << sure->Id;
            }
        }
        EXPECT_TRUE(appearanceAbove) << "appearance parts come at any grade, level " << level;
    }
    // Nothing to draw: no weight rows, or no performance part within level 0.
    EXPECT_FALSE(GameLotteryBoxItem::Draw(99, false, 1));
    // At level 0 a part would need a grade above 0 and at most 0, so no part is left and the draw
    // comes back empty.
    EXPECT_FALSE(GameLotteryBoxItem::Draw(1, true, 0));
}

TEST_F(Lottery, TheAdvancedBoxCostsGemsAndTooFewGemsBuyNothing) {
    GameLotteryPopup* shop = OpenShop();
    ASSERT_TRUE(shop);
    EXPECT_TRUE(TextShown("可开箱  D级  及以下配件")) << "the header at level 1, tags left out";
    ASSERT_EQ(shop->BoxItems().size(), 2u);
    // One gem short of the price, which is 100 as the purchase below shows: 250 gems become 150.
    SetGems(99);
    const int before = TotalOwned();
    ASSERT_TRUE(ui_.Tap("GameLotteryBoxItem_2/LotteryBtn")) << ui_.last();
    h_.Step(2);
    EXPECT_TRUE(TextShown("钻石不足！"));
    EXPECT_FALSE(GameLotteryRewardPopup::Instance);
    EXPECT_EQ(Gem(), 99);
    EXPECT_EQ(TotalOwned(), before);

    // Enough for two boxes, so the remaining 150 shows that a single price was taken.
    SetGems(250);
    const int boxes = GameTaskControl::GetDailyTaskCount(GameTaskType::OpenBoxCount);
    h_.Advance(0.5);
    ASSERT_TRUE(ui_.Tap("GameLotteryBoxItem_2/LotteryBtn")) << ui_.last();
    ASSERT_TRUE(h_.StepUntil([] { return GameLotteryRewardPopup::Instance.Get() != nullptr; }, 2.0));
    EXPECT_EQ(Gem(), 150);
    const auto drawn = GameLotteryRewardPopup::Instance->RewardDatas;
    ASSERT_EQ(drawn.size(), 5u);
    EXPECT_EQ(drawn.back()->Tab, JubKeys::RefitTabProp) << "the advanced box's last draw";
    EXPECT_LE(drawn.back()->Star, Level());
    EXPECT_EQ(TotalOwned(), before + 5);
    // The same part can be drawn more than once, so pieces are counted by id: two draws of one id
    // must leave two owned. This also relies on none of the drawn parts being owned beforehand.
    std::map<std::string, int> counts;
    for (const auto& p : drawn) ++counts[p->Id];
    for (const auto& [id, n] : counts) EXPECT_EQ(Owned(id), n) << id << " owned as often as drawn";
    // The daily task counts opened boxes, not parts, so five parts add one.
    EXPECT_EQ(GameTaskControl::GetDailyTaskCount(GameTaskType::OpenBoxCount), boxes + 1);

    // Closing the rewards shows the new amounts in the shown tab.
    CloseReward();
    h_.Step(2);
    // The shop is on the appearance tab, so only appearance parts are listed. Performance parts
    // that were drawn have no item here and are skipped in the loop that follows.
    for (const auto& id : Listed()) EXPECT_EQ(Part(id)->Tab, JubKeys::RefitTabOutlook);
    for (const auto& [id, n] : counts)
        if (Part(id)->Tab == JubKeys::RefitTabOutlook) {
            ASSERT_TRUE(Item(id)) << id;
            EXPECT_EQ(Item(id)->TextAmount->text(), "x" + std::to_string(n));
        }
}

TEST_F(Lottery, TheNormalBoxOpensOnlyForAWatchedVideo) {
    ASSERT_TRUE(OpenShop());
    auto& sdk = engine::PublisherSdk::Get();
    const int before = TotalOwned();
    // Read before either video, so the last check covers the skipped one as well as the watched
    // one.
    const float gems = Gem();
    sdk.settings.videoOutcome = engine::VideoOutcome::Skipped;
    ASSERT_TRUE(ui_.Tap("GameLotteryBoxItem_1/BtnRv")) << ui_.last();
    // Long enough for the skipped video to end and for a wrongly given reward to appear.
    h_.Advance(4.0);
    EXPECT_FALSE(GameLotteryRewardPopup::Instance);
    EXPECT_EQ(TotalOwned(), before);

    sdk.settings.videoOutcome = engine::VideoOutcome::Watched;
    // The button may not take a tap straight after the skipped video, so the test waits for it.
    ASSERT_TRUE(h_.StepUntil([this] { return ui_.IsTappable("GameLotteryBoxItem_1/BtnRv"); }, 5.0));
    ASSERT_TRUE(ui_.Tap("GameLotteryBoxItem_1/BtnRv")) << ui_.last();
    // The limit is longer than for the gem box, because the video has to run before the reward
    // comes.
    ASSERT_TRUE(h_.StepUntil([] { return GameLotteryRewardPopup::Instance.Get() != nullptr; }, 6.0));
    EXPECT_EQ(GameLotteryRewardPopup::Instance->RewardDatas.size(), 3u);
    EXPECT_EQ(TotalOwned(), before + 3);
    EXPECT_EQ(Gem(), gems) << "the video box costs no gems";
}

TEST_F(Lottery, TheHeaderNamesTheLevelsGradeAndTheListShowsOwnedPartsAboveGradeZero) {
    JubKeys::SetCurrency(JubKeys::PopKey, 2850);  // level 5
    // Wings (group 2) of grades 12 and 1, a hood (group 1), a grade-0 factory hub, a spent paint and an engine.
    for (const auto& [id, n] : std::vector<std::pair<std::string, int>>{
             {"20008", 1}, {"20001", 2}, {"10003", 1}, {"60001", 4}, {"30003", 0}, {"70009", 1}})
        GameData::SetPartAmount(id, n);
    GameLotteryPopup* shop = OpenShop();
    ASSERT_TRUE(shop);
    h_.Step(2);
    EXPECT_TRUE(TextShown("可开箱  B级  及以下配件"));
    EXPECT_EQ(shop->PoplarityTxt->text(), "5");
    // A group of -1 stands for ALL, the state in which the list is not narrowed to one category.
    EXPECT_EQ(GameLotteryPopup::NowGroup, -1);
    // Three of the six are missing for different reasons: 60001 has grade 0, 30003 has none left
    // and 70009 belongs to the performance tab.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"10003", "20001", "20008"})) << "groups in table order, grades ascending";
    ASSERT_TRUE(ui_.Tap("GameLotteryRefitUiCategory_Empennage")) << ui_.last();
    h_.Step(2);
    EXPECT_EQ(GameLotteryPopup::NowGroup, 2);
    // Group 2 keeps the two wings and drops the hood 10003.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"20001", "20008"}));
    ASSERT_TRUE(ui_.Tap("BtnPro")) << ui_.last();
    h_.Step(2);
    EXPECT_EQ(GameLotteryPopup::NowGroup, -1) << "a tab starts on ALL";
    EXPECT_EQ(Listed(), (std::vector<std::string>{"70009"}));
}

// One way through the dissolve popup. The count field is what is really dissolved, countText what
// the popup shows before the answer; they part ways when the player backs out, as in Refused with
// "5/5" shown and 0 dissolved.
struct DissolveCase {
    const char* name;
    int stock;
    float slider;       // < 0: left where the popup put it
    const char* button;  // nullptr: closed by the back key
    int count;
    const char* countText;
};

// gtest finds this overload by the argument's type and prints the case name in failure messages
// instead of the raw bytes.
void PrintTo(const DissolveCase& c, std::ostream* os) { *os << c.name; }

class DissolveOne : public Lottery, public ::testing::WithParamInterface<DissolveCase> {};

TEST_P(DissolveOne, PaysSplitNumForEveryPieceTheSliderChose) {
    const DissolveCase& c = GetParam();
    const std::string id = "20003";
    const PartPtr part = Part(id);
    GameData::SetPartAmount(id, c.stock);
    ASSERT_TRUE(OpenShop());
    // The part under test is listed in this category, so the tap narrows the list to it and its
    // neighbours.
    ASSERT_TRUE(ui_.Tap("GameLotteryRefitUiCategory_Empennage")) << ui_.last();
    h_.Step(2);
    ASSERT_TRUE(ui_.Tap("GameLotteryUiItem_" + id + "/DissolveBtn")) << ui_.last();
    ASSERT_TRUE(h_.StepUntil([] { return GameDissolveTipsPopup::Instance && GameDissolveTipsPopup::Instance->handleBackEvent; }, 3.0));
    GameDissolveTipsPopup& popup = *GameDissolveTipsPopup::Instance;
    // The popup starts a single piece at the right end and a larger stock at the left end.
    EXPECT_EQ(popup.CountSlider->value(), c.stock == 1 ? 1.0f : 0.0f);
    if (c.slider >= 0) {
        // Pressed at the point of the track that stands for the value.
        const auto rect = engine::UiQuery::ScreenRect(popup.CountSlider->gameObject());
        ASSERT_TRUE(rect);
        const float y = rect->y + rect->height / 2;
        // The drag runs at mid height from the left end to the share of the width that equals the
        // value, so 0.5 ends halfway along the track.
        ui_.Drag({rect->x, y}, {rect->x + rect->width * c.slider, y});
        h_.Step(2);
        // Screen positions do not map exactly onto slider values, hence the small tolerance.
        EXPECT_NEAR(popup.CountSlider->value(), c.slider, 0.01f);
    }
    EXPECT_EQ(popup.DissolveCountTxt->text(), c.countText);
    // stoi stops at the slash, so "3/5" gives 3 and the popup must offer three times SplitNum.
    EXPECT_EQ(popup.GetNumTxt->text(), std::to_string(part->SplitNum * std::stoi(c.countText))) << "gems for the count shown";
    // Read just before the answer, so the difference below comes from the dissolving alone.
    const float gems = Gem();
    if (c.button) {
        ASSERT_TRUE(ui_.Tap(c.button)) << ui_.last();
    } else {
        ui_.Back();
    }
    ASSERT_TRUE(h_.StepUntil([] { return !GameDissolveTipsPopup::Instance; }, 3.0));
    h_.Step(2);
    // When the popup is refused or left by the back key the count is 0, and this line checks that
    // the gems stay as they were.
    EXPECT_EQ(Gem(), gems + static_cast<float>(part->SplitNum * c.count));
    EXPECT_EQ(Owned(id), c.stock - c.count);
    // Looked up only now that the popup has closed, because an item found earlier may not outlive
    // the rebuild of the list.
    GameLotteryUiItem* item = Item(id);
    if (c.stock - c.count == 0) {
        EXPECT_FALSE(item) << "gone at the rebuild";
    } else {
        ASSERT_TRUE(item);
        EXPECT_EQ(item->TextAmount->text(), "x" + std::to_string(c.stock - c.count));
        EXPECT_FALSE(item->IsDissove);
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, DissolveOne,
                         ::testing::Values(DissolveCase{"StockOne", 1, -1, "DissolveBtn", 1, "1/1"},
                                           DissolveCase{"FiveAtHalf", 5, 0.5f, "DissolveBtn", 3, "3/5"},
                                           DissolveCase{"FiveAtRightEnd", 5, 1.0f, "DissolveBtn", 5, "5/5"},
                                           DissolveCase{"SliderAtZero", 5, -1, "DissolveBtn", 1, "1/5"},
                                           DissolveCase{"Refused", 5, 1.0f, "RefuseDissolveBtn", 0, "5/5"},
                                           DissolveCase{"ClosedByBack", 5, 1.0f, nullptr, 0, "5/5"}),
                         [](const auto& info) { return std::string(info.param.name); });

// One way through the popup for many parts: whether one piece of each is kept, whether the player
// confirms, and what is left. The order of the after array must match the ids array in the test.
struct DissolveAllCase {
    const char* name;
    bool keepOne;
    bool confirm;
    // Owned after, for the parts 20001 (owned 1), 20002 (owned 4) and 60001 (grade 0, owned 2).
    int after[3];
};

void PrintTo(const DissolveAllCase& c, std::ostream* os) { *os << c.name; }

class DissolveAll : public Lottery, public ::testing::WithParamInterface<DissolveAllCase> {};

TEST_P(DissolveAll, PicksGoDownToOneOrNoneAndGradeZeroStays) {
    const DissolveAllCase& c = GetParam();
    const std::string ids[] = {"20001", "20002", "60001"};
    const int stock[] = {1, 4, 2};
    // The stocks cover the edges: 20001 has a single piece, so keeping one leaves nothing to
    // dissolve, while 20002 has three to spare.
    for (int i = 0; i < 3; ++i) GameData::SetPartAmount(ids[i], stock[i]);
    GameLotteryPopup* shop = OpenShop();
    ASSERT_TRUE(shop);
    // The toggles on the items are used in select mode, so this tap has to come before them.
    ASSERT_TRUE(ui_.Tap("SelectBtn")) << ui_.last();
    h_.Step(1);
    ASSERT_TRUE(ui_.Tap("GameLotteryUiItem_20001/SelectMode/Toggle")) << ui_.last();
    ASSERT_TRUE(ui_.Tap("GameLotteryUiItem_20002/SelectMode/Toggle")) << ui_.last();
    h_.Step(1);
    ASSERT_TRUE(ui_.Tap("SplitBtn")) << ui_.last();
    ASSERT_TRUE(h_.StepUntil([] { return GameDissolveAllTipsPopup::Instance && GameDissolveAllTipsPopup::Instance->handleBackEvent; }, 3.0));
    GameDissolveAllTipsPopup& popup = *GameDissolveAllTipsPopup::Instance;
    // Just the two toggled parts reach the popup, although three are owned.
    EXPECT_EQ(popup.PartDatas.size(), 2u);
    EXPECT_FALSE(shop->GameLotteryUiItems.front()->SelectState) << "the list is back in normal mode";
    // A grade-0 part among the picks is never counted.
    popup.PartDatas.push_back(Part(ids[2]));
    // The part was pushed straight into the popup's list, so the shown number has to be refreshed
    // by hand.
    popup.UpdateRewardNum();
    // Keeping one is on by default, so only the cases without it tap the toggle.
    EXPECT_TRUE(popup.UseToggle->isOn());
    if (!c.keepOne) {
        ASSERT_TRUE(ui_.Tap("UseToggle")) << ui_.last();
    }
    h_.Step(1);
    int offered = 0;
    // Stops before 60001, which must add nothing. With one kept, 20001 adds 0 and 20002 adds three
    // times its SplitNum; without, they add one and four times.
    for (int i = 0; i < 2; ++i) offered += Part(ids[i])->SplitNum * (c.keepOne ? stock[i] - 1 : stock[i]);
    EXPECT_EQ(popup.GetNumTxt->text(), std::to_string(offered));
    // Worked out from the expected amounts over all three parts, independently of the number
    // offered.
    int gemsDue = 0;
    for (int i = 0; i < 3; ++i) gemsDue += Part(ids[i])->SplitNum * (stock[i] - c.after[i]);
    // Ties the case table to the offer: the pieces that go must be worth the gems shown, or
    // nothing if the player does not confirm. A mistyped after value fails here.
    EXPECT_EQ(gemsDue, c.confirm ? offered : 0);
    const float gems = Gem();
    if (c.confirm) {
        ASSERT_TRUE(ui_.Tap(GameDissolveAllTipsPopup::DissolveAllBtn)) << ui_.last();
    } else {
        ui_.Back();
    }
    ASSERT_TRUE(h_.StepUntil([] { return !GameDissolveAllTipsPopup::Instance; }, 3.0));
    h_.Step(2);
    EXPECT_EQ(Gem(), gems + static_cast<float>(gemsDue));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Owned(ids[i]), c.after[i]) << ids[i];
    // The item of 20002 must stay in the list exactly as long as a piece is owned.
    EXPECT_EQ(Item("20002") != nullptr, c.after[1] > 0);
}

// Grade 0 keeps its two pieces in all three cases, even though it is put among the picks.
INSTANTIATE_TEST_SUITE_P(Keep, DissolveAll,
                         ::testing::Values(DissolveAllCase{"KeepOneOn", true, true, {1, 1, 2}},
                                           DissolveAllCase{"KeepOneOff", false, true, {0, 0, 2}},
                                           DissolveAllCase{"ClosedWithoutConfirming", false, false, {1, 4, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Lottery, NothingPickedOrAutoSplitPaysNothing) {
    // Three pieces are owned, so there is something that could be dissolved by mistake.
    GameData::SetPartAmount("20002", 3);
    ASSERT_TRUE(OpenShop());
    // Both buttons lead to the same popup. SplitBtn is reached through select mode with nothing
    // toggled; AutoSplitBtn is tapped directly.
    for (const char* opener : {"SplitBtn", "AutoSplitBtn"}) {
        if (std::string(opener) == "SplitBtn") {
            ASSERT_TRUE(ui_.Tap("SelectBtn")) << ui_.last();
            h_.Step(1);
        }
        ASSERT_TRUE(ui_.Tap(opener)) << ui_.last();
        ASSERT_TRUE(h_.StepUntil([] { return GameDissolveAllTipsPopup::Instance && GameDissolveAllTipsPopup::Instance->handleBackEvent; }, 3.0));
        EXPECT_TRUE(GameDissolveAllTipsPopup::Instance->PartDatas.empty()) << opener;
        EXPECT_EQ(GameDissolveAllTipsPopup::Instance->GetNumTxt->text(), "0");
        const float gems = Gem();
        // Confirming is allowed with an empty list: the popup closes as usual, and neither gems
        // nor parts change.
        ASSERT_TRUE(ui_.Tap(GameDissolveAllTipsPopup::DissolveAllBtn)) << ui_.last();
        ASSERT_TRUE(h_.StepUntil([] { return !GameDissolveAllTipsPopup::Instance; }, 3.0));
        EXPECT_EQ(Gem(), gems);
        EXPECT_EQ(Owned("20002"), 3);
    }
}

}  // namespace
