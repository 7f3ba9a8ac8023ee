// The evaluation after a repair: digits, stars, gain or loss with its percentage, input held back until
// the show has run, and what it writes during the tutorial. Also the property row of the details view.

#include <gtest/gtest.h>

#include "game/progression/GameFtueHandPopup.h"

#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/ComNumberScroll.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubKeys.h"
#include "game/repair/GameEvaluateListItem.h"
#include "game/repair/GameEvaluatePopup.h"
#include "tests/game/repair/RepairRoomTestSupport.h"

namespace {

using repair_test::RepairApp;

// The prices map to GetPrice, BuyPrice and StaticSellPrice in MakeCar. Gain and percentage are
// measured from paid, not listed: 24000 paid and 30000 evaluated is 25%, where the listed 25000
// would give 20%.
struct Car {
    int paid;
    int listed;
    int evaluated;
    int stars;
};

std::shared_ptr<CarData> MakeCar(const Car& c) {
    auto car = std::make_shared<CarData>();
    car->Type = "1009000";
    car->GetPrice = c.paid;
    car->BuyPrice = c.listed;
    car->StaticSellPrice = c.evaluated;
    car->CarStar = std::make_shared<CarStar>();
    car->CarStar->Star = c.stars;
    return car;
}

// The car is handed over right after creation, before the caller steps a frame. Returns null when
// the popup could not be created.
GameEvaluatePopup* Open(const std::shared_ptr<CarData>& car) {
    auto* popup = JubDialogManager::CreatePopup<GameEvaluatePopup>(GameEvaluatePopup::PrefabPath);
    if (popup) popup->SelfCar = car;
    return popup;
}

// Returns false when the popup still refuses input at the limit, so a show that never ends fails
// the caller's assertion instead of hanging the test.
bool ShowRuns(RepairApp& app, GameEvaluatePopup* popup) {
    return app.h().StepUntil([popup] { return popup->AcceptsInput(); }, 20.0);
}

// The percentage is cut, not rounded: a gain of 123455789 on 1000 is 12345578.9% and reads
// 12345578. A loss of 20000 on 50000 reads -40%. Nine stars in the record light five, and a price
// of nine digits keeps its last seven.
TEST(EvaluationTest, DigitsStarsAndTheGainAsThePlayerReadsThem) {
    RepairApp app;
    ASSERT_TRUE(app.PlayToLot());
    const struct {
        Car car;
        const char* digits;
        int lit;
        const char* percent;
        bool red;
    } cases[] = {
        // Fewer digits than columns leave grey zeros in front; more are cut at the left.
        {{24000, 25000, 30000, 3}, "0030000", 3, "赚25%", false},
        {{1000, 1000, 123456789, 0}, "3456789", 0, "赚12345578%", false},
        {{50000, 50000, 30000, 9}, "0030000", 5, "赔-40%", true},
        // Bought for nothing: no division by zero.
        {{0, 0, 30000, 1}, "0030000", 1, "赚0%", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.digits);
        GameEvaluatePopup* popup = Open(MakeCar(c.car));
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(ShowRuns(app, popup));
        EXPECT_EQ(popup->ShownDigits(), c.digits);
        EXPECT_EQ(popup->StarsLit(), c.lit);
        // The sign is put in front of the formatted absolute difference, so a loss of 20000 is
        // expected as a minus and the text for 20000. A car bought for nothing still shows its
        // full 30000 here although its percentage is 0.
        EXPECT_EQ(popup->BenifitText->text(), (c.red ? "-" : "") + JubKeys::GetStringStr(std::abs(c.car.evaluated - c.car.paid)));
        EXPECT_EQ(popup->PercentText->text(), c.percent);
        EXPECT_EQ(popup->Word(), c.red ? GameEvaluatePopup::LossWord : GameEvaluatePopup::GainWord);
        EXPECT_EQ(popup->BenifitText->color().r > 0.8f && popup->BenifitText->color().g < 0.5f, c.red);
        // A column with no digit of the price is grey.
        const bool greyFirst = std::string(c.digits)[0] == '0';
        // The leftmost column is compared with the first expected digit: grey for "0030000", not
        // grey for "3456789".
        auto* firstDigit = popup->tScrolls[0]->gameObject()->GetComponentInChildren<engine::Text>(true);
        const engine::Color grey{189.0f / 255.0f, 189.0f / 255.0f, 189.0f / 255.0f, 1.0f};
        EXPECT_EQ(firstDigit->color() == grey, greyFirst);
        // StarColors[1] is the lit colour and StarColors[0] the unlit one. With three lit, images
        // 0 to 2 take the first and the rest the second.
        for (size_t j = 0; j < popup->StarImages.size(); ++j)
            EXPECT_EQ(popup->StarImages[j]->color(), popup->StarColors[static_cast<int>(j) < c.lit ? 1 : 0]) << j;
        popup->ClickChildBtn(GameEvaluatePopup::EndRepairBtn);
        // The Ref turns false once the popup is gone; waiting for that keeps the next case from
        // opening its popup over this one.
        engine::Ref<GameEvaluatePopup> ref(popup);
        ASSERT_TRUE(app.h().StepUntil([ref] { return !ref; }, 2.0));
    }
}

// Both ways out are tried while the show runs, then the back key once more after it. Closing by
// the button after the show is covered by the digits test, which ends each case that way.
TEST(EvaluationTest, TheEndButtonAndTheBackKeyWaitForTheShow) {
    RepairApp app;
    ASSERT_TRUE(app.PlayToLot());
    GameEvaluatePopup* popup = Open(MakeCar({24000, 25000, 30000, 3}));
    engine::Ref<GameEvaluatePopup> ref(popup);
    app.h().Advance(1.0);
    // Without this the two attempts below would prove nothing, as the show could already be over.
    ASSERT_FALSE(popup->AcceptsInput());
    popup->ClickChildBtn(GameEvaluatePopup::EndRepairBtn);
    app.ui().Back();
    // A close that was wrongly started needs time to finish before the popup can be seen to be
    // gone.
    app.h().Advance(1.0);
    ASSERT_TRUE(ref) << "closed before the show had run";
    ASSERT_TRUE(ShowRuns(app, popup));
    app.ui().Back();
    EXPECT_TRUE(app.h().StepUntil([ref] { return !ref; }, 2.0));
}

// Three steps move on at the evaluation, and 30002 stands for one that must stay as it is. Only
// 20000 ends with the popup closed, because there the tap on the hand's button works the end
// button. Each case has its own RepairApp.
TEST(EvaluationTest, TutorialStepsMoveOnAtTheEvaluation) {
    const struct {
        int step, next;
        bool closesItself;
    } cases[] = {{20000, 30000, true}, {60000, 70000, false}, {87000, 88000, false}, {30002, 30002, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        RepairApp app;
        ASSERT_TRUE(app.PlayToLot());
        // The step has to be in place before the popup opens and its show runs.
        GameData::CurFtueStep.Set(c.step);
        GameEvaluatePopup* popup = Open(MakeCar({24000, 25000, 30000, 3}));
        engine::Ref<GameEvaluatePopup> ref(popup);
        ASSERT_TRUE(ShowRuns(app, popup));
        if (c.step == 20000) {
            // The hand points at the end button; the step moves on once the player taps it.
            ASSERT_TRUE(app.h().StepUntil([&app] { return app.ui().IsTappable("TipBtn"); }, 3.0));
            app.h().Advance(0.5);  // the hand moves onto its button as it starts
            auto* hand = engine::FindObjectOfType<GameFtueHandPopup>();
            ASSERT_TRUE(hand);
            EXPECT_EQ(hand->TargetUi.Get(), popup->Btns[0].Get()) << "the hand points at the end button";
            ASSERT_TRUE(app.ui().Tap("TipBtn")) << app.ui().last();
        }
        // Leaves time for the popup to close in the case that closes, and for a wrong close to
        // show in the others.
        app.h().Advance(1.0);
        EXPECT_EQ(GameData::CurFtueStep.Get(), c.next);
        EXPECT_EQ(!ref, c.closesItself);
    }
}

// Condition 80 scales the base but not the bonus: 125 becomes 100, while 50 stays 50. The bars are
// full at 250, so the base fills 100/250 = 0.4 and the bonus bar reaches 150/250 = 0.6. With no
// bonus both bars end at 0.8.
TEST(EvaluationTest, APropertyRowFillsItsBaseAndBonusByCondition) {
    RepairApp app;
    ASSERT_TRUE(app.PlayToLot());
    auto car = MakeCar({0, 0, 0, 0});
    // MakeCar leaves this unset, so the row's condition has to be supplied here before the row is
    // created.
    car->carAttrition = std::make_shared<CarAttrition>();
    car->carAttrition->ReallyAttrition = 80;
    const struct {
        int base, add;
        const char* text;
        float fill, bonus;
    } cases[] = {{250, 0, "200", 0.8f, 0.8f}, {125, 50, "100<color=#C0FF00>(+50)</color>", 0.4f, 0.6f}};
    for (const auto& c : cases) {
        auto* row = GameEvaluateListItem::Create(JubKeys::AccelerationScore, c.base, c.add, car, nullptr);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->ScoreTxt->text(), "0");
        row->UpdateUI(0.5f);
        // The row starts at "0" and is given 0.5 to fill; 0.6 goes past that, so the final values
        // are read and not ones on the way.
        app.h().Advance(0.6);
        EXPECT_EQ(row->ScoreTxt->text(), c.text);
        EXPECT_NEAR(row->FillAmountScore->fillAmount(), c.fill, 1e-4f);
        EXPECT_NEAR(row->FillAmountaddition->fillAmount(), c.bonus, 1e-4f);
        EXPECT_EQ(row->NameTxt->text(), GameLocalization::Get("txt_property_AccelerationScore"));
    }
}

}  // namespace
