// Recycling an owned car for 80 % of its sell price with its refit parts back in stock, and the
// three-buyer sale in the repair room: the buyers' order, the reductions, the videos, the countdown and
// the owner's answer.

#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiQuery.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameManager.h"
#include "game/lot/GameCarSellRecycleTipsPopup.h"
#include "game/lot/GameSellCarPopup.h"
#include "game/repair/GameRepairRoomManager.h"
#include "tests/game/lot/BuyerOrdersTestSupport.h"

using namespace lot_test;

namespace {
constexpr const char* kCar = "1001000";

// Id and Star are the two values the recycling cases tell apart, so the rest of the part record
// stays at its defaults.
std::shared_ptr<PartData> Part(const std::string& id, int star) {
    auto p = std::make_shared<PartData>();
    p->Id = id;
    p->Star = star;
    return p;
}
}  // namespace

// ---- Recycling ---------------------------------------------------------------------------------------------

TEST(Recycle, ThePriceComesFromTheUntruncatedSellPrice) {
    // The numbers are picked so that the two ways of rounding give different answers. 1007 × 1.1 =
    // 1107.7, which the sell price truncates to 1107. 80 % of 1107.7 is 886.16, so 886 is
    // expected, while 80 % of the truncated 1107 would be 885.6 and give 885.
    engine::testing::Harness h;
    CarData car;
    car.Type = kCar;
    car.StaticSellPrice = 1007;
    car.carAttrition = std::make_shared<CarAttrition>();
    car.carAttrition->SellCarPriceRange = "1.1";
    EXPECT_EQ(GameCarSellSystemPopup::SellPriceOf(car), 1107);
    EXPECT_EQ(GameSellCarItem::RecyclePriceOf(car), 886);
}

class RecycleFlow : public BuyerOrders {
protected:
    void SetUp() override { EnterLot(); }
};

// Fits one change at a time and recycles straight through the list item, without the popup. The
// third case puts a part in a group the factory set leaves empty, and the fourth keeps the factory
// id but changes the grade, which still counts as a difference.
TEST_F(RecycleFlow, OnlyPartsThatDifferFromTheFactoryOnesGoBackToStock) {
    auto car = OwnCar(kCar, 5);
    struct Case {
        const char* what;
        std::function<void()> fit;
        std::vector<std::pair<std::string, int>> stock;  // part id to amount after
    } cases[] = {
        {"factory parts only", [] {}, {{"w_new", 0}, {"s_new", 0}}},
        {"a changed wheel", [&] { car->CurPartDic.set("6", Part("w_new", 2)); }, {{"w_new", 1}}},
        {"a group the factory lacks", [&] { car->CurPartDic.set("2", Part("s_new", 1)); }, {{"s_new", 1}}},
        {"the same id at another grade", [&] { car->CurPartDic.set("6", Part(car->DefaultPartDic.get("6")->Id, 3)); },
         {{car->DefaultPartDic.get("6")->Id, 1}}},
    };
    for (const Case& c : cases) {
        for (const char* id : {"w_new", "s_new"}) GameData::SetPartAmount(id, 0);
        // The last case expects the factory wheel's own id to reach exactly 1, so its stock has to
        // start from zero as well.
        GameData::SetPartAmount(car->DefaultPartDic.get("6")->Id, 0);
        // Back to the factory set before each fit, otherwise the changed wheel of one case would
        // still be on the car in the next and be returned again.
        car->CurPartDic = car->DefaultPartDic;
        c.fit();
        auto* item = GameSellCarItem::Create(nullptr, car, SellCarState::Recyle);
        item->RecylceRefit();
        for (const auto& [id, amount] : c.stock) EXPECT_EQ(GameData::GetPartAmount(id), amount) << c.what << " " << id;
        engine::Destroy(item->gameObject());
    }
}

