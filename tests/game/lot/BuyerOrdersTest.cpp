// The buyer orders without the screen: what a new buyer is drawn from, the five-minute refresh, the
// more-buyers and refuse videos, and the rules by which a car meets an order's terms.

#include <set>

#include "engine/core/DateTime.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UiQuery.h"
#include "game/lot/GameCarSellBuyerPopups.h"
#include "game/state/ColorKey.h"
#include "tests/game/lot/BuyerOrdersTestSupport.h"

using namespace lot_test;

namespace {

// The two lists hold the terms to draw from, and each count is how many draws are made from its
// list. A count is not a promise of that many different terms, since a list may hold the same term
// twice.
struct Pools {
    std::vector<CarTERMSTyp> ordinary;
    int ordinaryCount;
    std::vector<CarTERMSTyp> special;
    int specialCount;
    CarTERMSTyp wants;
};

// Every star level draws `p`'s terms and asks for `p.wants`.
void SetPools(const Pools& p) {
    // This writes into the shared tables in place, after the lot has been entered. Giving each
    // star level the same row makes the star level drawn for a buyer irrelevant to the result.
    GameData& data = GameData::Instance();
    data.AllCarOrderTERMSDic.get(0)->carOrderTERMSTypes = p.ordinary;
    data.AllCarOrderTERMSDic.get(1)->carOrderTERMSTypes = p.special;
    for (auto& [star, row] : data.AllCarOrderTERMStarLevelSDic) {
        row->TERMSCount1 = p.ordinaryCount;
        row->TERMSCount2 = p.specialCount;
        row->type = p.wants;
    }
}

// Returns the first match only, so a term listed twice looks normal here; Count is what reveals
// it. A term that is absent gives a text no real value uses, which keeps it apart from a value of
// "0".
std::string TermOf(const CarOrder& order, const std::string& name) {
    for (const auto& [n, v] : order.carOrderTERMSTypeIndexList())
        if (n == name) return v;
    return "<none>";
}

int Count(const CarOrder& order, const std::string& name) {
    int n = 0;
    for (const auto& [term, v] : order.carOrderTERMSTypeIndexList()) n += term == name ? 1 : 0;
    return n;
}

// The index is a key of the type's colour table, counted from 1 and looked up as text. The result
// has the form in which an order keeps its colour term, so the two can be compared as strings.
std::string Hex(const std::string& type, int index) {
    return GameCarSellSystemPopup::ColorToHex(GameData::CarColorDic.get(type).get(std::to_string(index)));
}

}  // namespace

class BuyerOrdersGeneration : public BuyerOrders {
protected:
    void SetUp() override { EnterLot(); }
};

TEST_F(BuyerOrdersGeneration, NewBuyersAreDrawnAsTheTablesSay) {
    // A grade no car has: the offer is 100000, and its score term asks for 0.
    for (auto& [id, market] : GameData::Instance().AllCarMarketGLDDic) market->carLevels = {"Z"};
    // The buyer wants a grade instead of a car type, so the type field of the order below carries
    // the grade "Z" itself.
    SetPools({{CarTERMSTyp::Property}, 1, {CarTERMSTyp::Score}, 1, CarTERMSTyp::CarLevel});
    auto order = GameCarSellSystemPopup::RefrushCarOrder(1);
    ASSERT_TRUE(order);
    EXPECT_EQ(order->CarTypeID(), "Z");
    EXPECT_EQ(order->TakeMoney(), GameCarSellSystemPopup::NoConfigTakeMoney);
    EXPECT_EQ(TermOf(*order, "Score"), "0");
    // A newly drawn buyer starts with the full three bids in its slot.
    EXPECT_EQ(GameCarSellSystemPopup::GetCarBidCount(1), 3);
    EXPECT_EQ(order->State(), CarOrder::Open);
}

