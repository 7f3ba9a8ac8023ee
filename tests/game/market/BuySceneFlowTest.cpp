// The buy scene played as a player would, over the shipped data: from the stage carousel into the scene,
// tapping, inspecting and buying a car, and the payment, broken-car and selection rules on the way.

#include <gtest/gtest.h>
#include "engine/ui/UiQuery.h"
#include "game/frame/GameLocalization.h"

#include <cmath>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Scenes.h"
#include "engine/render/Camera.h"
#include "engine/sdk/PublisherSdk.h"
#include "engine/storage/DiskWriter.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/GameCarScreenImage.h"
#include "game/frame/GameLoadingPopup.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameScenes.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubPopupBase.h"
#include "game/market/CarSale.h"
#include "game/market/GameCurViewItem.h"
#include "game/market/GameCurViewPopup.h"
#include "game/market/GameBuySceneManager.h"
#include "game/market/GameGotoRepairPopup.h"
#include "game/market/GameSelectCarManager.h"
#include "game/messages/ComDialogPopup.h"
#include "game/messages/MessageItem.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/progression/GameTaskControl.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/repair/GameUsedCarItem.h"
#include "game/state/CurGLD.h"
#include "game/state/GameData.h"
#include "tests/game/ChineseDevice.h"

namespace {

using engine::testing::Harness;
using engine::testing::UiDriver;

// Before the dialog manager exists no popup can be open, so a missing instance counts as closed.
bool PopupOpen(const std::string& key) {
    if (!JubDialogManager::Instance) return false;
    for (auto* p : JubDialogManager::Instance->existPopupList)
        if (p->popupKey == key) return true;
    return false;
}

bool SentEvent(const std::string& key) {
    for (const auto& e : JubAnalysisManager::Sent())
        if (e.key == key) return true;
    return false;
}

// Runs the whole game from its boot, with the shipped tables and every rewarded video watched to
// the end. A test calls ToLot first, then usually EnterStage. Scene() and Car() are for use after
// that, as they read the live scene without checking it.
class BuySceneFlow : public ::testing::Test {
protected:
    BuySceneFlow() : h_(test_language::Chinese(), [](engine::Runtime& rt) { GameScenes::Boot(rt); }), ui_(h_) {
        engine::PublisherSdk::Get().SetVideoDecision([] { return engine::VideoOutcome::Watched; });
    }

