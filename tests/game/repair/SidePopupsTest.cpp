// The car check scan and the repair flow's side popups, opened over the lot as an opener would (through
// the dialog manager), played by taps, the back key and elapsed time.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubKeys.h"
#include "game/market/GameCurLevelPopup.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/platform/JubAdsManager.h"
#include "game/repair/GamBackToRepairPopup.h"
#include "game/repair/GameCarCheckPopup.h"
#include "game/repair/GameEmptyRepairPopup.h"
#include "game/repair/GameOpeNotEnoughPopup.h"
#include "game/repair/GameOpeRvSkipPopup.h"
#include "game/repair/RepairSidePopups.h"
#include "tests/game/repair/RepairRoomTestSupport.h"

using namespace repair_test;

namespace {

// Checks what the repair side popups show, when they close and which answer they hand back to
// their opener. The fixture boots the game to the lot and clears it before a test body runs. A
// popup's public fields are set between its creation and the next simulated frame, because it
// reads them as it starts; one test leaves them out and sees the popups give up. Answers are
// collected in a list, so a missing report and a doubled one both show. The worth test at the end
// calls the price calculation directly and opens nothing.
constexpr const char* kType = "1001000";

// The fixture is the app itself: gtest builds a new one per test, so the RepairApp constructor
// boots a game before SetUp plays it to the lot.
class SidePopups : public ::testing::Test, protected RepairApp {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps gtest from running the test body, so no test goes on
        // without the lot.
        ASSERT_TRUE(PlayToLot());
        // The login calendar of a new day would cover the popups.
        h().Advance(1.0);
        // Loops over a copy, so a close that changes the manager's list cannot disturb the
        // iteration.
        for (auto* p : std::vector<JubPopupBase*>(JubDialogManager::Instance->existPopupList)) p->ForceClosePopup();
        h().Advance(1.0);
        RepairSidePopups::Register();
    }
    template <class T>
    T* Open(const char* path) {
        // The popup comes back before a frame has run, which leaves the caller time to fill in its
        // fields.
        T* popup = JubDialogManager::CreatePopup<T>(path);
        EXPECT_NE(popup, nullptr) << path;
        return popup;
    }
    template <class T>
    static bool IsOpen() {
        // Looks for the object in the scene, so a popup still playing its closing animation counts
        // as open. Tests therefore let time pass after a close before expecting false.
        return engine::FindObjectOfType<T>() != nullptr;
    }
    // Longer than the 0.3 s a popup such as the car check takes to appear.
    void Shown() { h().Advance(0.4); }
    bool VideoReady() {
        // Gives up after 5 s and returns false, so callers assert on it before they tap a video
        // button.
        return h().StepUntil([] { return JubAdsManager::Instance && JubAdsManager::Instance->m_RvAdsRewady; }, 5.0);
    }
};

// ---- Car check ----

TEST_F(SidePopups, ACheckOfEngineBayWorkOnlyHasNoMarkerAndClosesSoonAfterItsFirstCheck) {
    auto* check = Open<GameCarCheckPopup>(GameCarCheckPopup::PrefabPath);
    check->SelfCar = NewCar(kType, {OpeType::AddOil, OpeType::GlassWater, OpeType::AntiFreeze});
    // The first frame runs the popup's start, which reads SelfCar and places the markers.
    h().Step(1);
    EXPECT_EQ(check->MarkerCount(), 0);
    // Shown after 0.3 s, first check 0.2 to 0.4 s later, closing 0.3 s after that, gone 0.3 s on.
    h().Advance(0.75);
    EXPECT_TRUE(IsOpen<GameCarCheckPopup>());
    // The phases add up to between 1.1 and 1.3 s. The popup is therefore still there at about 0.75
    // s and gone by about 1.45 s, whatever delay the first check drew.
    h().Advance(0.7);
    EXPECT_FALSE(IsOpen<GameCarCheckPopup>());
}

