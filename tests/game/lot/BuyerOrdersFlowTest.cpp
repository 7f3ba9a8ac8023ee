// The buyer-orders screen played as a player: five buyers, an order's page with the cars that fit it,
// bids on the dial until the deal, the refresh of closed orders, the last tab on reopening, and the
// stored orders across a restart.

#include <algorithm>

#include "engine/core/DateTime.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UiQuery.h"
#include "game/progression/GamePictorialPopup.h"
#include "tests/game/lot/BuyerOrdersTestSupport.h"

using namespace lot_test;

namespace {
// The two car types differ in grade, D and C, so an order for one is not met by the other.
constexpr const char* kDCar = "1001000";
constexpr const char* kCCar = "1004000";
}  // namespace

class BuyerOrdersFlow : public BuyerOrders {};

TEST_F(BuyerOrdersFlow, FiveBuyersABidLostThenWonPaysOnceAndTheSlotReturnsOnTheGrid) {
    EnterLot();
    // An empty store: five buyers in ID order, each open with three bids.
    auto& orders = GameCarSellSystemPopup::CarOrderLis();
    ASSERT_EQ(orders.size(), 5u);
    int id = 0;
    for (const auto& [key, order] : orders) {
        EXPECT_EQ(key, id++);
        EXPECT_EQ(order->State(), CarOrder::Open);
        EXPECT_GT(order->OrderStarLevel(), 0);
        EXPECT_EQ(GameCarSellSystemPopup::GetCarBidCount(key), 3);
        EXPECT_FALSE(order->carOrderTERMSTypeIndexList().empty());
    }
    auto dCar = OwnCar(kDCar, 5);
    auto cCar = OwnCar(kCCar, 5);
    // One open rust job is enough to keep this car off the order's page; it has the same type as
    // cCar, so the type cannot be the reason.
    auto unfinished = OwnCar(kCCar, 5);
    unfinished->AllOpeList.push_back(std::make_shared<OpeData>());
    unfinished->AllOpeList.back()->Type = OpeType::Rust;
    auto rented = OwnCar(kDCar, 5);
    rented->RentState = 1;
    // Buyer 0 wants the D car and offers 1.5 times its sell price.
    const int sell = GameCarSellSystemPopup::SellPriceOf(*dCar);
    // The offer sets the rate checked further down: 3/2 of the sell price is 150 percent.
    SetOrder(0, kDCar, sell * 3 / 2);

    auto* screen = OpenOrders();
    ASSERT_TRUE(screen);
    EXPECT_EQ(Cards(), 5);
    ASSERT_TRUE(ui_.Tap("Order_0/SelectBtn")) << ui_.last();
    h_.Step(2);
    EXPECT_TRUE(screen->DetailShown());
    EXPECT_TRUE(Item(dCar) && Item(cCar)) << "the finished, unrented cars";
    EXPECT_FALSE(Item(unfinished)) << "a car with repair work left";
    EXPECT_FALSE(Item(rented)) << "a rented car";
    // The first row is the wanted car type. The C car fails it but is still listed, so the page
    // shows every sellable car and marks which terms it meets.
    EXPECT_EQ(Item(dCar)->Rows()[0]->Met, 1);
    EXPECT_EQ(Item(cCar)->Rows()[0]->Met, 0);

    ASSERT_TRUE(ui_.Tap(ItemName(dCar) + "/SellPriceBtn")) << ui_.last();
    h_.Step(2);
    ASSERT_TRUE(screen->BidPanelShown());
    EXPECT_EQ(screen->CarBidCountText->text(), "3/3");
    EXPECT_EQ(GameCarSellSystemPopup::BuyerBidRate, 150);
    EXPECT_EQ(screen->CarBidPriceText->text(), engine::Format("${0}", GameCarSellSystemPopup::CarBidPirce));

    // Taken before both bids, so the same baseline shows that the lost bid paid nothing and the
    // won one paid exactly once.
    const float gold = Gold();
    const int sold = GameData::CarSellCount.Get();
    // Fixes the random outcome so that this bid loses; the 97 comes back as the maximum rate on
    // the dial below. The next seed makes the second bid win.
    SeedFor(false, 97);
    ASSERT_TRUE(ui_.Tap("DealBtn")) << ui_.last();
    h_.Advance(1.6);
    EXPECT_EQ(screen->CarBidCountText->text(), "2/3");
    EXPECT_EQ(screen->MaxCarBidRate(), 97);
    EXPECT_EQ(screen->MinCarBidRate(), 6);
    EXPECT_EQ(screen->CarBidStateShown(), 0);
    EXPECT_FLOAT_EQ(Gold(), gold) << "a lost bid pays nothing";

    SeedFor(true, 3);
    ASSERT_TRUE(ui_.Tap("DealBtn")) << ui_.last();
    h_.Advance(2.5);
    EXPECT_EQ(screen->CarBidStateShown(), 2);
    // The order's star level selects the entry that holds its popularity and gem rewards, paid on
    // top of the bid price.
    const auto star = GameData::Instance().AllCarOrderTERMStarLevelSDic.get(Order(0)->OrderStarLevel());
    EXPECT_FLOAT_EQ(Gold(), gold + static_cast<float>(GameCarSellSystemPopup::CarBidPirce));
    EXPECT_FLOAT_EQ(JubKeys::GetCurrency(JubKeys::PopKey), static_cast<float>(star->PopularityCount));
    EXPECT_FLOAT_EQ(JubKeys::GetCurrency(JubKeys::GemKey), static_cast<float>(star->GemCount));
    // Saved cars are keyed by their purchase number as text, not by type, so selling one leaves
    // others of the same type alone.
    EXPECT_FALSE(GameData::Instance().SaveData->AllCarDic.contains(std::to_string(dCar->BuyCarNum)));
    EXPECT_EQ(GameData::CarSellCount.Get(), sold + 1);
    EXPECT_EQ(Order(0)->State(), CarOrder::Closed);
    EXPECT_EQ(GameCarSellSystemPopup::CarBuyerCount(), 4);
    const engine::DateTime returns = GameCarSellSystemPopup::OrderTimer();
    EXPECT_NEAR((returns - engine::Clock::Now()).TotalMinutes(), 5.0, 0.1);

    // Paid once: back on the page the sold car is gone, and the closed order takes no bid.
    ASSERT_TRUE(ui_.Tap("BackBtn")) << ui_.last();
    h_.Step(2);
    EXPECT_FALSE(Item(dCar));
    // Called directly, because the check is on the order and not on a button: cCar could be sold,
    // but order 0 is closed, so no bid panel opens and no gold is paid.
    screen->OpenDealCarPriceSystem(cCar);
    EXPECT_FALSE(screen->BidPanelShown());
    EXPECT_FLOAT_EQ(Gold(), gold + static_cast<float>(GameCarSellSystemPopup::CarBidPirce));

    ASSERT_TRUE(ui_.Tap("ShowAllOrderBtn")) << ui_.last();
    h_.Step(2);
    EXPECT_EQ(Cards(), 4);
    // Jumps the clock to 301 s, one second past the longest wait on a five-minute grid; the short
    // advance after it gives the screen frames to notice.
    h_.AdvanceClock(5 * 60 + 1);
    h_.Advance(0.3);
    EXPECT_EQ(Cards(), 5) << "the slot returns on the five-minute grid";
    EXPECT_EQ(Order(0)->State(), CarOrder::Open);
    // The returned buyer starts again with three bids, although one was lost and one won before.
    EXPECT_EQ(GameCarSellSystemPopup::GetCarBidCount(0), 3);
}