    // After the tutorial, on the lot, with gold to spend.
    void ToLot(float gold = 100000) {
        // The tutorial step is set while the loading screen still waits for its button, so the
        // game starts as for a player who has finished the tutorial. The gold is set last, once
        // loading is over.
        ASSERT_TRUE(h_.StepUntil([this] { return ui_.IsTappable(GameLoadingPopup::StartBtn); }, 20.0));
        GameData::CurFtueStep.Set(90001);
        // Today's login reward taken, so the calendar does not open over the lot.
        GameData::Instance().SetDailyLoginTime(engine::Clock::Today());
        ASSERT_TRUE(ui_.Tap(GameLoadingPopup::StartBtn)) << ui_.last();
        ASSERT_TRUE(h_.StepUntil([] { return !GameManager::InLoading; }, 10.0));
        JubKeys::SetCurrency(JubKeys::GoldKey, gold);
    }
    // As the stage card does once it took the deposit (`deposit` false: a route that takes none).
    void EnterStage(int stage, bool deposit = true) {
        // A test may have just asked for another scene. That load has to end before the next one
        // is requested.
        ASSERT_TRUE(h_.StepUntil([] { return !GameManager::InLoading; }, 10.0));
        // Stage and deposit flag are static and are read by the scene, so both must be set before
        // it is entered. Setting the flag takes no gold from the balance.
        GameBuySceneManager::CurLevel = stage;
        GameBuySceneManager::DepositPaid = deposit;
        GameManager::EnterScene(SceneId::BuyScene);
        ASSERT_TRUE(h_.StepUntil([] { return GameBuySceneManager::Instance && !GameManager::InLoading; }, 10.0));
        h_.Advance(0.5);
        ASSERT_TRUE(Scene());
    }
    GameBuySceneManager* Scene() const { return GameBuySceneManager::Instance.Get(); }
    std::shared_ptr<CarData> Car(int i) const { return Scene()->CurCarDatas[static_cast<size_t>(i)]; }
    // A tap on car i through the scene's own touch surface and ray cast.
    void TapCar(int i) {
        // Takes a point on the body, one unit above the model's origin, and projects it to the
        // screen, so the tap depends on where the camera stands now.
        auto* model = Scene()->GameUsedCarItems[static_cast<size_t>(i)].Get();
        const glm::vec3 p = Scene()->MainCam->WorldToScreenPoint(model->transform()->TransformPoint({0.5f, 1.0f, 0.0f}));
        ui_.TapAt({p.x, p.y});
    }
    void Select(int i) {
        // Skips the touch and ray cast. The wait covers the selection's movement, after which the
        // car's buttons can be tapped.
        Scene()->ProcessSelect(i);
        h_.Advance(0.7);
    }
    // Faults at the shipped D-grade costs (150 + 150 + 300 + 300 = 900); Ignition is no fault.
    void GiveFaults(CarData& car, std::initializer_list<OpeType> types) {
        // The faults rolled by the scene are dropped first, so the total depends on the list given
        // here alone.
        car.AllOpeList.clear();
        for (OpeType t : types) {
            auto ope = std::make_shared<OpeData>();
            ope->Type = t;
            car.AllOpeList.push_back(ope);
        }
    }
    // With free false the scan starts as if its video had just been watched, without pressing the
    // button. Both ways return once ECDIng is cleared and the report is finished.
    void Inspect(bool free = true) {
        if (free)
            ASSERT_TRUE(ui_.Tap("FreeBtn")) << ui_.last();
        else
            Scene()->OnRvResult(true);
        ASSERT_TRUE(h_.StepUntil([this] { return !Scene()->ECDIng; }, 15.0));
        h_.Advance(0.2);
    }
    // Buys the selected car; an uninspected one goes on through the go-to-repair popup.
    void Buy() {
        ASSERT_TRUE(ui_.Tap("SelectYesBtn")) << ui_.last();
        h_.Advance(1.5);
        // The popup is missing after an inspection, and also when the gold did not suffice, so it
        // is answered only if it is there.
        if (PopupOpen("GameGotoRepairPopup")) {
            h_.Advance(2.0);
            ASSERT_TRUE(ui_.Tap("GoToBtn")) << ui_.last();
        }
    }
    float Gold() const { return JubKeys::GetCurrency(JubKeys::GoldKey); }
    // Zero while no save is loaded.
    size_t OwnedCars() const { return GameData::Instance().SaveData ? GameData::Instance().SaveData->AllCarDic.size() : 0; }

    // The driver is built from the harness, so h_ must be declared before ui_.
    Harness h_;
    UiDriver ui_;
};

TEST_F(BuySceneFlow, FromTheCarouselToTheRepairRoomWithAnInspectedCar) {
    ToLot();
    ASSERT_TRUE(ui_.Tap("RecycleCarBtn")) << ui_.last();
    h_.Advance(1.0);
    ASSERT_TRUE(PopupOpen("GameCurViewPopup"));
    auto* carousel = engine::FindObjectOfType<GameCurViewPopup>();
    ASSERT_TRUE(carousel && carousel->CurrentCard());
    EXPECT_EQ(carousel->CurrentCard()->EarnPriceTxt->text(), "定金1,000");
    ASSERT_TRUE(ui_.Tap("GoBtn")) << ui_.last();
    h_.Advance(0.2);
    // Stage 1 costs 10,000 and its deposit is a tenth: 100,000 - 1,000 = 99,000.
    EXPECT_EQ(Gold(), 99000.0f) << "the deposit is paid at the press";
    ASSERT_TRUE(h_.StepUntil([] { return GameBuySceneManager::Instance && !GameManager::InLoading; }, 10.0));
    h_.Advance(0.5);
    EXPECT_FALSE(PopupOpen("GameCurViewPopup"));
    EXPECT_EQ(GameBuySceneManager::CurLevel, 1);
    ASSERT_EQ(Scene()->CurCarDatas.size(), 3u);

    TapCar(1);
    h_.Advance(0.7);
    ASSERT_TRUE(ui_.IsTappable("FreeBtn"));
    auto car = Car(1);
    // The scene breaks one or two cars at random, and a broken one could not be bought through to
    // the repair room.
    car->IsBroken = false;
    GiveFaults(*car, {OpeType::Bubble, OpeType::Water, OpeType::Rust, OpeType::Scratch, OpeType::Ignition});
    Inspect();
    EXPECT_TRUE(car->IsECD);
    EXPECT_FALSE(car->UseRvECD);
    EXPECT_EQ(Scene()->ECDListItemParent->childCount(), 5) << "the title row and four faults";
    EXPECT_EQ(ui_.TextOf("FinalPriceTxt"), JubKeys::GetStringStr(car->BuyPrice - 900));

    // Price less faults less the deposit already paid. For a car at 10,000 that is 10,000 - 900 -
    // 1,000 = 8,100, leaving 90,900.
    const float expected = 99000.0f - (static_cast<float>(car->BuyPrice) - 900.0f - 1000.0f);
    Buy();
    ASSERT_TRUE(h_.StepUntil([] { return SceneId(GameManager::CurSceneIndex) == SceneId::Repair && !GameManager::InLoading; }, 15.0));
    EXPECT_FLOAT_EQ(Gold(), expected);
    EXPECT_EQ(GameData::CurCar, car);
    EXPECT_EQ(GameRepairRoomManager::CurSceneType, 0);
    EXPECT_EQ(car->BuyCarNum, 1);
    // The recorded price includes the deposit, so it is 1,000 more than what was charged at the
    // end.
    EXPECT_EQ(car->GetPrice, car->BuyPrice - 900);
    EXPECT_EQ(GameSelectCarManager::AllCarSales(), 1);
    ASSERT_TRUE(GameData::Instance().SaveData->AllCarDic.get("1"));
    EXPECT_NE(GameCarScreenImage::LoadSprite(*car), nullptr) << "the icon the lists load";
    EXPECT_TRUE(SentEvent("Buy_car"));

    // A later restart reads the car back from the save file under its number.
    h_.Restart();
    // Reads the save anew, while car still holds the record from before the restart to compare
    // with.
    GameData::Instance().InitGame();
    auto saved = GameData::Instance().SaveData->AllCarDic.get("1");
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->IsECD);
    EXPECT_EQ(saved->CarStar->Km, car->CarStar->Km);
}