TEST_F(SidePopups, FiveBodyOperationsGetFiveMarkersInTheirOwnSlotsRevealedAsTheBarPasses) {
    auto* check = Open<GameCarCheckPopup>(GameCarCheckPopup::PrefabPath);
    // Six operations but five markers: the oil is engine bay work and gets none.
    check->SelfCar = NewCar(kType, {OpeType::Bubble, OpeType::AddOil, OpeType::Water, OpeType::Rust,
                                     OpeType::Scratch, OpeType::SheetMetal});
    h().Step(1);
    ASSERT_EQ(check->MarkerCount(), 5);
    std::set<int> slots;
    for (const auto& marker : check->AllPointUis) {
        const glm::vec3 at = marker->transform()->localPosition();
        EXPECT_EQ(marker->transform()->localScale().x, 0.0f) << "hidden until revealed";
        for (int i = 0; i < check->PointParent->childCount(); ++i) {
            // Markers are compared in the space that holds PointParent, so the parent's own
            // position is added to the slot's.
            const glm::vec3 slot = check->PointParent->localPosition() + check->PointParent->GetChild(i)->localPosition();
            // The set holds slot indices, so two markers placed on the same slot count once and
            // the size falls short of five.
            if (std::abs(at.x - slot.x) <= 40.0f && std::abs(at.y - slot.y) <= 40.0f) slots.insert(i);
        }
    }
    EXPECT_EQ(slots.size(), 5u) << "each marker within 40 of a slot of its own";

    Shown();
    ui().Back();
    h().Step(2);
    EXPECT_TRUE(IsOpen<GameCarCheckPopup>()) << "back is ignored while scanning";

    // Revealed in the first sweep to the right (60 s at 10 a second), then it closes.
    ASSERT_TRUE(h().StepUntil([check] { return check->RevealedCount() == 5; }, 70.0));
    // The lambda does not touch the check pointer, since the popup it points to goes away during
    // this wait.
    ASSERT_TRUE(h().StepUntil([] { return !IsOpen<GameCarCheckPopup>(); }, 2.0));
}

TEST_F(SidePopups, TheScanBarTurnsMirroredAt300AndOnlyBelowMinus480OnTheLeft) {
    auto* check = Open<GameCarCheckPopup>(GameCarCheckPopup::PrefabPath);
    // More body work than slots: the extras are skipped.
    std::vector<OpeType> opes(GameCarCheckPopup::SlotCount + 2, OpeType::Bubble);
    check->SelfCar = NewCar(kType, opes);
    h().Step(1);
    // SlotCount + 2 operations ask for a marker; the two without a slot are reported in the log.
    EXPECT_EQ(check->MarkerCount(), GameCarCheckPopup::SlotCount);
    EXPECT_TRUE(h().log().Contains("检测点位不足"));
    // Markers out of the bar's reach keep the scan going for a whole round.
    for (auto& marker : check->AllPointUis) marker->transform()->SetLocalPosition({2000.0f, 0.0f, 0.0f});
    Shown();
    engine::Transform* bar = check->ScanTrans.Get();
    // At 10 units a second the bar has moved about one unit since the popup appeared, so a
    // tolerance of 2 still proves a start at -300.
    EXPECT_NEAR(bar->localPosition().x, -300.0f, 2.0f);
    // Both start values lie outside the bar's range, so the first reading replaces them.
    float most = -1000, least = 1000;
    bool mirroredAtRight = false, jumpedBack = false;
    float last = bar->localPosition().x;
    // Bounds the wait at 140 s of 60 frames. A round is 600 units to the right in 60 s and 780
    // back to -480 in 78 s, 138 s in all.
    for (int i = 0; i < 60 * 140 && IsOpen<GameCarCheckPopup>(); ++i) {
        h().Step(1);
        const float x = bar->localPosition().x;
        most = std::max(most, x);
        least = std::min(least, x);
        // The exact comparison holds because the bar is set to 300 at the turn, not left wherever
        // the frame's movement took it.
        if (x == 300.0f && bar->localScale().x == -1.0f) mirroredAtRight = true;
        // A reading below -470 followed by exactly -300 one frame later is a jump, not movement at
        // 10 a second. The bar must then face right again.
        if (last < -470.0f && x == -300.0f) jumpedBack = bar->localScale().x == 1.0f;
        last = x;
    }
    EXPECT_FLOAT_EQ(most, 300.0f);
    EXPECT_TRUE(mirroredAtRight);
    // The turn comes after -480 is passed. A frame moves the bar about 0.17, so the lowest reading
    // lies just under -480, well within half a unit.
    EXPECT_GE(least, -480.5f);
    EXPECT_LT(least, -479.0f);
    EXPECT_TRUE(jumpedBack);
}

