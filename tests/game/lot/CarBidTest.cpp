// Bidding a car on the dial: where the knob starts for an offer, the success rate's bounds as bids are
// used, a turn of the dial, a loss, the ramp's colour, the video that restores the bids and the deal of
// the car in the repair room's hands.

#include <cmath>

#include <glm/glm.hpp>

#include "engine/render/Texture2D.h"
#include "engine/ui/UiQuery.h"
#include "tests/game/lot/BuyerOrdersTestSupport.h"

using namespace lot_test;

namespace {
constexpr const char* kCar = "1001000";
constexpr const char* kOther = "1004000";
}  // namespace

class CarBid : public BuyerOrders {
protected:
    void SetUp() override {
        EnterLot();
        car_ = OwnCar(kCar, 5);
        sell_ = GameCarSellSystemPopup::SellPriceOf(*car_);
        screen_ = OpenOrders();
    }
    // Order 0 as asked, opened on the car.
    void Bid(int offer, const std::string& wants, int bidsLeft = 3) {
        SetOrder(0, wants, offer);
        GameCarSellSystemPopup::SetCarBidCountOf(0, bidsLeft);
        if (screen_->DetailShown()) {
            ASSERT_TRUE(ui_.Tap("ShowAllOrderBtn")) << ui_.last();
            h_.Step(2);
        }
        ASSERT_TRUE(ui_.Tap("Order_0/SelectBtn")) << ui_.last();
        h_.Step(2);
        ASSERT_TRUE(ui_.Tap(ItemName(car_) + "/SellPriceBtn")) << ui_.last();
        h_.Step(2);
        ASSERT_TRUE(screen_->BidPanelShown());
    }
    // Circles the finger with the knob round the dial, `degrees` clockwise, a degree a move.
    void TurnClockwise(float degrees) {
        const glm::vec2 centre = ui_.CenterOf("CarPriceSystem/Dial");
        const glm::vec2 knob = ui_.CenterOf("Dial/OpePanel");
        const glm::vec2 arm = knob - centre;
        const float start = std::atan2(arm.y, arm.x);
        std::vector<glm::vec2> path;
        for (int i = 0; i <= static_cast<int>(degrees); ++i) {
            const float a = start - glm::radians(static_cast<float>(i));
            path.push_back(centre + glm::length(arm) * glm::vec2(std::cos(a), std::sin(a)));
        }
        ui_.Drag(path, 0.5f);
        h_.Step(2);
    }
    std::shared_ptr<CarData> car_;
    int sell_ = 0;
    GameCarSellSystemPopup* screen_ = nullptr;
};

TEST_F(CarBid, TheOfferSetsTheKnobAndTheBidsLeftSetTheBounds) {
    struct Case {
        int offer;
        int bidsLeft;
        int rate;
        float angle;
        int max, min;
        const char* success;
        int state;
    };
    const Case cases[] = {
        // No term met and the dial untouched: 0, held up to the minimum.
        {sell_, 3, 100, 200.0f, 100, 6, "6 %", 0},
        {sell_ * 5 / 2, 2, 200, 0.0f, 97, 6, "6 %", 0},
        {sell_ / 6, 1, 20, 360.0f, 94, 3, "3 %", 0},
        {sell_, 0, 100, 200.0f, 91, 0, "0 %", 1},
    };
    for (const Case& c : cases) {
        Bid(c.offer, kOther, c.bidsLeft);
        EXPECT_EQ(GameCarSellSystemPopup::BuyerBidRate, c.rate) << c.offer;
        EXPECT_NEAR(std::fmod(screen_->TrunAngle(), 360.0f), std::fmod(c.angle, 360.0f), 0.05f) << c.offer;
        EXPECT_EQ(screen_->MaxCarBidRate(), c.max);
        EXPECT_EQ(screen_->MinCarBidRate(), c.min);
        EXPECT_EQ(screen_->CarSROText->text(), c.success);
        EXPECT_EQ(screen_->CarBidStateShown(), c.state);
    }
    // Success 0 points one past the ramp: its last pixel.
    const auto& ramp = *screen_->texture;
    EXPECT_EQ(screen_->CarSROText->color(), ramp.GetPixel(ramp.width() - 1, ramp.height() - 1));
}

TEST_F(CarBid, TurningTheDialTwentyOneDegreesClockwiseTakesTenPointsOffTheRate) {
    Bid(sell_, kOther);
    TurnClockwise(21.0f);
    EXPECT_NEAR(screen_->TrunAngle(), 221.0f, 1.0f);
    EXPECT_EQ(GameCarSellSystemPopup::nowRate, 90);
    EXPECT_EQ(screen_->CarSROText->text(), "10 %");
    EXPECT_EQ(GameCarSellSystemPopup::CarBidPirce, static_cast<int>(static_cast<float>(sell_) * 90.0f * 0.01f));
    // Past the top the dial wraps; the rate stays within 20..200, so the price never turns negative.
    TurnClockwise(170.0f);
    EXPECT_GE(GameCarSellSystemPopup::nowRate, GameCarSellSystemPopup::minRate);
    EXPECT_GT(GameCarSellSystemPopup::CarBidPirce, 0);
}

TEST_F(CarBid, ABidBelowTheBuyingPriceShowsALossAndAVideoRestoresTheBids) {
    car_->BuyPrice = sell_ * 2;
    Bid(sell_, kOther, 0);
    EXPECT_LT(GameCarSellSystemPopup::CarBidProfit, 0);
    EXPECT_EQ(screen_->CarProfitText->text(), engine::Format("${0}", sell_ - sell_ * 2));
    EXPECT_EQ(screen_->CarProfitText->color(), screen_->DealStateColors[1]);
    EXPECT_FALSE(ui_.IsTappable("DealBtn"));
    ASSERT_TRUE(ui_.Tap("CarBidAddRVBtn")) << ui_.last();
    ASSERT_TRUE(h_.StepUntil([this] { return screen_->CarBidStateShown() == 0; }, 8.0));
    EXPECT_EQ(screen_->CarBidCountText->text(), "3/3");
    EXPECT_EQ(GameCarSellSystemPopup::GetCarBidCount(0), 3);
}

TEST_F(CarBid, DealingTheRepairRoomsCarHandsItTheFirstOtherCarWithWorkLeft) {
    auto finished = OwnCar(kOther, 5);
    auto unfinished = OwnCar(kOther, 5);
    unfinished->AllOpeList.push_back(std::make_shared<OpeData>());
    unfinished->AllOpeList.back()->Type = OpeType::Rust;
    GameData::CurCar = car_;
    Bid(sell_, kCar);
    SeedFor(true, 3);
    ASSERT_TRUE(ui_.Tap("DealBtn")) << ui_.last();
    ASSERT_TRUE(h_.StepUntil([this] { return screen_->CarBidStateShown() == 2; }, 4.0));
    EXPECT_EQ(GameData::CurCar, unfinished);
    EXPECT_TRUE(unfinished->IsSelect);
    EXPECT_FALSE(ui_.IsTappable("DealBtn")) << "the panel stays on the deal";
}

TEST_F(CarBid, ACarPricedZeroOpensTheDialAtTheTop) {
    car_->carAttrition = std::make_shared<CarAttrition>();
    car_->carAttrition->SellCarPriceRange = "0";
    Bid(5000, kOther);
    EXPECT_EQ(GameCarSellSystemPopup::BuyerBidRate, 200);
    EXPECT_EQ(GameCarSellSystemPopup::CarBidPirce, 0);
}