// Walks one car through two refusals, one by the button and one by Back, and then an agreement.
// The two other cars are there for the filter and for the choice of the next current car.
TEST_F(RecycleFlow, TheListAsksOnceAndARefusalLeavesTheCarUntilItIsRecycled) {
    auto car = OwnCar(kCar, 5);
    auto unfinished = OwnCar(kCar, 4);
    // One unfinished operation keeps this car in the recycle list and later makes it the car that
    // takes over as current.
    unfinished->AllOpeList.push_back(std::make_shared<OpeData>());
    unfinished->AllOpeList.back()->Type = OpeType::Rust;
    auto rented = OwnCar(kCar, 4);
    rented->RentState = 1;
    car->CurPartDic.set("6", Part("w_new", 2));
    // The car to be recycled is made the current one, so the last check can show that
    // GameData::CurCar moves on and does not keep pointing at a car that is gone.
    GameData::CurCar = car;
    OpenOrders();
    ASSERT_TRUE(ui_.Tap("TabBtn_1")) << ui_.last();
    h_.Step(2);
    EXPECT_TRUE(Item(car) && Item(unfinished)) << "finished or not";
    EXPECT_FALSE(Item(rented));
    const int price = Item(car)->CarSellPrice;
    EXPECT_EQ(price, GameSellCarItem::RecyclePriceOf(*car));

    auto press = [&] {
        ASSERT_TRUE(ui_.Tap(ItemName(car) + "/RecyclePriceBtn")) << ui_.last();
        ASSERT_TRUE(WaitPopup("GameCarSellRecycleTipsPopup"));
    };
    press();
    // Whether the covered button accepts this tap does not matter, so its result is ignored. What
    // counts is the number of open popups below.
    ASSERT_TRUE(ui_.Tap(ItemName(car) + "/RecyclePriceBtn") || true);
    h_.Step(2);
    int asking = 0;
    for (auto* p : JubDialogManager::Instance->existPopupList) asking += p->popupKey == "GameCarSellRecycleTipsPopup";
    EXPECT_EQ(asking, 1) << "a second press while asking does nothing";
    EXPECT_EQ(ui_.TextOf("CarPricetxt"), std::to_string(price));
    ASSERT_TRUE(ui_.Tap("RefuseRecycleBtn")) << ui_.last();
    ASSERT_TRUE(h_.StepUntil([this] { return !PopupOpen("GameCarSellRecycleTipsPopup"); }, 2.0));
    h_.Step(2);
    press();
    ui_.Back();
    ASSERT_TRUE(h_.StepUntil([this] { return !PopupOpen("GameCarSellRecycleTipsPopup"); }, 2.0));
    h_.Step(2);
    EXPECT_TRUE(GameData::Instance().SaveData->AllCarDic.contains(std::to_string(car->BuyCarNum))) << "refused twice";
    EXPECT_FLOAT_EQ(Gold(), 0.0f);

    // Read just before the agreement, so the two refusals above cannot hide in the difference.
    const int sold = GameData::CarSellCount.Get();
    press();
    ASSERT_TRUE(ui_.Tap("AgreeRecycleCarBtn")) << ui_.last();
    // The payment and the save are checked after the item has gone, because the recycling ends
    // with its shrink animation.
    ASSERT_TRUE(h_.StepUntil([&] { return !Item(car); }, 3.0)) << "the item shrinks away";
    EXPECT_FLOAT_EQ(Gold(), static_cast<float>(price)) << "the price shown";
    EXPECT_FALSE(GameData::Instance().SaveData->AllCarDic.contains(std::to_string(car->BuyCarNum)));
    EXPECT_EQ(GameData::GetPartAmount("w_new"), 1);
    EXPECT_EQ(GameData::CarSellCount.Get(), sold + 1);
    EXPECT_EQ(GameData::CurCar, unfinished) << "the first other car with work left";
}

// ---- The three-buyer sale ------------------------------------------------------------------------------------

TEST(ThreeBuyers, TheFirstLowestOfferGoesLastAndTheRestKeepTheirPlaces) {
    // The lowest offer trades places with the last one, and the middle one stays unless it is the
    // lowest itself: 500, 600, 700 becomes 700, 600, 500, not 600, 700, 500. On a tie the first
    // lowest moves: 500, 500, 900 becomes 900, 500, 500, where moving the second would give 500,
    // 900, 500.
    struct Case {
        std::vector<int> offers, shown;
    } cases[] = {{{900, 700, 800}, {900, 800, 700}}, {{500, 600, 700}, {700, 600, 500}}, {{600, 700, 500}, {600, 700, 500}},
                 {{500, 500, 900}, {900, 500, 500}}};
    for (const Case& c : cases) {
        std::vector<UserInfo> buyers;
        for (size_t i = 0; i < c.offers.size(); ++i) buyers.push_back({static_cast<int>(i), c.offers[i], 0, 0, 0, nullptr});
        GameSellCarPopup::LowestLast(buyers);
        for (size_t i = 0; i < buyers.size(); ++i) {
            EXPECT_EQ(buyers[i].money, c.shown[i]) << c.offers[0] << " " << i;
            // Ids were given as 0, 1, 2 before the call, so a trade would leave them out of order.
            // They must be renumbered by position.
            EXPECT_EQ(buyers[i].Id, static_cast<int>(i));
        }
    }
}