TEST_F(SidePopups, APopupWithoutItsCarOrOperationLogsAndClosesTellingTheOpenerNo) {
    // The car check gets no car here, the second popup no operation, and the third a car but no
    // operation. All start in the same wait below.
    Open<GameCarCheckPopup>(GameCarCheckPopup::PrefabPath);
    std::vector<bool> answers;
    Open<GameOpeNotEnoughPopup>(GameOpeNotEnoughPopup::PrefabPath)->BuyResultAc = [&answers](bool b) {
        answers.push_back(b);
    };
    auto* skip = Open<GameOpeRvSkipPopup>(GameOpeRvSkipPopup::PrefabPath);
    skip->SelfCar = NewCar(kType, {OpeType::Rust});
    skip->OnRvSkipAc = [&answers](bool b) { answers.push_back(b); };
    h().Advance(1.0);
    EXPECT_FALSE(IsOpen<GameCarCheckPopup>());
    EXPECT_FALSE(IsOpen<GameOpeNotEnoughPopup>());
    EXPECT_FALSE(IsOpen<GameOpeRvSkipPopup>());
    // Two entries for three popups: the car check is given no callback.
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    for (const char* who : {"GameCarCheckPopup -> ProcessStart", "GameOpeNotEnoughPopup -> ProcessStart",
                            "GameOpeRvSkipPopup -> ProcessStart"})
        EXPECT_TRUE(h().log().Contains(who)) << who;
}

// ---- Back to repair ----

TEST_F(SidePopups, BackToRepairEntersTheRoomMarkingTheMapOrDeclines) {
    // One row per button that leads to the room, with the value the tap must leave in OpenMap.
    const struct {
        const char* button;
        bool openMap;
    } ways[] = {{"GoToRepairRoom", false}, {"MapBtn", true}};
    for (const auto& way : ways) {
        // Starts from the opposite value, so the tap has to write the flag in both rows. A
        // leftover value cannot pass.
        GameCurLevelPopup::OpenMap = !way.openMap;
        GameData::CurCar = NewCar(kType, {OpeType::Bubble});
        GameRepairRoomManager::CurSceneType = 0;
        std::vector<bool> answers;
        auto* popup = Open<GamBackToRepairPopup>(GamBackToRepairPopup::PrefabPath);
        popup->GoToRepairAc = [&answers](bool b) { answers.push_back(b); };
        Shown();
        ASSERT_TRUE(ui().Tap(way.button)) << ui().last();
        EXPECT_EQ(GameCurLevelPopup::OpenMap, way.openMap) << way.button;
        // The scene can be loaded while the loading popup is still up, so both conditions are
        // awaited.
        ASSERT_TRUE(h().StepUntil([] { return SceneLoaded(SceneId::Repair) && !GameManager::InLoading; }, 15.0));
        // Going to the room is not reported through the callback; declining below is, with false.
        EXPECT_TRUE(answers.empty());
        // Back to the lot, so the next row and the decline below open their popup over the same
        // scene.
        GameManager::EnterScene(SceneId::CarsSell);
        ASSERT_TRUE(h().StepUntil([] { return SceneLoaded(SceneId::CarsSell) && !GameManager::InLoading; }, 15.0));
        h().Advance(1.0);
    }

    std::vector<bool> answers;
    auto* popup = Open<GamBackToRepairPopup>(GamBackToRepairPopup::PrefabPath);
    popup->GoToRepairAc = [&answers](bool b) { answers.push_back(b); };
    Shown();
    ASSERT_TRUE(ui().Tap("NoThanks")) << ui().last();
    h().Advance(0.5);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(IsOpen<GamBackToRepairPopup>());
    EXPECT_FALSE(SceneLoaded(SceneId::Repair));
}

// ---- Nothing to repair ----

TEST_F(SidePopups, TheEmptyRepairPopupIgnoresBackInItsEntryThenBothWaysRaiseOnlyTheGoButton) {
    std::vector<std::string> clicks;
    // The list's address is the subscription's key. The event is static and outlives the test, so
    // the same key removes the handler at the end.
    JubEvents::uiButtonClickEvent.Add(&clicks, [&clicks](const std::string& n) { clicks.push_back(n); });
    auto* popup = Open<GameEmptyRepairPopup>(GameEmptyRepairPopup::PrefabPath);
    h().Advance(0.35);
    // Confirms that 0.35 s still falls inside the entry; otherwise the ignored back key would
    // prove nothing.
    ASSERT_TRUE(popup->InAnim());
    ui().Back();
    h().Step(1);
    EXPECT_TRUE(clicks.empty());
    ASSERT_TRUE(h().StepUntil([popup] { return !popup->InAnim(); }, 1.0));
    EXPECT_FLOAT_EQ(popup->RoleUi->transform()->localPosition().x, -330.0f);
    ui().Back();
    h().Step(1);
    ASSERT_TRUE(ui().Tap("GoBtn")) << ui().last();
    // One entry from the back key and one from the button, both under the same event name.
    EXPECT_EQ(clicks, (std::vector<std::string>{"EmptyToMarketBtn", "EmptyToMarketBtn"}));
    h().Advance(1.0);
    EXPECT_TRUE(IsOpen<GameEmptyRepairPopup>()) << "nothing handles the go button";

    ASSERT_TRUE(ui().Tap("CloseBtn")) << ui().last();
    h().Advance(0.35);
    // The role has slid out while the popup still exists, so its position is read before the next
    // wait removes it.
    EXPECT_FLOAT_EQ(popup->RoleUi->transform()->localPosition().x, -1000.0f);
    h().Advance(0.5);
    EXPECT_FALSE(IsOpen<GameEmptyRepairPopup>());
    JubEvents::uiButtonClickEvent.Remove(&clicks);
}