// Runs each payment rule through a full visit. The purchase looks at the current phone message and
// its score, which are static, so every round sets them again before entering the scene.
TEST_F(BuySceneFlow, PaymentFormulas) {
    // With the deposit of 1,000 off, a price of 6,000 needs 5,000, and 4,999 changes nothing but
    // opens the offer. The sell order scored 2 halves the price: 5,000 - 1,000 = 4,000 paid of
    // 10,000. Scored 1 it takes a fifth off: 8,000 - 1,000 = 7,000. A find-car order pays the full
    // 10,000, with no deposit deducted.
    struct Case {
        const char* name;
        float gold;
        int price;
        bool inspect;
        const char* group;
        PhoneMessageType type;
        int score;
        float goldAfter;
        bool opensOffer;
    };
    // Stage 1's price is 10000: a deposit of 1000 was paid at the card.
    const Case cases[] = {
        {"just enough", 5000, 6000, false, "", PhoneMessageType::Repair, 0, 0, false},
        {"one short", 4999, 6000, false, "", PhoneMessageType::Repair, 0, 4999, true},
        {"car-sell order scored 2", 10000, 10000, false, "R_Car_sell", PhoneMessageType::Repair, 2, 6000, false},
        {"car-sell order scored 1", 10000, 10000, false, "R_Car_sell", PhoneMessageType::Repair, 1, 3000, false},
        {"find-car order", 20000, 10000, false, "", PhoneMessageType::FindCar, 0, 10000, false},
        {"faults above the price", 1000, 100, true, "", PhoneMessageType::Repair, 0, 1000 + 1800, false},
    };
    ToLot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ComDialogPopup::CurMessage.reset();
        if (c.group[0] || c.type != PhoneMessageType::Repair) {
            auto message = std::make_shared<MessageItem>();
            message->DialogGroup = c.group;
            message->Type = c.type;
            ComDialogPopup::CurMessage = message;
        }
        ComDialogPopup::TotalScore = c.score;
        EnterStage(1);
        Select(1);
        auto car = Car(1);
        car->IsBroken = false;
        car->BuyPrice = c.price;
        GiveFaults(*car, {OpeType::Bubble, OpeType::Water, OpeType::Rust, OpeType::Scratch});
        // In the last case the sum goes below zero: 100 - 900 - 1,000 = -1,800. It is not cut off
        // at zero, so the purchase adds 1,800 to the 1,000 held.
        if (c.inspect) Inspect();
        // Set after entering and inspecting, so that the purchase is the one thing that changes
        // it.
        JubKeys::SetCurrency(JubKeys::GoldKey, c.gold);
        Buy();
        h_.Advance(0.5);
        EXPECT_FLOAT_EQ(Gold(), c.goldAfter);
        EXPECT_EQ(PopupOpen("GameCurrencyNotEnoughPopup"), c.opensOffer);
        ASSERT_TRUE(h_.StepUntil([] { return !GameManager::InLoading; }, 10.0));
        if (c.opensOffer) {
            EXPECT_FALSE(Scene()->Buying) << "the visit goes on";
        }
        for (auto* popup : JubDialogManager::Instance->existPopupList) popup->ClosePopup();
        h_.Advance(0.5);
    }
    // The message is static, and a leftover order would change the prices and the broken cars of
    // later tests.
    ComDialogPopup::CurMessage.reset();
}

