// The trading loop's last part on the lot: a repaired car goes from the sell list onto a port, drives in,
// counts down, sells and is collected, or sells at once for a video.

#include "engine/core/DateTime.h"
#include "engine/core/Resources.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/lot/GameCarSellTipsPopup.h"
#include "game/lot/GameSellCarListItem.h"
#include "game/lot/GameSellCarListPopup.h"
#include "game/lot/GameSellCarListRefitTipsPopup.h"
#include "game/platform/GameKestraEvent.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/platform/JubAdsManager.h"
#include "tests/game/lot/LotTestSupport.h"

using namespace lot_test;

namespace {
constexpr const char* kCar = "1001000";  // sells in 2 minutes for 12,500 and 60 popularity

// The car's number is part of the name, so two cars of one type have separate icons. Car 1 of type
// 1001000 gives ico_1001000_1.png.
std::string IconFile(const CarData& car) {
    return engine::Resources::DataPath() + "/ico_" + car.Type + "_" + std::to_string(car.BuyCarNum) + ".png";
}

// Counts the sell events sent so far with the given result by looking for the field as text in the
// payload, so it depends on there being no space after the colon. Result 0 goes out when a car is
// parked and 1 when it is collected.
int SellEvents(int result) {
    int n = 0;
    for (const auto& e : GameKestraEvent::Sent())
        if (e.label == GameCarsSellManager::SellEvent &&
            e.json.find("\"gameresult\":" + std::to_string(result)) != std::string::npos)
            ++n;
    return n;
}
}  // namespace

class SellLoop : public LotFlow {
protected:
    // Parks the car on port 0 through the list, as the player does.
    void Park(const std::shared_ptr<CarData>& car) {
        // Port 0 must be empty, since that is when a tap opens the sell list. A failed ASSERT
        // leaves this helper but not the calling test.
        TapPort(0);
        ASSERT_TRUE(WaitPopup("GameSellCarListPopup"));
        ASSERT_TRUE(ui_.Tap("SellCar_" + std::to_string(car->BuyCarNum) + "/SelectBtn")) << ui_.last();
        h_.Step(2);
    }
};

// Follows one car through the port's states: empty, on sale, sold and empty again. The same car
// record moves from the owned cars to the cars on sale under the port's number, then disappears.
TEST_F(SellLoop, ARepairedCarParkedOnPortZeroDrivesInSellsAndIsCollected) {
    EnterLot();
    auto car = OwnCar(kCar);
    const int price = GameData::Instance().CarReallyPrice(*car);
    ASSERT_TRUE(engine::Files::WriteAtomic(IconFile(*car), std::string("png")));
    Park(car);

    GameData& data = GameData::Instance();
    EXPECT_EQ(Port(0).State(), CarSellPort::OnSale);
    EXPECT_FALSE(data.SaveData->AllCarDic.contains(std::to_string(car->BuyCarNum)));
    EXPECT_EQ(data.SaveData->AllSellCarDic.get("0"), car);
    EXPECT_EQ(SellEvents(0), 1);
    EXPECT_TRUE(h_.StepUntil([this] { return !PopupOpen("GameSellCarListPopup"); }, 2.0)) << "the list closes";
    EXPECT_FALSE(PortTag(0).StateUIShown) << "the bubble hides while the car drives in";

    // Drives in; the countdown restarts at SellTimer minutes once it stands on the port.
    h_.Advance(30);
    ASSERT_TRUE(PortTag(0).StateUIShown);
    // Two minutes are 120 seconds. Of the 30 that passed, about 2 went on the drive, so 28 have
    // been counted and about 92 remain. Had the countdown run from the moment of parking, or not
    // restarted, the remainder would differ.
    const double left = (Port(0).Timer() - engine::Clock::Now()).TotalSeconds();
    EXPECT_NEAR(left, 120 - 28, 2.0);
    EXPECT_TRUE(PortTag(0).moveAc && PortTag(0).moveAc->CurCarState == GameCarMoveAc::Standing);

    // Moves the clock beyond the 92 or so seconds left. The frames after it let the port notice
    // that its time is up.
    h_.AdvanceClock(120);
    h_.Step(2);
    ASSERT_EQ(Port(0).State(), CarSellPort::Sold);

    // Balances are read right before the collecting tap, so the differences are what the tap paid.
    const float gold = JubKeys::GetCurrency(JubKeys::GoldKey);
    const float pop = JubKeys::GetCurrency(JubKeys::PopKey);
    TapPort(0);
    EXPECT_FLOAT_EQ(JubKeys::GetCurrency(JubKeys::GoldKey), gold + static_cast<float>(price));
    EXPECT_FLOAT_EQ(JubKeys::GetCurrency(JubKeys::PopKey), pop + 60.0f);
    EXPECT_EQ(data.SaveData->AllSellCarDic.get("0"), nullptr);
    EXPECT_FALSE(engine::Files::Exists(IconFile(*car))) << "the car's icon is deleted";
    EXPECT_EQ(SellEvents(1), 1);
    EXPECT_EQ(Port(0).State(), CarSellPort::Empty);
}