// ---- A missing consumable ----

TEST_F(SidePopups, AMissingConsumableShowsTheOperationsPriceCut) {
    const struct {
        OpeType type;
        const char* cut;
    } cases[] = {{OpeType::Bubble, "-3%"}, {OpeType::Rust, "-8%"}, {OpeType::SheetMetal, "-10%"}, {OpeType::Ignition, "-0%"}};
    for (const auto& c : cases) {
        auto* popup = Open<GameOpeNotEnoughPopup>(GameOpeNotEnoughPopup::PrefabPath);
        popup->TargetOpe = std::make_shared<OpeData>();
        popup->TargetOpe->Type = c.type;
        h().Step(1);
        EXPECT_EQ(ui().TextOf("PriceDownText"), c.cut) << OpeTypeName(c.type);
        EXPECT_EQ(ui().TextOf("ContentText"),
                  GameLocalization::Get("txt_ope_not_enough_content_" + OpeTypeName(c.type)));
        EXPECT_NE(ui().TextOf("BuyNewBtnText").find(GameLocalization::Get(popup->TargetOpe->GetNameKey())),
                  std::string::npos);
        EXPECT_EQ(popup->RvBtn->RvKey, "操作道具不足Rv_" + GameLocalization::Get(popup->TargetOpe->GetNameKey()));
        EXPECT_EQ(popup->RvBtn->RvPlace, "内容_整备道具不足");
        popup->ClosePopup();
        // Texts are looked up by object name, so the old popup must be gone before the next row
        // opens one with the same names.
        h().Advance(0.5);
    }
}

TEST_F(SidePopups, AMissingConsumableReportsFalseWithoutAVideoAndTrueOnceAfterOne) {
    std::vector<bool> answers;
    // Opens a fresh popup past its entry, so the back key and the taps reach it in its shown
    // state.
    auto open = [&] {
        auto* popup = Open<GameOpeNotEnoughPopup>(GameOpeNotEnoughPopup::PrefabPath);
        popup->TargetOpe = std::make_shared<OpeData>();
        popup->TargetOpe->Type = OpeType::Rust;
        popup->BuyResultAc = [&answers](bool b) { answers.push_back(b); };
        Shown();
        return popup;
    };
    open();
    ui().Back();
    h().Step(2);
    EXPECT_TRUE(IsOpen<GameOpeNotEnoughPopup>()) << "back is ignored once shown";
    ASSERT_TRUE(ui().Tap("BuyOldBtn")) << ui().last();
    h().Advance(0.5);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(IsOpen<GameOpeNotEnoughPopup>());

    // The video is awaited before the popup opens, so the tap on its button has one to play.
    ASSERT_TRUE(VideoReady());
    answers.clear();
    open();
    ASSERT_TRUE(ui().Tap("RvBtn")) << ui().last();
    ASSERT_TRUE(h().StepUntil([] { return !IsOpen<GameOpeNotEnoughPopup>(); }, 10.0));
    // The extra second gives a second report time to arrive, which the exact list below would
    // catch.
    h().Advance(1.0);
    EXPECT_EQ(answers, std::vector<bool>{true});
}

// ---- Operation skip ----