TEST_F(BuySceneFlow, ADiscountSaleCarIsCountedAndKeptOutOfTheBarn) {
    ToLot();
    MessageItem message;
    message.CarType = "1001000";
    // The sale has to be running before the scene is entered, because the scene puts up its tag on
    // the way in.
    GameTaskControl::SetSaletTask(message);
    EnterStage(1);
    EXPECT_EQ(Scene()->OrderTagText->text(), "7");
    Select(1);
    auto car = Car(1);
    car->IsBroken = false;
    car->BuyPrice = 10000;
    JubKeys::SetCurrency(JubKeys::GoldKey, 10000);
    Buy();
    ASSERT_TRUE(h_.StepUntil([] { return SceneId(GameManager::CurSceneIndex) == SceneId::Repair; }, 10.0));
    // The tag 7 means seven tenths of the price: 10,000 becomes 7,000, and the deposit brings the
    // charge to 6,000, leaving 4,000.
    EXPECT_FLOAT_EQ(Gold(), 10000 - (7000 - 1000));
    EXPECT_EQ(car->GetChanel, 1);
    EXPECT_EQ(car->GetPrice, 7000);
    EXPECT_EQ(CarSale::NowBuyCount.Get(), 1);
}

// Paid means owned: a car bought without inspection is in the save with its payment, before the
// go-to-repair popup; a kill with the popup open keeps both. A visit that took no deposit (the market
// button, the lot's market building) deducts none from the price.
TEST_F(BuySceneFlow, ABlindPurchaseIsOwnedWithItsPaymentAndOnlyAPaidDepositIsDeducted) {
    for (bool deposit : {true, false}) {
        SCOPED_TRACE(deposit ? "through the stage card" : "through the market button");
        ToLot();
        EnterStage(1, deposit);
        Select(1);
        auto car = Car(1);
        car->IsBroken = false;
        car->BuyPrice = 10000;
        // The car from the first round is still in the save during the second, so the count is
        // compared with its value before the purchase and not with zero.
        const size_t before = OwnedCars();
        JubKeys::SetCurrency(JubKeys::GoldKey, 20000);
        ASSERT_TRUE(ui_.Tap("SelectYesBtn")) << ui_.last();
        h_.Step(1);
        // 20,000 - (10,000 - 1,000) = 11,000 with the deposit paid, and 20,000 - 10,000 = 10,000
        // without.
        EXPECT_FLOAT_EQ(Gold(), deposit ? 11000 : 10000);
        EXPECT_EQ(OwnedCars(), before + 1) << "registered in the frame of the payment";
        h_.Advance(3.0);
        ASSERT_TRUE(PopupOpen("GameGotoRepairPopup"));

        // Saving runs in the background. Waiting for it makes the restart read what the purchase
        // wrote, and the open popup has still not been answered.
        engine::DiskWriter::Get().WaitIdle();
        h_.Restart();
        ASSERT_TRUE(h_.StepUntil([this] { return ui_.IsTappable(GameLoadingPopup::StartBtn); }, 20.0));
        EXPECT_FLOAT_EQ(Gold(), deposit ? 11000 : 10000);
        EXPECT_EQ(OwnedCars(), before + 1);
        // Repaired, so the next visit starts on the lot again.
        for (const auto& [key, owned] : GameData::Instance().SaveData->AllCarDic)
            for (auto& ope : owned->AllOpeList) ope->IsFinished = true;
    }
}

TEST_F(BuySceneFlow, ASecondBuyPressDuringAPurchaseStartsNothing) {
    ToLot();
    EnterStage(1);
    Select(1);
    Car(1)->IsBroken = false;
    ASSERT_TRUE(ui_.Tap("SelectYesBtn"));
    // The purchase is still running at this point. The two calls below go past the button, so the
    // scene's own guard must turn them away, not a blocked touch.
    h_.Advance(0.2);
    Scene()->OnBtnClickEvent("SelectYesBtn");
    Scene()->BuyCar();
    EXPECT_EQ(Scene()->PurchaseCount(), 1);
}

