// The buy scene's three tutorial visits played as a new player would: started from the stored step, the
// narrator's lines tapped on, each hand tapped where it points, and the car the scene buys at the end.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/sdk/PublisherSdk.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/EventSystem.h"
#include "game/frame/GameLoadingPopup.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameScenes.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubKeys.h"
#include "game/market/GameBuySceneManager.h"
#include "game/market/GameFiveStarCarTipPopup.h"
#include "game/market/GameGotoRepairPopup.h"
#include "game/messages/ComDialogPopup.h"
#include "game/messages/MessageItem.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/progression/GameDialogPopup.h"
#include "game/progression/GameFtueHandPopup.h"
#include "game/repair/GameUsedCarItem.h"
#include "game/state/CurGLD.h"
#include "game/state/GameData.h"
#include "tests/game/ChineseDevice.h"

namespace {

using engine::testing::Harness;
using engine::testing::UiDriver;

// Matches the key exactly and scans the whole log, so it tells that an event was sent but neither
// when nor how often.
bool SentEvent(const std::string& key) {
    for (const auto& e : JubAnalysisManager::Sent())
        if (e.key == key) return true;
    return false;
}

// Keeps the car's own order and any repeats, so comparing the result with a list checks the
// sequence of faults and not just which kinds occur.
std::vector<OpeType> FaultTypes(const CarData& car) {
    std::vector<OpeType> out;
    for (const auto& ope : car.AllOpeList) out.push_back(ope->Type);
    return out;
}

// Every test starts with StartAt, which stores a tutorial step and boots again. After that Next()
// plays one player action at a time, and the order of its return values is the script under test.
// The scene accessors below dereference the live scene, so they belong after EnterBuyScene has
// succeeded.
class BuySceneTutorial : public ::testing::Test {
protected:
    BuySceneTutorial() : h_(test_language::Chinese(), [](engine::Runtime& rt) { GameScenes::Boot(rt); }), ui_(h_) {
        // A video would never be shown: the scripted inspection must not ask for one.
        engine::PublisherSdk::Get().SetVideoDecision([] { return engine::VideoOutcome::Skipped; });
    }