TEST_F(SidePopups, TheSkipReportsFalseOnBackAndTrueAfterAVideoEachOnce) {
    // Both rounds share this car, and index 1 is its Rust operation.
    auto car = NewCar(kType, {OpeType::Bubble, OpeType::Rust});
    std::vector<bool> answers;
    auto open = [&] {
        auto* popup = Open<GameOpeRvSkipPopup>(GameOpeRvSkipPopup::PrefabPath);
        popup->SelfCar = car;
        popup->SelfOpe = car->AllOpeList[1];
        popup->OnRvSkipAc = [&answers](bool b) { answers.push_back(b); };
        Shown();
        return popup;
    };
    auto* popup = open();
    EXPECT_EQ(ui().TextOf("PriceText"), std::to_string(GameOpeRvSkipPopup::OpeWorth(*car, *car->AllOpeList[1])));
    EXPECT_EQ(popup->RvBtn->RvKey, "激励视频_整备跳过_" + GameLocalization::Get(car->AllOpeList[1]->GetNameKey()));
    // Here the back key closes the popup and counts as a refusal, unlike in the missing consumable
    // popup.
    ui().Back();
    h().Advance(0.5);
    EXPECT_EQ(answers, std::vector<bool>{false});

    ASSERT_TRUE(VideoReady());
    answers.clear();
    open();
    ASSERT_TRUE(ui().Tap("RvBtn")) << ui().last();
    ASSERT_TRUE(h().StepUntil([] { return !IsOpen<GameOpeRvSkipPopup>(); }, 10.0));
    h().Advance(1.0);
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(SidePopups, AnOperationIsWorthItsShareOfThePriceScaledByWhatThePartsAdd) {
    auto car = NewCar(kType, {OpeType::Bubble, OpeType::Rust, OpeType::Scratch, OpeType::SheetMetal});
    // Without parts and wear, the worth is the operation's share of the price alone.
    car->CurPartDic = PartDic();
    car->carAttrition.reset();
    const auto config = GameData::Instance().AllCarConfigurationDic.get(kType);
    ASSERT_TRUE(config);
    const auto row = GameData::Instance().AllCarPreparingTypeGLDDic.get(static_cast<int>(OpeType::Rust));
    ASSERT_TRUE(row);
    const float share = row->CarLevelPirceDic.get(config->Level);
    const OpeData& rust = *car->AllOpeList[1];
    const int plain = GameOpeRvSkipPopup::OpeWorth(*car, rust);
    // The share is a percentage for the car's grade, and the result is rounded down: a price of
    // 1234 with a share of 8 gives 98.72, so 98.
    EXPECT_EQ(plain, static_cast<int>(std::floor(config->Price * share * 0.01)));

    // The shipped car types have no base scores, so the parts' scores leave the worth as it is.
    auto part = std::make_shared<PartData>();
    for (const char* key : JubKeys::CarScoreKeys) part->AllScoreDic[key] = 40;
    car->CurPartDic["99"] = part;
    EXPECT_EQ(GameOpeRvSkipPopup::OpeWorth(*car, rust), plain);
    // With base scores, parts that add as much again double it.
    for (const char* key : JubKeys::CarScoreKeys) config->CarPropertyTypeDic.set(key, 40);
    // Own scores of 40 plus 40 from the part, over the own 40, give a factor of 2. The scores stay
    // in the shared configuration for the rest of this test.
    EXPECT_EQ(GameOpeRvSkipPopup::OpeWorth(*car, rust), 2 * plain);

    // The repair cost term of a worn car is spread over its operations.
    car->carAttrition = std::make_shared<CarAttrition>();
    car->carAttrition->ReallyAttrition = 100;
    car->carAttrition->CarPreparingNum = 1000;
    car->CurPartDic = PartDic();
    // A cost of 1000 over the car's four operations adds 250 to the percentage. Clearing the parts
    // has brought the factor back to 1.
    EXPECT_EQ(GameOpeRvSkipPopup::OpeWorth(*car, rust),
              static_cast<int>(std::floor(config->Price * (share + 250) * 0.01)));

    // At 0 % the car's own scores count nothing, so the parts' cannot be divided by them: worth 0.
    car->carAttrition->ReallyAttrition = 0;
    car->CurPartDic["99"] = part;
    EXPECT_EQ(GameOpeRvSkipPopup::OpeWorth(*car, rust), 0);

    // A type without a price row counts only the cost term, and says so.
    OpeData decal;
    decal.Type = OpeType::Decal;
    car->carAttrition->ReallyAttrition = 100;
    car->CurPartDic = PartDic();
    // The decal is not among the car's operations, yet the cost is still divided by its four: 1000
    // / 4 = 250, with a share of 0.
    EXPECT_EQ(GameOpeRvSkipPopup::OpeWorth(*car, decal), static_cast<int>(std::floor(config->Price * 250 * 0.01)));
    EXPECT_TRUE(h().log().Contains("缺少整备价格"));
}

}  // namespace