TEST_F(BuyerOrdersFlow, TheLastTabShowsOnReopeningAndTheOrdersKeepTheirTermsAcrossARestart) {
    EnterLot();
    // Holds the raw text of each order's terms as stored before the restart. The loop after the
    // restart matches it by position, which works because the orders are walked in ID order both
    // times.
    std::vector<std::string> stored;
    for (const auto& [id, order] : GameCarSellSystemPopup::CarOrderLis())
        stored.push_back(engine::Prefs::GetString(engine::Format("carOrderTERMSTypeIndexList{0}", id)));
    OpenOrders();
    ASSERT_TRUE(ui_.Tap("TabBtn_1")) << ui_.last();
    h_.Step(1);
    CloseOrders();
    // The screen's close enters the repair room, which with no car returns to the lot.
    ASSERT_TRUE(h_.StepUntil([] { return GameManager::CurSceneIndex == static_cast<int>(SceneId::Repair); }, 10.0));
    // The scene index alone is not enough here: reopening the screen also needs loading to have
    // ended and the lot's manager to exist.
    ASSERT_TRUE(h_.StepUntil([] {
        return !GameManager::InLoading && GameManager::CurSceneIndex == static_cast<int>(SceneId::CarsSell) &&
               GameCarsSellManager::Instance;
    }, 20.0));
    h_.Step(2);
    auto* again = OpenOrders();
    // The scene has been left and entered again since the tab was tapped, so the choice outlives
    // the screen. It does not outlive the process, as the check after the restart shows.
    EXPECT_EQ(again->m_CurTab, 1);
    EXPECT_TRUE(again->TabUiParents[1]->activeSelf());

    h_.Restart();
    EnterLot();
    size_t i = 0;
    for (const auto& [id, order] : GameCarSellSystemPopup::CarOrderLis()) {
        EXPECT_EQ(order->carOrderTERMSTypes(), stored[i]) << id;
        // The terms in their stored order, the wanted car first.
        const auto terms = order->carOrderTERMSTypeIndexList();
        ASSERT_FALSE(terms.empty());
        // The first term names the car type, so a reload that changed the order of the terms would
        // fail here.
        EXPECT_EQ(terms[0].first, CarOrder::TermName(order->CarType()));
        ++i;
    }
    EXPECT_EQ(OpenOrders()->m_CurTab, 0) << "a new run opens on the first tab";
}