TEST_F(BuySceneFlow, BrokenCarsBoughtBlindAreRefundedAndNeverRegistered) {
    ToLot();
    // An uneven price makes the tenth a fraction, 1,234.5, which shows that the payment keeps it
    // while the popup's text drops it.
    GameData::Instance().AllCurGLDOder.get(1)->CurPrice = 12345;
    for (bool byVideo : {false, true}) {
        SCOPED_TRACE(byVideo ? "full refund by video" : "partial refund");
        EnterStage(1);
        Select(1);
        auto car = Car(1);
        car->IsBroken = true;
        car->BuyPrice = 10000;
        JubKeys::SetCurrency(JubKeys::GoldKey, 20000);
        ASSERT_TRUE(ui_.Tap("SelectYesBtn"));
        h_.Advance(3.5);
        ASSERT_TRUE(PopupOpen("GameGotoRepairPopup"));
        EXPECT_FALSE(ui_.IsTappable("BackBtn")) << "a paid car leaves only through the popup's own buttons";
        // 10,000 - 1,234.5 = 8,765.5 is charged, leaving 11,234.5.
        const float charged = 20000 - (10000 - 1234.5f);
        EXPECT_FLOAT_EQ(Gold(), charged);
        EXPECT_EQ(ui_.TextOf("PriceTxt"), "1,234");
        ASSERT_TRUE(ui_.Tap(byVideo ? "RefundRvBtn" : "BrokenBtn")) << ui_.last();
        ASSERT_TRUE(h_.StepUntil([] { return SceneId(GameManager::CurSceneIndex) == SceneId::CarsSell && !GameManager::InLoading; }, 15.0));
        // The partial refund is the tenth, ending at 12,469. The video refund is the stage's full
        // 12,345 and not the car's BuyPrice of 10,000, ending at 23,579.5.
        EXPECT_FLOAT_EQ(Gold(), charged + (byVideo ? 12345.0f : 1234.5f));
        EXPECT_EQ(OwnedCars(), 0u);
    }
    // Inspected, a broken car is not charged at all.
    EnterStage(1);
    Select(1);
    Car(1)->IsBroken = true;
    Inspect();
    EXPECT_EQ(ui_.TextOf("BrokenCarDes"), "这是一辆" + GameLocalization::Get(Car(1)->BrokenName) + "!");
    EXPECT_FALSE(Scene()->BtnParent->activeSelf()) << "the broken notice has no buttons";
    JubKeys::SetCurrency(JubKeys::GoldKey, 20000);
    // Called directly because the notice hides the buttons. The scene leaves for the lot with the
    // gold untouched and no car registered.
    Scene()->BuyCar();
    ASSERT_TRUE(h_.StepUntil([] { return SceneId(GameManager::CurSceneIndex) == SceneId::CarsSell; }, 5.0));
    EXPECT_EQ(Gold(), 20000.0f);
    EXPECT_EQ(OwnedCars(), 0u);
}

// HandTip stands for the overview here: it is shown while no car is selected and hidden once one
// is.
TEST_F(BuySceneFlow, TapsAreShortPressesOnTheViewAndSelectOneCarAtATime) {
    ToLot();
    EnterStage(1);
    auto* scene = Scene();
    EXPECT_TRUE(scene->HandTip->activeSelf());
    EXPECT_FALSE(ui_.IsTappable("SelectYesBtn")) << "the car buttons stay faded out in the overview";
    const glm::vec3 mid = scene->MainCam->WorldToScreenPoint(scene->GameUsedCarItems[1]->transform()->TransformPoint({0.5f, 1, 0}));
    const glm::vec2 p(mid.x, mid.y);
    // The two points are press and release, and the limit holds per axis. A move of (0, 4) is too
    // far, while (3, -3) below still taps although its straight length is about 4.24 px.
    scene->ProcessTap(p, p + glm::vec2(0, 4));
    h_.Step();
    EXPECT_TRUE(scene->HandTip->activeSelf()) << "4 px is no tap";
    scene->ProcessTap(p, p + glm::vec2(3, -3));
    h_.Advance(0.7);
    EXPECT_FALSE(scene->HandTip->activeSelf()) << "the middle car is selected from the overview";
    EXPECT_EQ(GameBuySceneManager::SelectIndex, 1);
    EXPECT_TRUE(ui_.IsTappable("SelectYesBtn"));
    EXPECT_TRUE(scene->LeftRightBtns[0]->activeSelf());

    ASSERT_TRUE(ui_.Tap("LeftBtn"));
    h_.Advance(0.7);
    EXPECT_EQ(GameBuySceneManager::SelectIndex, 0);
    EXPECT_FALSE(scene->LeftRightBtns[0]->activeSelf());
    // The left button is hidden at car 0, so the event is sent by hand to show that the index
    // stops there and does not go to -1.
    scene->OnBtnClickEvent("LeftBtn");
    EXPECT_EQ(GameBuySceneManager::SelectIndex, 0) << "nothing left of the left car";

    // A drag that comes back to its start never taps.
    ASSERT_TRUE(ui_.Tap("OtherCarBtn"));
    h_.Advance(1.2);
    EXPECT_TRUE(scene->HandTip->activeSelf());
    // Press and release are the same point, so the distance between them would pass as a tap. The
    // scene has to remember how far the finger went in between.
    ui_.Drag({p, p + glm::vec2(80, 0), p}, 0.4f);
    h_.Advance(0.7);
    EXPECT_TRUE(scene->HandTip->activeSelf());

    // Nothing is selected while a scan runs.
    Select(2);
    // The selection is tried in the same frame the scan starts, without giving it time to finish.
    scene->StartECD(false);
    scene->ProcessSelect(1);
    EXPECT_EQ(GameBuySceneManager::SelectIndex, 2);
}