TEST_F(SellLoop, AVideoSellsAtOnceWithItsBonusAndTheCountGoesDown) {
    EnterLot();
    auto car = OwnCar(kCar);
    Park(car);
    // Time for the car to arrive, well short of its two-minute countdown.
    h_.Advance(3);
    ASSERT_TRUE(h_.StepUntil([] { return JubAdsManager::Instance && JubAdsManager::Instance->m_RvAdsRewady; }, 5));
    const float gold = JubKeys::GetCurrency(JubKeys::GoldKey);
    const int videosLeft = GameData::NowGetMoneyCount.Get();
    TapPort(0);
    ASSERT_TRUE(WaitPopup("GameCarSellTipsPopup"));
    auto* popup = GameCarSellTipsPopup::Instance.Get();
    // The bonus varies within 900 to 1100, so the expected sum is built from the popup's own
    // numbers. With a bonus of 1000 on 12,500 the button would show and pay 13,500.
    const int paid = popup->CarSellPrice + popup->CarSellRvAddPrice;
    EXPECT_GE(popup->CarSellRvAddPrice, 900);
    EXPECT_LE(popup->CarSellRvAddPrice, 1100);
    EXPECT_EQ(ui_.TextOf("RVPricetxt"), JubKeys::GetStringStr(paid));
    ASSERT_TRUE(ui_.Tap("BtnRv")) << ui_.last();
    ASSERT_TRUE(h_.StepUntil([this] { return !PopupOpen("GameCarSellTipsPopup"); }, 8.0));
    EXPECT_FLOAT_EQ(JubKeys::GetCurrency(JubKeys::GoldKey), gold + static_cast<float>(paid));
    EXPECT_EQ(Port(0).State(), CarSellPort::Empty);
    EXPECT_EQ(GameData::NowGetMoneyCount.Get(), videosLeft - 1);
    EXPECT_EQ(SellEvents(1), 0) << "an instant sale sends no collection event";
}

TEST_F(SellLoop, ACarThatSellsWhileItsPopupIsOpenClosesItUnpaid) {
    EnterLot();
    auto car = OwnCar(kCar);
    Park(car);
    h_.Advance(3);
    TapPort(0);
    ASSERT_TRUE(WaitPopup("GameCarSellTipsPopup"));
    const float gold = JubKeys::GetCurrency(JubKeys::GoldKey);
    // 200 seconds exceed the 120 of the countdown, so the car sells under the open popup. The
    // popup must close without paying, or the later collection on the port would pay a second
    // time.
    h_.AdvanceClock(200);
    ASSERT_TRUE(h_.StepUntil([this] { return !PopupOpen("GameCarSellTipsPopup"); }, 2.0));
    EXPECT_FLOAT_EQ(JubKeys::GetCurrency(JubKeys::GoldKey), gold);
    EXPECT_EQ(Port(0).State(), CarSellPort::Sold) << "collected on the port";
}

// ---- The sell list --------------------------------------------------------------------------------------

TEST_F(SellLoop, AFiveStarCarGoesOnSaleOnlyAfterTheConfirmationAndBackCancels) {
    EnterLot();
    auto four = OwnCar(kCar, 4);
    auto five = OwnCar(kCar, 5);
    TapPort(0);
    ASSERT_TRUE(WaitPopup("GameSellCarListPopup"));
    ASSERT_EQ(GameSellCarListPopup::Instance->AllListItems.size(), 2u);
    EXPECT_EQ(GameSellCarListPopup::Instance->AllListItems[0]->SelfCarType, four) << "the normal group first";

    struct Case {
        const char* how;
        bool sells;
    };
    // The order matters: the two cancelling answers leave port 0 empty for the next round, and the
    // selling one has to come last because it fills the port.
    const Case cases[] = {{"CloseBtn", false}, {"back", false}, {"SellBtn", true}};
    for (const auto& c : cases) {
        ASSERT_TRUE(ui_.Tap("SellCar_" + std::to_string(five->BuyCarNum) + "/SelectBtn")) << ui_.last();
        ASSERT_TRUE(WaitPopup("GameSellCarListRefitTipsPopup")) << c.how;
        EXPECT_EQ(Port(0).State(), CarSellPort::Empty) << c.how << ": nothing before the answer";
        if (std::string(c.how) == "back")
            ui_.Back();
        else
            ASSERT_TRUE(ui_.Tap(c.how)) << ui_.last();
        ASSERT_TRUE(h_.StepUntil([this] { return !PopupOpen("GameSellCarListRefitTipsPopup"); }, 2.0));
        h_.Step(2);
        EXPECT_EQ(Port(0).State(), c.sells ? CarSellPort::OnSale : CarSellPort::Empty) << c.how;
        // After a sale the list may still be fading out, so an open list counts as finished once
        // Placed is set. After a cancel it must be open with Placed unset, ready for another
        // choice.
        EXPECT_EQ(PopupOpen("GameSellCarListPopup") && !GameSellCarListPopup::Instance->Placed, !c.sells) << c.how;
    }
    EXPECT_EQ(GameData::Instance().SaveData->AllSellCarDic.get("0"), five);
}