TEST_F(BuyerOrdersGeneration, ColoursTermsAndPartTypesStayWithinTheirRange) {
    // Both entries are Color and both are drawn, so each pass produces a repeated term whatever
    // the random numbers are.
    SetPools({{CarTERMSTyp::Color, CarTERMSTyp::Color}, 2, {CarTERMSTyp::Refit}, 1, CarTERMSTyp::Car});
    std::set<std::string> refits;
    // The terms are random, so the ranges are checked over sixty draws, twelve for each of the
    // slots 0 to 4.
    for (int i = 0; i < 60; ++i) {
        auto order = GameCarSellSystemPopup::RefrushCarOrder(i % 5);
        ASSERT_TRUE(order);
        EXPECT_EQ(Count(*order, "Color"), 1) << "a term drawn twice is one entry";
        const std::string type = order->CarTypeID();
        const int n = static_cast<int>(GameData::CarColorDic.get(type).size());
        // With a single colour, key n is also key 1, the one that is asked for, so the check would
        // fail on correct behaviour.
        if (n > 1) {
            EXPECT_NE(TermOf(*order, "Color"), Hex(type, n)) << type << ": colour n is never asked for";
        }
        const std::string refit = TermOf(*order, "Refit");
        EXPECT_NE(refit, "0");
        // Group "3" is the key under which a car keeps its paint, which the Color term covers.
        EXPECT_NE(refit, "3");
        refits.insert(refit);
        // The offer: the type's price times the bid coefficient (0.9 .. 1.3).
        const float price = GameData::Instance().AllCarConfigurationDic.get(type)->Price;
        // The one taken off allows for rounding when the offer is cut to a whole number. For a
        // price of 1005 the accepted offers run from 903 to 1306.
        EXPECT_GE(order->TakeMoney(), static_cast<int>(price * 0.9f) - 1);
        EXPECT_LE(order->TakeMoney(), static_cast<int>(price * 1.3f));
    }
    // At least six different groups must turn up, so a draw stuck on one permitted value cannot
    // pass.
    EXPECT_GT(refits.size(), 5u);
    // A type with one colour always asks for colour "1".
    auto& colors = GameData::CarColorDic[std::string("1001000")];
    // The colour is copied out before the table is cleared, because the same table is then
    // refilled with it.
    const engine::Color first = colors.get("1");
    colors.clear();
    colors.set("1", first);
    // The market now sells grade D only, and the next three lines move other types out of that
    // grade. That leaves 1001000 as the one type to draw, which the loop asserts before looking at
    // its colour.
    for (auto& [id, market] : GameData::Instance().AllCarMarketGLDDic) market->carLevels = {"D"};
    GameData::Instance().AllCarConfigurationDic.get("1003000")->Level = "X";
    GameData::Instance().AllCarConfigurationDic.get("1006000")->Level = "X";
    GameData::Instance().AllCarConfigurationDic.get("1007000")->Level = "X";
    for (int i = 0; i < 5; ++i) {
        auto order = GameCarSellSystemPopup::RefrushCarOrder(0);
        ASSERT_EQ(order->CarTypeID(), "1001000");
        EXPECT_EQ(TermOf(*order, "Color"), GameCarSellSystemPopup::ColorToHex(first));
    }
}

TEST_F(BuyerOrdersGeneration, AnEmptyPoolLeavesTheSlotEmptyWithOneLogLine) {
    GameData::Instance().AllCarDealerDic.clear();
    // Entering the lot may already have logged something, and the count below must cover this one
    // call.
    h_.log().Clear();
    EXPECT_FALSE(GameCarSellSystemPopup::RefrushCarOrder(3));
    // A new CarOrder object for the slot reads the stored state, so this checks what was saved and
    // not just the failed return value.
    EXPECT_EQ(CarOrder(3).State(), CarOrder::Closed);
    EXPECT_EQ(h_.log().Count("RefrushCarOrder"), 1);
}

TEST_F(BuyerOrdersGeneration, ColoursGoToEightHexDigitsAndBackExactly) {
    for (const auto& [type, colors] : GameData::CarColorDic)
        for (const auto& [key, color] : colors) {
            // HexToColor reports success through its return value and writes the colour here, so
            // both are checked.
            engine::Color back;
            const std::string hex = GameCarSellSystemPopup::ColorToHex(color);
            ASSERT_EQ(hex.size(), 8u);
            ASSERT_TRUE(GameCarSellSystemPopup::HexToColor(hex, back));
            EXPECT_EQ(back, color) << type << " " << key;
        }
}