TEST_F(BuySceneFlow, TheRigTurnsBackToItsRestYawAndDragsOnlyAfterTheTutorial) {
    ToLot();
    EnterStage(1);
    auto* rig = Scene()->CamParent->transform();
    // Angles may come back negative or beyond a full turn. They are brought into 0 to 360, so the
    // rest yaw of -15 reads 345.
    auto yaw = [rig] {
        float y = std::fmod(rig->localEulerAngles().y, 360.0f);
        return y < 0 ? y + 360 : y;
    };
    rig->SetLocalEulerAngles({15.2f, 350.0f, 0.0f});
    // 50 × 0.05 = 2.5 degrees, from 350 down to 347.5. The next 0.2 seconds would cover 10 more,
    // but the turn must stop at 345 without overshooting.
    h_.Advance(0.05);
    EXPECT_NEAR(yaw(), 347.5f, 0.6f) << "50 degrees a second";
    h_.Advance(0.2);
    EXPECT_NEAR(yaw(), 345.0f, 0.01f);
    rig->SetLocalEulerAngles({15.2f, 10.0f, 0.0f});
    // 50 × 0.1 = 5 degrees, from 10 down to 5. The remaining 20 to -15 take 0.4 seconds, within
    // the second that follows.
    h_.Advance(0.1);
    EXPECT_NEAR(yaw(), 5.0f, 0.6f) << "down toward -15";
    h_.Advance(1.0);
    EXPECT_NEAR(yaw(), 345.0f, 0.01f) << "through 0 and on to 345";

    engine::PointerEventData data;
    data.position = {300, 600};
    GameData::CurFtueStep.Set(89999);
    Scene()->OnPressEvent(true, data);
    data.position = {100, 600};
    Scene()->OnDragEvent(0, data);
    EXPECT_NEAR(yaw(), 345.0f, 0.01f) << "no turning before step 90000";
    GameData::CurFtueStep.Set(90000);
    // This press starts at x = 100, where the refused drag ended. Dragging to 300 is 200 px, and
    // 200 × -0.02 = -4 turns 345 into 341. No time passes before the check, or the rig would begin
    // to turn back.
    Scene()->OnPressEvent(true, data);
    data.position = {300, 600};
    Scene()->OnDragEvent(1, data);
    EXPECT_NEAR(yaw(), 341.0f, 0.01f) << "-0.02 degrees a pixel";
}