// Puts the player in the repair room with a car that can be sold. Tests reach the car through
// car_, while the sale itself finds it through GameData::CurCar.
class ThreeBuyerSale : public BuyerOrders {
protected:
    void SetUp() override {
        EnterLot();
        car_ = OwnCar(kCar, 4);
        car_->BuyPrice = 10000;
        // Without a wear record GameSellCarOwner::Open refuses the sale, as the last test here
        // shows.
        car_->carAttrition = std::make_shared<CarAttrition>();
        car_->carAttrition->ReallyAttrition = 80;
        for (OpeType t : {OpeType::Rust, OpeType::Scratch, OpeType::Bubble}) {
            auto ope = std::make_shared<OpeData>();
            ope->Type = t;
            // Only rust and scratches lower the price here.
            ope->DownPrice = t != OpeType::Bubble;
            car_->AllOpeList.push_back(ope);
        }
        // Set before the scene change, because neither EnterScene nor the later Open is handed a
        // car.
        GameData::CurCar = car_;
        GameRepairRoomManager::CurSceneType = 0;
        GameManager::EnterScene(SceneId::Repair);
        ASSERT_TRUE(h_.StepUntil([] { return !GameManager::InLoading && GameRepairRoomManager::Instance; }, 20.0));
        h_.Advance(1.0);
    }
    // The ASSERT macros need a function that returns void, so a failure here is recorded with
    // EXPECT and the popup pointer is returned all the same. It can be null then.
    GameSellCarPopup* Open() {
        std::string why;
        EXPECT_TRUE(GameSellCarOwner::Open(why)) << why;
        EXPECT_TRUE(WaitPopup("GameSellCarPopup"));
        h_.Step(1);
        return GameSellCarPopup::Instance.Get();
    }
    bool Owned() const { return GameData::Instance().SaveData->AllCarDic.contains(std::to_string(car_->BuyCarNum)); }
    std::shared_ptr<CarData> car_;
};

TEST_F(ThreeBuyerSale, TheBestOfferForAVideoThenTheTripleVideoPaysThreeTimesOnce) {
    auto* sale = Open();
    ASSERT_TRUE(sale);
    // The best-offer video is not on offer at the first buyer. It is pressed below once the third
    // has been reached.
    EXPECT_FALSE(ui_.IsTappable("BtnRvBest"));
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(ui_.Tap("NextBtn")) << ui_.last();
        h_.Advance(0.2);
    }
    EXPECT_EQ(sale->Index(), 2);
    EXPECT_FALSE(ui_.IsTappable("NextBtn"));
    // The strict comparison keeps the first of two equal best offers, and bestAt is its position
    // counted from zero, while the title counts from one.
    int best = 0, bestAt = 0;
    for (size_t i = 0; i < sale->userInfos.size(); ++i)
        if (sale->userInfos[i].money > best) best = sale->userInfos[i].money, bestAt = static_cast<int>(i);
    ASSERT_TRUE(ui_.Tap("BtnRvBest")) << ui_.last();
    ASSERT_TRUE(h_.StepUntil([sale] { return sale->Selling(); }, 8.0));
    EXPECT_EQ(sale->NowUser()->money, best);
    EXPECT_NE(sale->TitleTxt->text().find(engine::Format(" {0}/3", bestAt + 1)), std::string::npos);
    h_.Advance(1.0);
    // Rust and scratches: two lines, each its share of the accepted price.
    const auto lines = sale->tPriceParent->gameObject()->GetComponentsInChildren<GameSellOperationPriceItem>(true);
    ASSERT_EQ(lines.size(), 2u);
    // Both shares are taken from the accepted offer, not from the car's BuyPrice, and the bubble
    // adds nothing because its DownPrice is false.
    const int cost = GameSellCarPopup::Reduction(OpeType::Rust, best) + GameSellCarPopup::Reduction(OpeType::Scratch, best);
    EXPECT_EQ(sale->UsedCost(), cost);
    EXPECT_GT(cost, 0);
    EXPECT_EQ(sale->CarPriceTxt2->text(), std::to_string(best - cost));

    const auto& buyer = *sale->NowUser();
    ASSERT_TRUE(h_.StepUntil([this] { return ui_.IsTappable("BtnRvDouble"); }, 3.0));
    ASSERT_TRUE(ui_.Tap("BtnRvDouble")) << ui_.last();
    ASSERT_TRUE(h_.StepUntil([this] { return !Owned(); }, 8.0));
    // The triple applies after the reductions. An offer of 9000 with 400 of reductions would pay 3
    // × 8600 = 25800.
    EXPECT_FLOAT_EQ(Gold(), 3.0f * static_cast<float>(best - cost));
    EXPECT_FLOAT_EQ(JubKeys::GetCurrency(JubKeys::GemKey), 3.0f * static_cast<float>(buyer.GemValue));
    EXPECT_FALSE(GameData::CurCar);
    // Long enough for the countdown to run out had the video not ended it, so a second payment
    // would show in the gold.
    h_.Advance(8.0);
    EXPECT_FLOAT_EQ(Gold(), 3.0f * static_cast<float>(best - cost)) << "the countdown pays nothing more";
    EXPECT_TRUE(h_.StepUntil([] { return !GameManager::InLoading && GameCarsSellManager::Instance; }, 20.0)) << "the lot";
}