// ---- The refresh step ------------------------------------------------------------------------------------

TEST_F(BuyerOrdersGeneration, ClosedOrdersReturnOnTheFiveMinuteGridOfTheFirstClosing) {
    struct Case {
        int stepAt;  // minutes after 12:00, when the refresh step runs
        // The ids of the orders the step reopens, in the order it returns them.
        std::vector<int> back;
        int timer;  // minutes after 12:00
    } cases[] = {{5, {}, 5}, {7, {0}, 10}, {17, {0, 1}, 20}};
    const engine::DateTime noon(2027, 3, 1, 12, 0, 0);
    // The timer stands at 12:05. A step at exactly that minute brings nobody back. At 12:07 one
    // slot is due and the timer goes to 12:10. At 12:17 it is 12 minutes overdue, worth three
    // slots, so it moves to 12:20 although only two orders were closed.
    for (const Case& c : cases) {
        // The previous case can leave orders closed. Opening them all makes the closing of order 0
        // the first one again, which is what sets the timer.
        for (const auto& [id, order] : GameCarSellSystemPopup::CarOrderLis()) order->SetState(CarOrder::Open);
        h_.SetClock(noon);
        GameCarSellSystemPopup::CloseCarOrder(*Order(0));
        EXPECT_EQ(GameCarSellSystemPopup::OrderTimer(), noon.AddMinutes(5));
        h_.SetClock(noon.AddMinutes(1));
        GameCarSellSystemPopup::CloseCarOrder(*Order(1));
        EXPECT_EQ(GameCarSellSystemPopup::OrderTimer(), noon.AddMinutes(5)) << "a second closing leaves the timer";
        h_.SetClock(noon.AddMinutes(c.stepAt));
        std::vector<int> back;
        for (const auto& order : GameCarSellSystemPopup::RefreshOrders()) back.push_back(order->ID);
        EXPECT_EQ(back, c.back) << c.stepAt;
        EXPECT_EQ(GameCarSellSystemPopup::OrderTimer(), noon.AddMinutes(c.timer)) << c.stepAt;
    }
}

TEST_F(BuyerOrdersGeneration, TheMoreBuyersVideoMovesTheRefreshFifteenMinutesEarlier) {
    const engine::DateTime now(2027, 3, 1, 9, 30, 0);
    h_.SetClock(now);
    GameCarSellSystemPopup::CloseCarOrder(*Order(2));
    // Replaces the time set by the closing: four minutes ahead, so without the video nothing would
    // be due.
    GameCarSellSystemPopup::SetOrderTimer(now.AddMinutes(4));
    auto* popup = JubDialogManager::CreatePopup<GameCarSellMoreBuyerPopup>(GameCarSellSystemPopup::MoreBuyerPopupPath);
    ASSERT_TRUE(WaitPopup("GameCarSellMoreBuyerPopup"));
    popup->OnRvResult(false);
    h_.Step(2);
    EXPECT_TRUE(PopupOpen("GameCarSellMoreBuyerPopup")) << "an unwatched video changes nothing";
    const engine::DateTime before = GameCarSellSystemPopup::OrderTimer();
    // The popup waits and steps ran in between, so the clock is set again to keep the minutes
    // below exact.
    h_.SetClock(now);
    popup->OnRvResult(true);
    EXPECT_EQ(GameCarSellSystemPopup::OrderTimer(), now.AddMinutes(-11));
    EXPECT_NE(before, GameCarSellSystemPopup::OrderTimer());
    // Eleven minutes overdue is worth three returns, but only one order is closed, so one comes
    // back. The timer still advances by all three steps, from 9:19 to 9:34.
    ASSERT_EQ(GameCarSellSystemPopup::RefreshOrders().size(), 1u) << "m = 11, n = 3, one closed";
    EXPECT_EQ(GameCarSellSystemPopup::OrderTimer(), now.AddMinutes(4));
}