TEST_F(BuySceneFlow, TheReportCutsThePriceFaultByFault) {
    ToLot();
    EnterStage(1);
    Select(1);
    auto car = Car(1);
    car->IsBroken = false;
    // Three faults with a cost and one without: the cuts must stop at three and add up to 600.
    GiveFaults(*car, {OpeType::Bubble, OpeType::Water, OpeType::Rust, OpeType::Ignition});
    car->CarStar->Star = 3;
    ASSERT_TRUE(ui_.Tap("FreeBtn"));
    // Scan 2 s, back 0.4 s, the report 0.2 s, its prices 0.2 s; the cuts follow at 0.5 s steps.
    h_.Advance(2.8 + 0.45);
    EXPECT_EQ(Scene()->CutCount(), 0);
    // The prices stand at 2.8 s and the first cut follows half a second later, at 3.3 s. None has
    // come at 3.25 s and one has at 3.35 s. The later checks, at 3.85 s and 4.35 s, fall just
    // after the second and third.
    h_.Advance(0.1);
    EXPECT_EQ(Scene()->CutCount(), 1);
    h_.Advance(0.5);
    EXPECT_EQ(Scene()->CutCount(), 2);
    h_.Advance(0.5);
    EXPECT_EQ(Scene()->CutCount(), 3);
    ASSERT_TRUE(h_.StepUntil([this] { return !Scene()->ECDIng; }, 5.0));
    EXPECT_EQ(ui_.TextOf("FinalPriceTxt"), JubKeys::GetStringStr(car->BuyPrice - 600));
    EXPECT_TRUE(Scene()->PriceState[0]->activeSelf()) << "three stars show the price mark";

    // The free scan is spent: the next car's scan takes a video, and an unwatched one does nothing.
    Select(2);
    EXPECT_FALSE(Scene()->FreeECDBtn->activeSelf());
    EXPECT_TRUE(ui_.IsTappable("ECDBtnRv"));
    // An unwatched video reports false. It must not start a scan, or the Inspect below would not
    // be the one that marks the car.
    Scene()->OnRvResult(false);
    EXPECT_FALSE(Scene()->ECDIng);
    Car(2)->IsBroken = false;
    GiveFaults(*Car(2), {OpeType::Ignition});
    // Two stars against the three above: the price mark must be off again for this car.
    Car(2)->CarStar->Star = 2;
    Inspect(false);
    EXPECT_TRUE(Car(2)->UseRvECD);
    EXPECT_EQ(Scene()->ECDListItemParent->childCount(), 1) << "the title row only";
    EXPECT_EQ(ui_.TextOf("FinalPriceTxt"), JubKeys::GetStringStr(Car(2)->BuyPrice));
    EXPECT_FALSE(Scene()->PriceState[0]->activeSelf());
}

TEST_F(BuySceneFlow, AFiveStarCarShowsItsTipWhichClosesItself) {
    ToLot();
    EnterStage(1);
    Select(1);
    Car(1)->IsBroken = false;
    Car(1)->CarStar->Star = 5;
    ASSERT_TRUE(ui_.Tap("FreeBtn"));
    ASSERT_TRUE(h_.StepUntil([] { return PopupOpen("GameFiveStarCarTipPopup"); }, 10.0));
    EXPECT_TRUE(Scene()->ECDIng) << "the report waits for the tip";
    // The tip takes 0.3 s to appear and then stays for 2 s, so it is still open at this moment and
    // closes within the next 1.5 s without a press.
    h_.Advance(0.3 + 2.0);
    EXPECT_TRUE(PopupOpen("GameFiveStarCarTipPopup"));
    ASSERT_TRUE(h_.StepUntil([] { return !PopupOpen("GameFiveStarCarTipPopup"); }, 1.5));
    ASSERT_TRUE(h_.StepUntil([this] { return !Scene()->ECDIng; }, 2.0));
}

// Entering the buy scene again from itself counts as a new visit. The three templates repeat in
// order, so the fourth visit shows the first one again.
TEST_F(BuySceneFlow, VisitsCountAndCycleTheMarketTemplates) {
    ToLot();
    std::vector<std::string> markets;
    for (int visit = 0; visit < 5; ++visit) {
        EnterStage(1);
        for (auto* child : Scene()->transform()->children())
            if (child->gameObject()->name().rfind("CarMarket_", 0) == 0) markets.push_back(child->gameObject()->name());
    }
    EXPECT_EQ(markets, (std::vector<std::string>{"CarMarket_01", "CarMarket_02", "CarMarket_03", "CarMarket_01",
                                                 "CarMarket_02"}));
    // The counter begins at 1, so five visits bring it to 6.
    EXPECT_EQ(GameBuySceneManager::EnterBuySceneCount(), 6);
}

