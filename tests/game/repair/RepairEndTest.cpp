// The end of a repair by the order that sent the car: the story of a first repair, the counters, the car
// kept or handed over, the evaluation and the order's finish.

#include <gtest/gtest.h>

#include "game/frame/GameManager.h"
#include "game/lot/GameCarsSellManager.h"
#include "game/messages/ComDialogPopup.h"
#include "game/messages/MessageItem.h"
#include "game/progression/GameTaskControl.h"
#include "game/repair/GameEvaluatePopup.h"
#include "tests/game/repair/RepairRoomTestSupport.h"

namespace {

using repair_test::RepairApp;
using repair_test::SceneLoaded;

// All cars in these tests share this type, and the repair and sale counters are read by it.
constexpr const char* kType = "1010000";
// The message a first repair of kType is expected to queue.
constexpr const char* kStory = "S_Old_Jatta2";

// The fields up to carGone describe the visit; those after it are the expected results, so a new
// kind of order can be tested by adding a row.
struct EndCase {
    const char* name;
    bool order;
    PhoneMessageType type;
    const char* group;
    bool carGone;  // the order's car left the owned cars before the end
    // What the player ends up with.
    bool storyQueued;
    // Counted per car type. It rises only in the row without an order, the same row that queues
    // the story.
    int repairCount;
    bool carOwned;
    int sales;
    bool evaluation;
    bool finished;  // the order's finish ran (CurMessage cleared)
};

// The three rows for finding a car differ in who ends up with it. S_G63 leaves it with the player
// and sells nothing, R_Car_order2 hands it over and counts one sale, and a car that was already
// gone counts no sale. The evaluation appears only without an order and for S_R8.
constexpr EndCase kCases[] = {
    {"no order", false, PhoneMessageType::Repair, "", false, true, 1, true, 0, true, false},
    {"find car kept", true, PhoneMessageType::FindCar, "S_G63", false, false, 0, true, 0, false, true},
    {"find car handed over", true, PhoneMessageType::FindCar, "R_Car_order2", false, false, 0, false, 1, false, true},
    {"find car already gone", true, PhoneMessageType::FindCar, "R_Car_order2", true, false, 0, false, 0, false, true},
    {"repair order S_R8", true, PhoneMessageType::Repair, "S_R8", false, false, 0, true, 0, true, true},
    {"other repair order", true, PhoneMessageType::Repair, "R_Car_order_4", false, false, 0, true, 0, false, true},
    {"refit order", true, PhoneMessageType::Refit, "R_Modify_car", false, false, 0, true, 0, false, false},
};

// The visit is started with nothing left to repair, so it runs through to the end by itself and
// only the order makes a difference between the rows.
TEST(RepairEndTest, TheOrderDecidesWhatHappensAfterTheFlyBy) {
    for (const EndCase& c : kCases) {
        SCOPED_TRACE(c.name);
        RepairApp app;
        ASSERT_TRUE(app.PlayToLot());
        auto car = app.NewCar(kType, {OpeType::Bubble});
        // The single operation is already finished, so no tool has to be played before the end of
        // the repair.
        car->AllOpeList[0]->IsFinished = true;
        if (c.order) {
            auto message = std::make_shared<MessageItem>();
            message->Type = c.type;
            message->DialogGroup = c.group;
            ComDialogPopup::CurMessage = message;
        }
        // Owned cars are stored under their purchase number as text. The local pointer keeps the
        // car object alive after the erase, so it can still be taken into the room.
        if (c.carGone) GameData::Instance().SaveData->AllCarDic.erase(std::to_string(car->BuyCarNum));
        // The counter doubles as the listener's key. The handler holds a reference to it, which is
        // why the listener is removed before the counter goes out of scope at the end of the
        // round.
        int dailyTasks = 0;
        GameTaskControl::UpdateDailyTaskAc.Add(&dailyTasks, [&dailyTasks](GameTaskType t) {
            if (t == GameTaskType::RepairCarCount) ++dailyTasks;
        });

        ASSERT_TRUE(app.Enter(car));
        bool evaluated = false;
        // The lot drops the running order as it starts, so the order is read before the lot is there.
        bool orderHeld = ComDialogPopup::CurMessage != nullptr;
        // The condition also plays the visit: it runs while the game is stepped, records what it
        // sees and presses the evaluation's button when it comes up.
        const bool left = app.h().StepUntil(
            [&evaluated, &orderHeld] {
                // The reading is renewed until the lot's manager exists and then stays frozen, so
                // it tells whether the order was still held at the last moment before the lot.
                if (!GameCarsSellManager::Instance) orderHeld = ComDialogPopup::CurMessage != nullptr;
                // The popup is gone by the time the wait ends, so having seen it is remembered
                // here. It is clicked only once it accepts input.
                if (auto* popup = engine::FindObjectOfType<GameEvaluatePopup>()) {
                    evaluated = true;
                    if (popup->AcceptsInput()) popup->ClickChildBtn(GameEvaluatePopup::EndRepairBtn);
                }
                // The lot being loaded is not enough: the repair room must be gone and the loading
                // over before the results are read.
                return SceneLoaded(SceneId::CarsSell) && !SceneLoaded(SceneId::Repair) && !GameManager::InLoading;
            },
            30.0);
        GameTaskControl::UpdateDailyTaskAc.Remove(&dailyTasks);
        ASSERT_TRUE(left);

        const auto queued = GameManager::NeedAddMessages();
        // Only the story's own entries are counted, so other queued messages do not disturb the
        // check.
        EXPECT_EQ(std::count(queued.begin(), queued.end(), kStory), c.storyQueued ? 1 : 0);
        EXPECT_EQ(GameData::GetRepairCarNum(kType), c.repairCount);
        // The daily task moves by exactly one in every row, with or without an order and even when
        // the car has left the owned cars.
        EXPECT_EQ(dailyTasks, 1);
        EXPECT_EQ(GameData::Instance().SaveData->AllCarDic.contains(std::to_string(car->BuyCarNum)), c.carOwned);
        EXPECT_EQ(GameData::GetSellCarNum(kType), c.sales);
        EXPECT_EQ(evaluated, c.evaluation);
        // Without an order there is nothing to hold, and the reading would look the same as a
        // finished one, so that row is left out.
        if (c.order) {
            EXPECT_EQ(!orderHeld, c.finished);
        }
        // Of the rows in the table only "find car kept" gets through this condition: the car has
        // to be found for an order, be there and stay owned.
        if (c.order && c.type == PhoneMessageType::FindCar && !c.carGone && c.carOwned) {
            EXPECT_EQ(car->GetChanel, 1);
        }
        EXPECT_EQ(GameData::CurCar, nullptr);
        // The order is static and would outlive this round's app, so it is cleared here.
        ComDialogPopup::CurMessage.reset();
    }
}

// Two different cars of one type are repaired in turn. The counter belongs to the type and not to
// the car, so it reads 1 after the first visit and 2 after the second.
TEST(RepairEndTest, OnlyTheFirstRepairOfATypeTellsItsStory) {
    RepairApp app;
    ASSERT_TRUE(app.PlayToLot());
    for (int visit = 0; visit < 2; ++visit) {
        auto car = app.NewCar(kType, {OpeType::Bubble});
        car->AllOpeList[0]->IsFinished = true;
        ASSERT_TRUE(app.Enter(car));
        ASSERT_TRUE(app.h().StepUntil(
            [] {
                // As in the test above, the evaluation is dismissed from inside the wait;
                // otherwise the visit would stand still at the popup.
                if (auto* popup = engine::FindObjectOfType<GameEvaluatePopup>())
                    if (popup->AcceptsInput()) popup->ClickChildBtn(GameEvaluatePopup::EndRepairBtn);
                return SceneLoaded(SceneId::CarsSell) && !SceneLoaded(SceneId::Repair) && !GameManager::InLoading;
            },
            30.0));
        GameManager::SetNeedAddMessages({});
        if (visit == 0) {
            EXPECT_EQ(GameData::GetRepairCarNum(kType), 1);
        }
    }
    EXPECT_EQ(GameData::GetRepairCarNum(kType), 2);
    EXPECT_TRUE(GameManager::NeedAddMessages().empty()) << "the second repair queues nothing";
}

}  // namespace