TEST_F(BuyerOrdersGeneration, ARefusalForAVideoUsesABuyerAndStopsAtNone) {
    OpenOrders();
    // Five buyers become four, while zero stays at zero instead of going negative.
    for (int before : {5, 0}) {
        GameCarSellSystemPopup::SetCarBuyerCount(before);
        GameCarSellSystemPopup::Instance->StartRefuseBuyerPopup();
        ASSERT_TRUE(WaitPopup("GameCarSellRefuseBuyerPopup"));
        ASSERT_TRUE(ui_.Tap("GameCarSellRefuseBuyerPopup/Content/JubAdsBtn")) << ui_.last();
        ASSERT_TRUE(h_.StepUntil([this] { return !PopupOpen("GameCarSellRefuseBuyerPopup"); }, 8.0));
        h_.Step(2);
        EXPECT_EQ(GameCarSellSystemPopup::CarBuyerCount(), std::max(0, before - 1));
        // The flag must drop once the popup has gone, whichever way the count went.
        EXPECT_FALSE(GameCarSellSystemPopup::Instance->ClickRefuse);
    }
    // Closed without a video, the suggest popup goes alone: the screen beneath stays.
    GameCarSellSystemPopup::Instance->StartSuggestCarPopup();
    ASSERT_TRUE(WaitPopup("GameCarSellSuggestCarPopup"));
    EXPECT_TRUE(GameCarSellSystemPopup::Instance->ClickSuggest);
    ASSERT_TRUE(ui_.Tap("GameCarSellSuggestCarPopup/Content/CloseBtn")) << ui_.last();
    ASSERT_TRUE(h_.StepUntil([this] { return !PopupOpen("GameCarSellSuggestCarPopup"); }, 3.0));
    h_.Step(2);
    EXPECT_FALSE(GameCarSellSystemPopup::Instance->ClickSuggest);
    EXPECT_TRUE(PopupOpen("GameCarSellSystemPopup"));
}

class BuyerOrdersStoredClosed : public BuyerOrders {
protected:
    // The callback stores these values before the game starts, as an earlier run would have. The
    // star level is needed as well: without it the slot counts as unfilled and the list would draw
    // a new buyer over it.
    BuyerOrdersStoredClosed()
        : BuyerOrders([](engine::Runtime&) {
              CarOrder(2).SetOrderStarLevel(3);
              CarOrder(2).SetState(CarOrder::Closed);
          }) {}
};

TEST_F(BuyerOrdersStoredClosed, ASlotClosedInAnEarlierRunStaysClosedAndReturnsAtTheFirstStep) {
    EnterLot();
    EXPECT_EQ(Order(2)->State(), CarOrder::Closed);
    // No order was closed in this run and the clock was not moved, so the slot is due at once.
    const auto back = GameCarSellSystemPopup::RefreshOrders();
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0]->ID, 2);
    EXPECT_EQ(Order(2)->State(), CarOrder::Open);
}

// ---- Matching -------------------------------------------------------------------------------------------