TEST_F(BuySceneFlow, GenerationPricesTruncateAndBreakOneOrTwoCars) {
    ToLot();
    EnterStage(1);
    auto* scene = Scene();
    GameData& data = GameData::Instance();
    ASSERT_EQ(data.AllCurGLDOder.get(1)->CurPrice, 10000);
    int low = 20000, high = 0;
    // At rate 0 just the car picked by the argument is broken, and at rate 100 a second one joins
    // it. While a phone order is active none is broken, even at 100.
    const struct {
        int rate;
        bool underOrder;
        int minBroken, maxBroken;
    } cases[] = {{0, false, 1, 1}, {100, false, 2, 2}, {100, true, 0, 0}};
    for (const auto& c : cases) {
        // The rate is set on all popularity levels, so the player's current level does not matter.
        for (auto& [level, row] : data.AllPopularityLvDic) row->BrokenRate = c.rate;
        ComDialogPopup::CurMessage = c.underOrder ? std::make_shared<MessageItem>() : nullptr;
        for (int round = 0; round < 40; ++round) {
            // Emptied before each round, so the indices below refer to the cars just generated.
            scene->CurCarDatas.clear();
            scene->GenerateCars(round % 3);
            int broken = 0;
            for (const auto& car : scene->CurCarDatas) {
                broken += car->IsBroken ? 1 : 0;
                low = std::min(low, car->BuyPrice);
                high = std::max(high, car->BuyPrice);
                EXPECT_EQ(car->Type, "1001000");
            }
            EXPECT_GE(broken, c.minBroken);
            EXPECT_LE(broken, c.maxBroken);
            if (!c.underOrder) {
                EXPECT_TRUE(scene->CurCarDatas[static_cast<size_t>(round % 3)]->IsBroken);
            }
            EXPECT_NE(scene->CurCarDatas[0]->CarStar, scene->CurCarDatas[1]->CarStar) << "own star records";
        }
    }
    ComDialogPopup::CurMessage.reset();
    // Prices lie within a fifth of the stage's 10,000. The three cases give 3 × 40 × 3 = 360
    // prices, enough for some to come near both ends, which the two checks after these ask for.
    EXPECT_GE(low, 8000);
    EXPECT_LE(high, 12000);
    EXPECT_LT(low, 8500);
    EXPECT_GT(high, 11500);

    // The cheat star: an index past the cars changes nothing.
    GameBuySceneManager::SetCarStarAc.Raise(3, 5);
    GameBuySceneManager::SetCarStarAc.Raise(0, 5);
    EXPECT_EQ(scene->CurCarDatas[0]->CarStar->Star, 5);
    // Car 0 was the certain broken one whenever the round was a multiple of 3, as in the last
    // round, but that case ran under an order. Raising the star must in any event leave it
    // unbroken.
    EXPECT_FALSE(scene->CurCarDatas[0]->IsBroken);
}

TEST_F(BuySceneFlow, LeavingAsksFirstAndKeepsTheDeposit) {
    ToLot();
    EnterStage(1);
    // Read after entering, so an unchanged balance at the end means that leaving pays nothing
    // back.
    const float gold = Gold();
    ASSERT_TRUE(ui_.Tap("BackBtn"));
    h_.Advance(0.5);
    // Its own two choices, not the phone's three.
    ASSERT_TRUE(PopupOpen("GameBuySceneLeavePopup"));
    EXPECT_EQ(ui_.TextOf("TipsTxt"), GameLocalization::Get("txt_buy_leave_tip"));
    EXPECT_TRUE(engine::UiQuery::FindAll("StayBtn").empty());
    ASSERT_TRUE(ui_.Tap("YesBtn")) << ui_.last();
    ASSERT_TRUE(h_.StepUntil([] { return SceneId(GameManager::CurSceneIndex) == SceneId::CarsSell && !GameManager::InLoading; }, 10.0));
    EXPECT_EQ(Gold(), gold);
}

TEST_F(BuySceneFlow, MissingStagesTypesAndCostsAreLoggedAndPlayable) {
    ToLot();
    GameData& data = GameData::Instance();
    // A type without a model, star weights or costs.
    auto odd = std::make_shared<CurGLD>(*data.AllCurGLDOder.get(1));
    odd->index = 99;
    odd->CarTypeID = "9999000";
    data.AllCurGLDOder.set(99, odd);
    EnterStage(99);
    EXPECT_EQ(Scene()->GameUsedCarItems.size(), 3u) << "each car keeps its place";
    Select(1);
    Car(1)->IsBroken = false;
    GiveFaults(*Car(1), {OpeType::Bubble});
    Inspect();
    // The missing cost is logged and counts as nothing, so the fault leaves the final price at the
    // full BuyPrice.
    EXPECT_TRUE(h_.log().Contains("OpeCost"));
    EXPECT_EQ(ui_.TextOf("FinalPriceTxt"), JubKeys::GetStringStr(Car(1)->BuyPrice));

    // A stage the table lacks.
    GameManager::EnterScene(SceneId::CarsSell);
    EnterStage(12345);
    EXPECT_TRUE(h_.log().Contains("关卡不存在: 12345"));
    // Even without a row for the stage the scene fills its three places, so the visit can go on.
    EXPECT_EQ(Scene()->CurCarDatas.size(), 3u);
}

}  // namespace