TEST_F(BuyerOrdersFlow, RefusingOnAnOrdersPageClosesItAndGoesBackToTheList) {
    EnterLot();
    auto* screen = OpenOrders();
    ASSERT_TRUE(ui_.Tap("Order_2/SelectBtn")) << ui_.last();
    h_.Step(2);
    // Refusing from the card on the page has to close the order and also leave the page, since the
    // order it shows is gone.
    ASSERT_TRUE(ui_.Tap("SelfCarOrderItem/RefusePepoleBtn")) << ui_.last();
    h_.Step(2);
    EXPECT_TRUE(screen->OrderListShown());
    EXPECT_EQ(Order(2)->State(), CarOrder::Closed);
    EXPECT_EQ(Cards(), 4);
    ASSERT_TRUE(ui_.Tap("Order_3/SelectBtn")) << ui_.last();
    h_.Step(2);
    // The earlier refusal closed the order this card was showing; opening another order must still
    // find the card and fill it with the new buyer, 3.
    ASSERT_TRUE(screen->SelfCarOrderItem) << "the page keeps its card";
    EXPECT_EQ(screen->SelfCarOrderItem->SelfBuyer->ID, 3);
    // The page's own button is a second way to refuse and ends the same: 5 buyers less orders 2
    // and 3 leaves 3 cards.
    ASSERT_TRUE(ui_.Tap("GiveUPBtn")) << ui_.last();
    h_.Step(2);
    EXPECT_EQ(Order(3)->State(), CarOrder::Closed);
    EXPECT_EQ(Cards(), 3);
}