    // Stores the step and gold (when not negative) and starts the game again, which routes the step.
    void StartAt(int step, float gold = 0, bool toBuyScene = true) {
        h_.Step(2);
        // A negative step leaves the stored one alone, as a negative gold does below. StartAt(-1,
        // -1) is therefore a plain kill and restart on whatever the game had saved.
        if (step >= 0) GameData::CurFtueStep.Set(step);
        GameData::Instance().SetDailyLoginTime(engine::Clock::Today());
        if (gold >= 0) JubKeys::SetCurrency(JubKeys::GoldKey, gold);
        // The step, login day and gold are written before this restart because the new start is
        // what reads the step and picks the scene.
        h_.Restart();
        // A failed ASSERT in a helper returns from the helper only. The test body goes on, so the
        // first failure reported is the one to read.
        ASSERT_TRUE(h_.StepUntil([this] { return ui_.IsTappable(GameLoadingPopup::StartBtn); }, 20.0));
        ASSERT_TRUE(ui_.Tap(GameLoadingPopup::StartBtn)) << ui_.last();
        if (toBuyScene) EnterBuyScene();
    }
    void EnterBuyScene() {
        // Both conditions count: the scene object can exist while the loading screen is still up,
        // and taps belong after loading.
        ASSERT_TRUE(h_.StepUntil([] { return GameBuySceneManager::Instance && !GameManager::InLoading; }, 15.0));
    }
    GameBuySceneManager* Scene() const { return GameBuySceneManager::Instance.Get(); }
    std::shared_ptr<CarData> Car(int i) const { return Scene()->CurCarDatas[static_cast<size_t>(i)]; }
    // Null when no narrator is open. The popup comes and goes during a visit, so it is looked up
    // on each call instead of being kept.
    GameDialogPopup* Narrator() const { return engine::FindObjectOfType<GameDialogPopup>(); }
    // The scene blocks the player by disabling the event system. Without a manager or an event
    // system this answers false, so a false also covers the time before the game is up.
    bool InputBlocked() const {
        return GameManager::Instance && GameManager::Instance->CurEventSystem && !GameManager::Instance->CurEventSystem->enabled();
    }
    // One player's action: taps the narrator's shown line on, or the hand; returns what it tapped, after
    // the narrator's line when it was one.
    std::string Next() {
        std::string tapped;
        WaitForTap();
        // The predicate also records what it found. Hands are looked for before the line, so a
        // hand shown together with the narrator is what gets tapped. The line's text has to be
        // read here, before the tap moves the narrator on.
        h_.StepUntil([&] {
            if (ui_.IsTappable(GameDialogPopup::HandBtn)) tapped = GameDialogPopup::HandBtn;
            else if (ui_.IsTappable(GameFtueHandPopup::TipBtn)) tapped = GameFtueHandPopup::TipBtn;
            else if (Narrator() && Narrator()->CurState == 1 && ui_.IsTappable(GameDialogPopup::BgBtn))
                tapped = Narrator()->VisibleLine();
            return !tapped.empty();
        }, 20.0);
        // On a timeout the empty string goes back to the caller, whose own comparison then fails
        // as well and shows which step of the script was reached.
        if (tapped.empty()) {
            ADD_FAILURE() << "nothing to tap " << ui_.Tap(GameFtueHandPopup::TipBtn).message << " " << ui_.CenterOf(GameFtueHandPopup::TipBtn).x << "," << ui_.CenterOf(GameFtueHandPopup::TipBtn).y << " blocked " << InputBlocked();
            return tapped;
        }
        // The returned string doubles as the kind of tap: if it is neither of the two hand button
        // names, it is a narrator line and the tap goes to the background button.
        const bool line = tapped != GameDialogPopup::HandBtn && tapped != GameFtueHandPopup::TipBtn;
        EXPECT_TRUE(ui_.Tap(line ? GameDialogPopup::BgBtn : tapped)) << ui_.last();
        // A hand closes with an animation; it is not tapped twice.
        if (!line) h_.StepUntil([&] { return !ui_.IsTappable(tapped); }, 3.0);
        return tapped;
    }
    // Until the narrator or a hand waits for the player, who takes a moment to react.
    void WaitForTap() {
        // The result is ignored on purpose of the flow: on a timeout the caller carries on, and
        // Next() reports that there was nothing to tap.
        h_.StepUntil([this] {
            return ui_.IsTappable(GameDialogPopup::HandBtn) || ui_.IsTappable(GameFtueHandPopup::TipBtn) ||
                   (Narrator() && Narrator()->CurState == 1);
        }, 20.0);
        // This pause also lets a hand that has just appeared move on before HandPoint() is
        // measured.
        h_.Advance(0.4);
    }
    // The screen point the hand of the open hand popup shows.
    glm::vec2 HandPoint() const {
        // The hand is drawn by the dialog manager's UI camera, so that camera must project it. If
        // a piece is missing the result is (-1, -1), which makes a nearness check against a point
        // well inside the screen fail instead of dereferencing null.
        auto* hand = engine::FindObjectOfType<GameFtueHandPopup>();
        JubDialogManager* dm = JubDialogManager::Instance.Get();
        if (!hand || !hand->TipRoot || !dm || !dm->UiCamera) return glm::vec2(-1.0f);
        return glm::vec2(dm->UiCamera->WorldToScreenPoint(hand->TipRoot->position()));
    }
    glm::vec2 CarPoint(int i) const {
        // Cars stand in the 3D scene and go through its main camera. Both helpers return screen
        // points, which is what makes HandPoint() and CarPoint() comparable.
        return glm::vec2(Scene()->MainCam->WorldToScreenPoint(Scene()->GameUsedCarItems[static_cast<size_t>(i)]->transform()->position()));
    }
    // The common end of a visit: the repair scene is reached, the stored step has moved on to the
    // given value, and the input blocked during the script is released again.
    void ExpectRepairWith(int step) {
        ASSERT_TRUE(h_.StepUntil([] { return SceneId(GameManager::CurSceneIndex) == SceneId::Repair; }, 15.0));
        EXPECT_EQ(GameData::CurFtueStep.Get(), step);
        EXPECT_TRUE(!InputBlocked());
    }
    int StagePrice(int stage) const { return GameData::Instance().AllCurGLDOder.get(stage)->CurPrice; }