TEST_F(ThreeBuyerSale, TheCountdownSellsOnceToTheBuyerAcceptedAndBackBeforeASaleKeepsTheCar) {
    auto* sale = Open();
    ASSERT_TRUE(sale);
    ui_.Back();
    ASSERT_TRUE(h_.StepUntil([this] { return !PopupOpen("GameSellCarPopup"); }, 3.0));
    EXPECT_TRUE(Owned()) << "left unpaid: the car stays";
    EXPECT_EQ(GameData::CurCar, car_);
    EXPECT_TRUE(GameRepairRoomManager::Instance);

    // The first popup has closed, so the pointer must be fetched again before it is used.
    sale = Open();
    const int offer = sale->userInfos[0].money;
    ASSERT_TRUE(ui_.Tap("SellBtn")) << ui_.last();
    // The countdown is under way here: its text is shown, but nothing has been paid. The sale
    // follows without another press.
    h_.Advance(2.5);
    EXPECT_NE(sale->CountDownTxt->text().find(GameLocalization::Get("txt_tip_sec_get_single")), std::string::npos);
    EXPECT_FLOAT_EQ(Gold(), 0.0f);
    ASSERT_TRUE(h_.StepUntil([this] { return !Owned(); }, 8.0));
    EXPECT_FLOAT_EQ(Gold(), static_cast<float>(offer - GameSellCarPopup::Reduction(OpeType::Rust, offer) -
                                               GameSellCarPopup::Reduction(OpeType::Scratch, offer)));
}

TEST_F(ThreeBuyerSale, WithOneDealerTheOtherBuyersShowThePortraitsByPosition) {
    auto& dealers = GameData::Instance().AllCarDealerDic;
    // The entry is copied out before the dictionary is cleared, then put back as the single
    // dealer. Two of the three buyers are left without one.
    const auto keep = dealers.get(1);
    dealers.clear();
    dealers.set(1, keep);
    auto* sale = Open();
    int withDealer = 0;
    for (const auto& b : sale->userInfos) withDealer += b.carDealer ? 1 : 0;
    EXPECT_EQ(withDealer, 1);
    for (int i = 0; i < 3; ++i) {
        const auto& shown = *sale->NowUser();
        if (!shown.carDealer) {
            EXPECT_EQ(sale->DesTxt->text(), "");
            // A buyer without a dealer has no description, and the portrait is chosen by the place
            // in the row, not by the buyer's data.
            EXPECT_EQ(sale->IconImage->sprite(), sale->IconSprites[static_cast<size_t>(sale->Index())]);
        }
        if (i < 2) {
            ASSERT_TRUE(ui_.Tap("NextBtn")) << ui_.last();
        }
        h_.Advance(0.2);
        // The last round taps nothing, so the index stays at 2 and the minimum caps the expected
        // value.
        EXPECT_EQ(sale->Index(), std::min(i + 1, 2));
    }
}

TEST_F(ThreeBuyerSale, ACarWithoutAWearRecordIsNotOfferedForSale) {
    // Everything else about the car still allows a sale, so the refusal and its reason can come
    // from the missing record alone.
    car_->carAttrition = nullptr;
    std::string why;
    EXPECT_FALSE(GameSellCarOwner::Open(why));
    EXPECT_NE(why.find("wear record"), std::string::npos);
}