TEST_F(BuyerOrdersFlow, WithEveryBuyerRefusedOneNoBuyerCardCountsDownUntilBuyersReturn) {
    EnterLot();
    OpenOrders();
    for (int id = 0; id < 5; ++id) {
        ASSERT_TRUE(ui_.Tap(engine::Format("Order_{0}/RefusePepoleBtn", id))) << ui_.last();
        // Lets the list settle after each refusal before the next card is looked up by name.
        h_.Step(2);
    }
    h_.Advance(0.3);
    EXPECT_EQ(Cards(), 0);
    engine::GameObject* noneGo = engine::UiQuery::Find("NoOrder");
    ASSERT_TRUE(noneGo);
    auto* none = noneGo->GetComponent<GameCarSellBuyerInfo>();
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->IsNoOrder());
    // A match at position 0 makes this a prefix test: between 04:50 and 04:59 must be left, which
    // allows for the frames played since the first refusal.
    EXPECT_EQ(none->NextBuyerTimerTxt->text().rfind("04:5", 0), 0u) << none->NextBuyerTimerTxt->text();
    // The refusals came in the same minute: the first started the timer, the others left it.
    h_.AdvanceClock(5 * 60 + 1);
    h_.Advance(0.3);
    // Here m is the number of whole minutes past the timer. Both counts in this test fit one buyer
    // plus one for each full five minutes: 1 + 0/5 gives 1 here, and 1 + 11/5 gives 3 below.
    EXPECT_EQ(Cards(), 1) << "m = 0: one buyer back";
    EXPECT_FALSE(engine::UiQuery::Find("NoOrder"));
    // Sixteen minutes on, the timer set at the last refresh is eleven minutes past.
    h_.AdvanceClock(16 * 60);
    h_.Advance(0.3);
    // The three join the one already back, so 4 cards show and one slot is still empty.
    EXPECT_EQ(Cards(), 4) << "m = 11: three more at once";
}

TEST_F(BuyerOrdersFlow, TheBookAndTheOrdersReadOneCarTypeList) {
    EnterLot();
    // The book reads the list once when it opens, not once per car type.
    h_.log().Clear();
    ASSERT_TRUE(ui_.Tap("PictorialBtn")) << ui_.last();
    ASSERT_TRUE(WaitPopup("GamePictorialPopup"));
    // The list logs this line each time it is read, so the count equals the number of reads.
    EXPECT_EQ(h_.log().Count("订单可以刷车类型的数量"), 1);
    GameData& data = GameData::Instance();
    for (int level : {1, 2}) {
        // The level is written straight to storage and the lists are asked for again at once, so
        // they must follow the stored value without the book being reopened.
        engine::Prefs::SetInt(GameCarSellSystemPopup::UnLockCurLevelKey, level);
        const auto types = GameCarSellSystemPopup::CarTypeList();
        EXPECT_EQ(GamePictorialPopup::CarTypeList(), types) << level;
        for (const auto& type : types) {
            const std::string grade = data.AllCarConfigurationDic.get(type)->Level;
            const auto levels = GameCarSellSystemPopup::CarLevelList();
            EXPECT_NE(std::find(levels.begin(), levels.end(), grade), levels.end()) << type;
        }
        // The same type is absent at level 1 and appears exactly once at level 2, so the list also
        // has no duplicate of it.
        EXPECT_EQ(std::count(types.begin(), types.end(), "1002000"), level == 2 ? 1 : 0) << "a B car at level 2 only";
    }
    // Gives every market a grade that no car has, which leaves the grade filter empty and brings
    // out the fallback list.
    for (auto& [id, market] : data.AllCarMarketGLDDic) market->carLevels = {"Z"};
    EXPECT_EQ(GameCarSellSystemPopup::CarTypeList(), (std::vector<std::string>{"1001000", "1003000", "1007000"}))
        << "no grade matches: the popularity unlocks";
    // The book must follow the orders into the fallback as well, not only while grades match.
    EXPECT_EQ(GamePictorialPopup::CarTypeList(), GameCarSellSystemPopup::CarTypeList());
}