    // Must stay declared before ui_, which is constructed from it: members are built in
    // declaration order and destroyed in reverse.
    Harness h_;
    UiDriver ui_;
};

TEST_F(BuySceneTutorial, TheFixedCarsOfEachVisit) {
    // Zero in stars, colors and prices marks a value the visit leaves open. The checks below then
    // fall back to a range or skip the field.
    struct Row {
        int step;
        int stage;
        std::vector<int> stars;  // 0: any below five
        std::vector<int> colors;  // 0: any
        std::vector<int> prices;  // 0: the stage price +-20%
        std::vector<std::vector<OpeType>> faults;
        int broken;  // index of the broken car, or -1
    };
    const std::vector<OpeType> wash = {OpeType::Bubble, OpeType::Water};
    const std::vector<OpeType> paint = {OpeType::Rust, OpeType::Scratch};
    const Row rows[] = {
        {10000, 1, {2, 0, 3}, {1, 3, 2}, {10800, 9250, 10200}, {wash, paint, wash}, 1},
        {50000, 2, {3, 1, 4}, {1, 2, 3}, {14200, 10500, 12600}, {paint, wash, paint}, -1},
        {86000, 4, {5, 5, 5}, {0, 1, 0}, {0, 0, 0}, {wash, {OpeType::SheetMetal, OpeType::Rust, OpeType::Scratch}, wash}, -1},
    };
    // Each round restarts the same harness with another step, so the rows also show that one
    // visit's cars do not carry over into the next.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.step);
        StartAt(row.step);
        ASSERT_EQ(GameBuySceneManager::CurLevel, row.stage);
        const std::string type = GameData::Instance().AllCurGLDOder.get(row.stage)->CarTypeID;
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const CarData& car = *Car(i);
            EXPECT_EQ(car.Type, type);
            // For an open star the expected value is the actual one capped at 4. A car with 3
            // stars compares 3 with 3 and passes; one with 5 compares 5 with 4 and fails.
            EXPECT_EQ(car.CarStar->Star, row.stars[i] ? row.stars[i] : std::min(car.CarStar->Star, 4));
            if (row.colors[i]) {
                EXPECT_EQ(car.ColorIndex, row.colors[i]);
            }
            if (row.prices[i]) {
                EXPECT_EQ(car.BuyPrice, row.prices[i]);
            } else {
                // Integer arithmetic, multiplied first so that little is lost: a stage price of
                // 12345 gives the bounds 9876 and 14814, both inclusive.
                EXPECT_GE(car.BuyPrice, StagePrice(row.stage) * 8 / 10);
                EXPECT_LE(car.BuyPrice, StagePrice(row.stage) * 12 / 10);
            }
            EXPECT_EQ(FaultTypes(car), row.faults[i]);
            // An index of -1 equals no i, so in such a row all three cars must be whole.
            EXPECT_EQ(car.IsBroken, i == row.broken);
            if (car.IsBroken) {
                EXPECT_EQ(car.BrokenName, "水泡车");
            }
        }
    }
    // Checked once after all three visits, so it does not say which of them sent the events.
    EXPECT_TRUE(SentEvent("RG_ready_status_01") && SentEvent("RG_ready_status_02"));
}

TEST_F(BuySceneTutorial, FirstVisitInspectsABrokenCarAndBuysTheRightOneBlind) {
    StartAt(GameBuySceneManager::CheckFtueStep1, 20000);
    // Read after the start, so the difference taken at the end holds only what the visit itself
    // charged.
    const float gold = JubKeys::GetCurrency(JubKeys::GoldKey);
    EXPECT_EQ(Next(), "这辆车感觉挺便宜的，看看车况怎么样？");
    EXPECT_EQ(Next(), GameDialogPopup::HandBtn);
    // Next() has just waited for the hand to close. The block has to show up before the following
    // line appears, hence the short limit of one second.
    EXPECT_TRUE(h_.StepUntil([this] { return InputBlocked(); }, 1.0)) << "between the hands input is blocked";
    EXPECT_EQ(Next(), "二手车水很深的，我们还是用专业仪器检测下吧。");
    // Index 1 is the middle car, the broken one in the table of the first visit.
    EXPECT_EQ(GameBuySceneManager::SelectIndex, 1);
    EXPECT_EQ(Next(), GameDialogPopup::HandBtn);
    EXPECT_EQ(Next(), "哎呀！幸亏提前检测了下，以后可要多注意呢！赶紧换一辆吧。");
    EXPECT_TRUE(Car(1)->IsECD && Car(1)->IsBroken);
    EXPECT_TRUE(Scene()->ECDState[1]->activeInHierarchy()) << "the broken notice";
    EXPECT_FALSE(SentEvent("Check_the_car")) << "only the button sends it";
    EXPECT_EQ(Next(), GameDialogPopup::HandBtn);

    // The hand towards the right car (from the screen's right edge when the car lies beyond it), then the
    // scene selects it.
    WaitForTap();
    // Only the direction is compared, because the hand need not lie on the car itself when that
    // car is off screen.
    EXPECT_GT(HandPoint().x, CarPoint(1).x);
    EXPECT_TRUE(ui_.IsTappable(GameFtueHandPopup::TipBtn));
    EXPECT_EQ(Next(), GameFtueHandPopup::TipBtn);
    EXPECT_EQ(Next(), "试试这辆吧！我们回去处理一下看能不能卖个好价钱。");
    EXPECT_EQ(GameBuySceneManager::SelectIndex, 2);
    EXPECT_EQ(Next(), GameDialogPopup::HandBtn);

    // The go-to-repair popup, its hand on the way on, which the scene then presses.
    WaitForTap();
    auto* repair = engine::FindObjectOfType<GameGotoRepairPopup>();
    ASSERT_TRUE(repair);
    // The hand's root is not exactly the button's centre, so 60 pixels of distance are allowed.
    EXPECT_LT(glm::distance(HandPoint(), ui_.CenterOf(GameGotoRepairPopup::GoToBtn)), 60.0f);
    EXPECT_EQ(Next(), GameFtueHandPopup::TipBtn);
    ExpectRepairWith(20000);
    ASSERT_TRUE(GameData::CurCar);
    // The price of the third car (index 2) in the first visit's row, which proves that the
    // selected car and not the broken one was bought.
    EXPECT_EQ(GameData::CurCar->BuyPrice, 10200);
    // The car was bought without an inspection, so its flag must still be unset when it arrives at
    // the repair scene.
    EXPECT_FALSE(GameData::CurCar->IsECD);
    // The charge is the car's price less a tenth of the stage price. With a stage price of 10000
    // that would be 10200 - 1000 = 9200.
    EXPECT_FLOAT_EQ(gold - JubKeys::GetCurrency(JubKeys::GoldKey), 10200 - 0.1f * StagePrice(1));
    for (const char* e : {"F_Buycar_Freecheck_show", "F_Buycar_Freecheck_ck", "F_Buycar_buy_show", "F_Buycar_buy_ck"})
        EXPECT_TRUE(SentEvent(e)) << e;
}

