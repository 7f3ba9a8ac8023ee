// The barn places: which places open, which cars count, when the barn is full.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/showroom/GameCarBarnListPopup.h"
#include "game/state/GameData.h"
#include "tests/game/showroom/ShowroomTestSupport.h"

namespace {

using showroom_test::AddCar;
using showroom_test::CarSpec;

// One situation and the results expected from the three barn functions. The arrangement is a
// function because the table is built before any game state exists; it runs later, inside the
// state of its own case.
struct FullCase {
    const char* name;
    std::function<void()> arrange;
    int cars;
    int open;
    bool full;
};

// The barn is full as soon as the counted cars reach the open places: 4 against 4 is full and 3
// against 4 is not. With no places at all, 0 against 0 also counts as full.
TEST(BarnPlaces, FullTestCountsOnlyBoughtCarsAgainstOpenPlaces) {
    const FullCase cases[] = {
        {"no barn rows: always full",
         [] {
             auto& rows = GameData::Instance().AllCarSpaceGldList;
             std::erase_if(rows, [](const auto& r) { return r->carSpaceType == CarSpaceType::Barn; });
         },
         0, 0, true},
        {"fresh game: the four open rows", [] {}, 0, 4, false},
        {"order and daily cars never count",
         [] {
             // Chanel alternates between 1 and 2, giving three cars of each kind, and none of the
             // six is counted.
             for (int i = 0; i < 6; ++i) AddCar({.chanel = 1 + i % 2});
         },
         0, 4, false},
        {"a car on a show port still counts",
         [] {
             for (int i = 0; i < 3; ++i) AddCar();
             AddCar({.show = true});
         },
         4, 4, true},
        {"a car moved to a sell port frees its place",
         [] {
             for (int i = 0; i < 4; ++i) AddCar();
             auto& cars = GameData::Instance().SaveData->AllCarDic;
             // A car on a sell port is no longer in AllCarDic, so removing one record brings the
             // count from 4 to 3.
             cars.erase(cars.begin()->first);
         },
         3, 4, false},
        {"more cars than places", [] { for (int i = 0; i < 7; ++i) AddCar(); }, 7, 4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Created before the arrangement runs and anew for each case, because the arrangements
        // change the rows and the saved cars.
        showroom_test::StateOnly app;
        c.arrange();
        EXPECT_EQ(GameCarBarnListPopup::CarBarnCarNum(), c.cars);
        EXPECT_EQ(GameCarBarnListPopup::OpenPlaceNum(), c.open);
        EXPECT_EQ(GameCarBarnListPopup::IsBarnFull(), c.full);
    }
}

TEST(BarnPlaces, PlacesFollowTheBarnRowsInIndexOrderAndStayOpenOnceBought) {
    showroom_test::StateOnly app;
    auto& rows = GameData::Instance().AllCarSpaceGldList;
    // Rows in sheet order 7, 5, 6 of type barn become places 0 (row 5), 1 (row 6), 2 (row 7).
    std::erase_if(rows, [](const auto& r) { return r->carSpaceType == CarSpaceType::Barn; });
    // The price is derived from the row index, so 500 and 700 below reveal which row became which
    // place. Row 5 alone starts unlocked.
    for (int index : {7, 5, 6}) {
        auto row = std::make_shared<CarSpaceGld>();
        row->Index = index;
        row->UnLock = index == 5;
        row->Money = index * 100;
        rows.push_back(row);
    }
    auto& places = GameCarBarnListPopup::AllCarBarnPortDic();
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[0]->spaceGld->Money, 500);
    EXPECT_EQ(places[2]->spaceGld->Money, 700);
    EXPECT_EQ(places[0]->State(), 0);
    EXPECT_EQ(places[1]->State(), -1);
    // State 0 marks the place as bought. This has to outlast the restart below.
    places[1]->SetState(0);

    app.harness().Restart();
    GameData::Instance().InitGame();
    // The shipped sheet now: its place 1 was bought above and stays open.
    EXPECT_EQ(GameCarBarnListPopup::AllCarBarnPortDic()[1]->State(), 0);
    // Place 4 was not bought and lies beyond the four places open in a fresh game, so it is still
    // locked.
    EXPECT_EQ(GameCarBarnListPopup::AllCarBarnPortDic()[4]->State(), -1);
}

}  // namespace

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/market/GameSelectCarManager.h"
#include "game/showroom/GameCarMarketNum.h"

namespace {

// The 28 after the slash is the number of car space rows of all types together, not of the barn
// alone.
TEST(BarnPlaces, TheMarketLabelCountsAgainstEveryCarSpaceRowFromTheFirstFrame) {
    showroom_test::StateOnly app;
    auto* go = engine::GameObject::Create("Label");
    auto* text = go->AddComponent<engine::Text>();
    go->AddComponent<GameCarMarketNum>();
    // Two frames are far less than the refresh interval, so the text found here was written at the
    // start and not by a timed refresh.
    app.harness().Step(2);
    const std::string expected = std::to_string(GameSelectCarManager::CarNum()) + "/28";
    EXPECT_EQ(text->text(), expected) << "sell, barn and show rows all count";
    // Clearing the text makes the next refresh visible: it is still empty after 1 s and filled
    // again after 2.2 s, once the 2 s interval has passed.
    text->SetText("");
    app.harness().Advance(1.0);
    EXPECT_EQ(text->text(), "") << "refreshed every 2 s";
    app.harness().Advance(1.2);
    EXPECT_EQ(text->text(), expected);
}

}  // namespace