TEST_F(BuyerOrdersGeneration, ACarMeetsEachTermOrNot) {
    GameData& data = GameData::Instance();
    auto car = OwnCar("1001000", 5);
    std::shared_ptr<PartData> graded;
    // Takes the first paint part that has a star and whose sheet colour is in the colour table;
    // the graded paint row below needs both.
    for (const auto& [id, part] : data.PartDataAllDic)
        if (part->Type == PartType::Color && part->Star > 0 && data.AllCarColorsDic.contains(SheetColor(part->Icon))) {
            graded = part;
            break;
        }
    ASSERT_TRUE(graded);
    const std::string typeColor2 = Hex("1001000", 2);
    const std::string typeColor3 = Hex("1001000", 3);
    auto wear = std::make_shared<CarAttrition>();
    // The two wear values differ on purpose: Property reads 50 and Score reads 70. If Property
    // read the other one, the "wear below" row asking for 60 would be met.
    wear->attrition = 50;
    wear->ReallyAttrition = 70;
    auto config = data.AllCarConfigurationDic.get("1001000");
    // These scores make the rounding visible. Each product is floored by itself, giving 87;
    // flooring the sum of 88.2 once would give 88, and the "score short" row would fail.
    config->CarPropertyTypeDic.set("AccelerationScore", 55);
    config->CarPropertyTypeDic.set("TopspeedScore", 41);
    config->CarPropertyTypeDic.set("ControlScore", 30);
    auto stockPaint = car->CurPartDic.get("3");
    ASSERT_TRUE(stockPaint);
    auto withPart = [&](const char* key, int star) {
        auto part = std::make_shared<PartData>();
        part->Id = "test";
        part->Star = star;
        car->CurPartDic.set(key, part);
    };
    struct Case {
        const char* what;
        std::function<void()> setUp;
        const char* term;
        std::string value;
        bool met;
    } cases[] = {
        {"grade", [] {}, "CarLevel", "D", true},
        {"other grade", [] {}, "CarLevel", "C", false},
        {"type", [] {}, "Car", "1001000", true},
        {"other type", [] {}, "Car", "1004000", false},
        {"stock paint by index", [&] { car->ColorIndex = 2; }, "Color", typeColor2, true},
        {"stock paint, other colour", [&] { car->ColorIndex = 2; }, "Color", typeColor3, false},
        {"graded paint part", [&] { car->CurPartDic.set("3", graded); }, "Color",
         GameCarSellSystemPopup::ColorToHex(SheetColor(graded->Icon)), true},
        {"no paint part", [&] { car->CurPartDic.erase("3"); }, "Color", typeColor2, false},
        {"no wear record reads unworn", [&] { car->carAttrition = nullptr; }, "Property", "90", true},
        {"wear at least", [&] { car->carAttrition = wear; }, "Property", "50", true},
        {"wear below", [&] { car->carAttrition = wear; }, "Property", "60", false},
        // floor(55 x 70 / 100) + floor(41 x 70 / 100) + floor(30 x 70 / 100) = 38 + 28 + 21
        {"score reached", [&] { car->carAttrition = wear; }, "Score", "87", true},
        {"score short", [&] { car->carAttrition = wear; }, "Score", "88", false},
        {"graded part in the group", [&] { withPart("6", 2); }, "Refit", "6", true},
        {"stock part in the group", [&] { withPart("6", 0); }, "Refit", "6", false},
        {"nothing in the group", [&] { car->CurPartDic.erase("2"); }, "Refit", "2", false},
    };
    for (const Case& c : cases) {
        // Only the paint and the colour index are reset between rows. Wear and other parts carry
        // over, so a row that depends on them sets them itself and the order of the rows matters.
        car->CurPartDic.set("3", stockPaint);
        car->ColorIndex = 1;
        c.setUp();
        EXPECT_EQ(GameCarSellSystemPopup::IsTermMet(*car, c.term, c.value), c.met) << c.what;
    }
    car->carAttrition = wear;
    EXPECT_EQ(GameCarSellSystemPopup::CarScore(*car), 87);
}

TEST_F(BuyerOrdersGeneration, ACardShowsNoTermForAWearNoRowHasAndACarWithoutPaintKeepsItsColourRow) {
    auto car = OwnCar("1001000", 5);
    car->CurPartDic.erase("3");
    // SetOrder puts the car type first, so the rows are 0 for the type, 1 for the colour and 2 for
    // the wear.
    SetOrder(0, "1001000", 20000, {{"Color", Hex("1001000", 1)}, {"Property", "55"}});
    OpenOrders();
    auto* card = engine::UiQuery::Find("Order_0")->GetComponent<GameCarSellBuyerInfo>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Rows()[2]->Text(), "无要求");
    ASSERT_TRUE(ui_.Tap("Order_0/SelectBtn")) << ui_.last();
    h_.Step(2);
    auto rows = Item(car)->Rows();
    EXPECT_EQ(rows[1]->Text(), "无要求");
    // Without paint the car neither meets nor fails the colour term, so the row stays in place
    // with -1, while the type row still reads as met.
    EXPECT_EQ(rows[1]->Met, -1) << "neutral colours";
    EXPECT_EQ(rows[0]->Met, 1);
}