TEST_F(BuySceneTutorial, SecondVisitTakesTheRightArrowAndAFreeVideoInspection) {
    StartAt(GameBuySceneManager::CheckFtueStep2, 20000);
    EXPECT_EQ(Next(), "挑车真费脑筋呀，还是用专业仪器检测吧。");
    EXPECT_EQ(Next(), GameDialogPopup::HandBtn);
    WaitForTap();
    // The second hand comes from the hand popup, not from the narrator, so it can be measured with
    // HandPoint() before it is tapped.
    EXPECT_LT(glm::distance(HandPoint(), ui_.CenterOf("FreeBtn")), 10.0f);
    EXPECT_EQ(Next(), GameFtueHandPopup::TipBtn);
    EXPECT_EQ(Next(), "神马情况，才一星？这可卖不上价钱，还是看看别的吧！");
    EXPECT_EQ(Car(1)->CarStar->Star, 1);
    EXPECT_TRUE(Car(1)->IsECD);
    EXPECT_EQ(Next(), GameDialogPopup::HandBtn);
    EXPECT_EQ(Next(), "观看视频可以请砖家帮我们检测，这次免费哟！");
    EXPECT_EQ(GameBuySceneManager::SelectIndex, 2);
    // CenterOf is enough here: the button only has to have a place on the screen, since the tap
    // itself goes to the narrator's hand.
    EXPECT_TRUE(ui_.CenterOf("ECDBtnRv").x > 0) << "the video button is offered";
    EXPECT_EQ(Next(), GameDialogPopup::HandBtn);
    EXPECT_EQ(Next(), "是四星车呢，还不错，就它吧！");
    EXPECT_TRUE(Car(2)->IsECD);
    // The fixture answers every video request with Skipped, so the inspection has to succeed
    // without one, and the car must not be recorded as inspected by video.
    EXPECT_FALSE(Car(2)->UseRvECD);
    EXPECT_EQ(Next(), GameDialogPopup::HandBtn);
    ExpectRepairWith(60000);
    const CarData& car = *GameData::CurCar;
    EXPECT_EQ(car.BuyPrice, 12600);
    // Unlike the blind purchase of the first visit, this car was inspected, so the cost of its
    // faults comes off the price along with the tenth of the stage price.
    const float charged = 12600 - GameBuySceneManager::AllOpeCost(car) - 0.1f * StagePrice(2);
    EXPECT_FLOAT_EQ(20000 - JubKeys::GetCurrency(JubKeys::GoldKey), charged);
    EXPECT_TRUE(SentEvent("F_Buycar_rightarrow_ck") && SentEvent("F_Buycar_RVcheck_ck"));
    // The scripted inspection reports under its own event; the one for an ordinary video
    // inspection must stay unsent.
    EXPECT_FALSE(SentEvent("Check_the_car_RV"));
}