TEST_F(SellLoop, TheClosingListTakesNoSecondPlacement) {
    EnterLot();
    auto first = OwnCar(kCar);
    auto second = OwnCar(kCar);
    TapPort(0);
    ASSERT_TRUE(WaitPopup("GameSellCarListPopup"));
    ASSERT_TRUE(ui_.Tap("SellCar_" + std::to_string(first->BuyCarNum) + "/SelectBtn")) << ui_.last();
    // The list is still fading out; a second choice must not land on the port.
    GameSellCarListPopup::Instance->AllListItems[1]->ClickBtn(GameSellCarListItem::SelectBtn);
    // The second choice was sent directly to the item, past any blocking of touches. By now the
    // fade is over and a late placement would have shown.
    h_.Advance(1);
    EXPECT_EQ(GameData::Instance().SaveData->AllSellCarDic.get("0"), first);
    EXPECT_TRUE(GameData::Instance().SaveData->AllCarDic.contains(std::to_string(second->BuyCarNum)));
}

TEST_F(SellLoop, AnEmptyGroupLeadsToTheStageCampaign) {
    EnterLot();
    TapPort(0);
    ASSERT_TRUE(WaitPopup("GameSellCarListPopup"));
    // With no car owned, both groups of the list show their placeholder.
    EXPECT_EQ(engine::FindObjectsOfType<GameSellCarListNoneItem>().size(), 2u);
    ASSERT_TRUE(ui_.Tap(GameSellCarListNoneItem::GotoCurListBtn)) << ui_.last();
    EXPECT_TRUE(h_.StepUntil([this] { return !PopupOpen("GameSellCarListPopup"); }, 2.0));
}

// ---- The sell-now video count ----------------------------------------------------------------------------

TEST_F(SellLoop, TheVideoCountShowsOnlyInGroupThreeAndGreysTheButtonAtZero) {
    EnterLot();
    auto car = OwnCar(kCar);
    Park(car);
    h_.Advance(3);
    struct Case {
        int group;
        int left;
        bool shown;
        bool clickable;
        const char* text;
    };
    // Outside group 3 the count is neither shown nor respected, so zero videos left still leaves
    // the button usable. Within group 3 zero greys it. A count set to 20 reads 15 in the text, so
    // the expected string is not simply the number set.
    const Case cases[] = {{0, 0, false, true, ""},
                          {3, 0, true, false, "今日剩余广告次数 <color=#B8F33A>0</color> 次"},
                          {3, 20, true, true, "今日剩余广告次数 <color=#B8F33A>15</color> 次"}};
    for (const auto& c : cases) {
        GameData::OpenAbtest = c.group != 0;
        GameData::SetABTestGroup(c.group);
        GameData::NowGetMoneyCount.Set(c.left);
        TapPort(0);
        ASSERT_TRUE(WaitPopup("GameCarSellTipsPopup"));
        auto* popup = GameCarSellTipsPopup::Instance.Get();
        // The count's parent object is checked, since the whole row is hidden and not just the
        // text.
        EXPECT_EQ(popup->ADCountText->transform()->parent()->gameObject()->activeSelf(), c.shown) << c.group;
        EXPECT_EQ(popup->BtnRv->handleButtonClick, c.clickable) << c.group << " " << c.left;
        if (c.shown) {
            EXPECT_EQ(popup->ADCountText->text(), c.text);
        }
        ASSERT_TRUE(ui_.Tap("CloseBtn")) << ui_.last();
        ASSERT_TRUE(h_.StepUntil([this] { return !PopupOpen("GameCarSellTipsPopup"); }, 2.0));
    }
    // The switch is static and would otherwise stay on for tests that run later in the same
    // process.
    GameData::OpenAbtest = false;
}
