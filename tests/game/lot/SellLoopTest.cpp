// The trading loop's last part on the lot: a repaired car goes from the sell list onto a port, drives in,
// counts down, sells and is collected, or sells at once for a video.

#include "engine/core/DateTime.h"
#include "engine/core/Resources.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "game/lot/GameCarSellTipsPopup.h"
#include "game/lot/GameSellCarListItem.h"
#include "game/lot/GameSellCarListPopup.h"
#include "game/lot/GameSellCarListRefitTipsPopup.h"
#include "game/platform/GameKestraEvent.h"
#include "game/platform/JubAdsManager.h"
#include "tests/game/lot/LotTestSupport.h"

using namespace lot_test;

namespace {
constexpr const char* kCar = "1001000";  // sells in 2 minutes for 12,500 and 60 popularity

std::string IconFile(const CarData& car) {
    return engine::Resources::DataPath() + "/ico_" + car.Type + "_" + std::to_string(car.BuyCarNum) + ".png";
}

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
        TapPort(0);
        ASSERT_TRUE(WaitPopup("GameSellCarListPopup"));
        ASSERT_TRUE(ui_.Tap("SellCar_" + std::to_string(car->BuyCarNum) + "/SelectBtn")) << ui_.last();
        h_.Step(2);
    }
};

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
    const double left = (Port(0).Timer() - engine::Clock::Now()).TotalSeconds();
    EXPECT_NEAR(left, 120 - 28, 2.0);
    EXPECT_TRUE(PortTag(0).moveAc && PortTag(0).moveAc->CurCarState == GameCarMoveAc::Standing);

    h_.AdvanceClock(120);
    h_.Step(2);
    ASSERT_EQ(Port(0).State(), CarSellPort::Sold);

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
    h_.Advance(3);
    ASSERT_TRUE(h_.StepUntil([] { return JubAdsManager::Instance && JubAdsManager::Instance->m_RvAdsRewady; }, 5));
    const float gold = JubKeys::GetCurrency(JubKeys::GoldKey);
    const int videosLeft = GameData::NowGetMoneyCount.Get();
    TapPort(0);
    ASSERT_TRUE(WaitPopup("GameCarSellTipsPopup"));
    auto* popup = GameCarSellTipsPopup::Instance.Get();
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
    h_.AdvanceClock(200);
    ASSERT_TRUE(h_.StepUntil([this] { return !PopupOpen("GameCarSellTipsPopup"); }, 2.0));
    EXPECT_FLOAT_EQ(JubKeys::GetCurrency(JubKeys::GoldKey), gold);
    EXPECT_EQ(Port(0).State(), CarSellPort::Sold) << "collected on the port";
}