TEST_F(BuySceneTutorial, ThirdVisitBuysTheFiveStarMiddleCarAndKeepsItsNumber) {
    StartAt(GameBuySceneManager::CheckFtueStep3, 1000);
    EXPECT_EQ(Next(), "平民超跑也是一代神车呢，稍微改装一下就可以去赛道驰骋了");
    WaitForTap();
    EXPECT_LT(glm::distance(HandPoint(), CarPoint(1)), 120.0f);
    EXPECT_EQ(Next(), GameFtueHandPopup::TipBtn);
    // Two hands follow each other with no line between them. Next() waits for the first to close,
    // so this cannot be the same hand tapped again.
    EXPECT_EQ(Next(), GameFtueHandPopup::TipBtn);
    // The five-star tip opens during the inspection and closes itself.
    ASSERT_TRUE(h_.StepUntil([] { return engine::FindObjectOfType<GameFiveStarCarTipPopup>() != nullptr; }, 10.0));
    EXPECT_TRUE(InputBlocked());
    // Waiting for the popup to open had to come first: a wait for it to be gone would succeed at
    // once while it had not yet appeared.
    ASSERT_TRUE(h_.StepUntil([] { return engine::FindObjectOfType<GameFiveStarCarTipPopup>() == nullptr; }, 10.0));
    EXPECT_EQ(Next(), "天呐，咱们运气可真好！五星级车可是非常稀有呢！修好赶紧去改装吧！");
    EXPECT_TRUE(SentEvent("RG_BuyFit_show"));
    EXPECT_EQ(Next(), GameDialogPopup::HandBtn);
    ExpectRepairWith(87000);
    ASSERT_TRUE(GameData::CurCar);
    EXPECT_EQ(GameData::CurCar->CarStar->Star, 5);
    // The number is stored as text, in the form that also keys the saved cars, so the next check
    // can use it directly for the lookup.
    EXPECT_EQ(GameData::FtueCar_86000.Get(), std::to_string(GameData::CurCar->BuyCarNum));
    EXPECT_TRUE(GameData::Instance().SaveData->AllCarDic.contains(GameData::FtueCar_86000.Get()));
}

TEST_F(BuySceneTutorial, AKillMidVisitReplaysItFromTheStart) {
    StartAt(GameBuySceneManager::CheckFtueStep1, 20000);
    EXPECT_EQ(Next(), "这辆车感觉挺便宜的，看看车况怎么样？");
    EXPECT_EQ(Next(), GameDialogPopup::HandBtn);
    EXPECT_EQ(Next(), "二手车水很深的，我们还是用专业仪器检测下吧。");
    // Three actions into the visit the game is killed, with step and gold left as saved.
    StartAt(-1, -1);
    // Nothing done so far may have moved the stored step, since that step alone decides that the
    // visit is played again from its first line.
    EXPECT_EQ(GameData::CurFtueStep.Get(), GameBuySceneManager::CheckFtueStep1);
    EXPECT_EQ(GameBuySceneManager::CurLevel, 1);
    EXPECT_EQ(Next(), "这辆车感觉挺便宜的，看看车况怎么样？");
    EXPECT_EQ(GameData::Instance().SaveData->AllCarDic.size(), 0u);
}

TEST_F(BuySceneTutorial, StageFourBeforeTheThirdVisitStartsItUnlessAnOrderIsCurrent) {
    // The case with an order runs first. Each round stores step 80000 again, so the second does
    // not depend on what the first left behind.
    for (const bool order : {true, false}) {
        SCOPED_TRACE(order);
        // Passing false skips the wait for the buy scene, because this step leads to the lot,
        // which is awaited next.
        StartAt(80000, 0, false);
        ASSERT_TRUE(h_.StepUntil([] { return SceneId(GameManager::CurSceneIndex) == SceneId::CarsSell && !GameManager::InLoading; }, 15.0));
        auto message = std::make_shared<MessageItem>();
        message->Type = PhoneMessageType::FindCar;
        ComDialogPopup::CurMessage = order ? message : nullptr;
        // The stage is set before the scene is entered, as the visit is chosen when the scene
        // starts.
        GameBuySceneManager::CurLevel = 4;
        GameManager::EnterScene(SceneId::BuyScene);
        EnterBuyScene();
        // With an order the test expects that nothing happens, which means something only after
        // the tutorial has had time to start.
        h_.Advance(1.0);
        EXPECT_EQ(GameData::CurFtueStep.Get(), order ? 80000 : GameBuySceneManager::CheckFtueStep3);
        EXPECT_EQ(Narrator() != nullptr, !order);
        ComDialogPopup::CurMessage = nullptr;
    }
}

}  // namespace
