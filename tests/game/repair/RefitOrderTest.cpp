// A refit for a customer's refit order: the order is judged by its dialog group when the player leaves,
// met orders end on the lot, unmet ones ask through the leave-message popup.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Runtime.h"
#include "game/frame/framework/JubConfirmPopup.h"
#include "game/messages/ComDialogPopup.h"
#include "game/messages/MessageItem.h"
#include "game/messages/PhoneMessageType.h"
#include "tests/game/repair/RefitTestSupport.h"

namespace {

using refit_test::RefitApp;
using refit_test::SceneLoaded;

// The confirm popup class is shared and instances are told apart by popupKey, so the open ones are
// searched for this key. The function takes no arguments, which lets the tests hand it straight to
// StepUntil as the condition to wait for.
bool LeaveMessageOpen() {
    for (auto* popup : engine::FindObjectsOfType<JubConfirmPopup>())
        if (popup->popupKey == "GameRefitLeaveMessagePopup") return true;
    return false;
}

// A row sets up an order, buys parts and presses back. The outcome is read from three places:
// whether the leave popup came up, whether the message is still in the list, and what TotalScore
// holds.
TEST(RefitOrderTest, OrdersAreJudgedByTheirGroupWhenThePlayerLeaves) {
    // The group, the wanted type, the wanted part id and the purchases are inputs; the last three
    // fields are expected results. An empty id means the order names no particular part.
    struct Case {
        const char* group;
        PartType type;
        const char* id;
        std::vector<std::string> buy;
        bool asks;          // the leave-message popup opens
        // The refit drops the message only for an unmet "R_Modify_car"; a met order is the chat's to finish.
        bool keepsMessage;
        int score;          // TotalScore afterwards (-1: untouched)
    };
    // The S_GTR row shows how a named part counts: the order wants 30005, the player buys 30004,
    // so leaving asks first. The first row also buys 30004 but names no id, so it leaves without a
    // question and ends with a score of 3.
    const Case cases[] = {
        {"R_Modify_car", PartType::Color, "", {"30004", "10001", "20001"}, false, true, 3},
        {"R_Modify_car", PartType::Engine, "", {"30004"}, true, false, -1},
        {"S_GTR", PartType::Color, "30005", {"30004"}, true, true, -1},
        // The chat does not answer yet: a check without an answer counts as met.
        {"S_911", PartType::Color, "", {"30004"}, false, true, -1},
        {"R_Car_order2", PartType::Cover, "", {}, false, true, -1},
    };
    // The app is built anew for every row, while the order itself sits in static members of
    // ComDialogPopup, so all of them are written again before the room is entered.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.group) + " " + PartTypeName(c.type));
        RefitApp app;
        ASSERT_TRUE(app.PlayToLot());
        auto car = app.Owned();
        auto message = std::make_shared<MessageItem>();
        message->Type = PhoneMessageType::Refit;
        message->DialogGroup = c.group;
        // The message has to be in the list from the start, otherwise its absence after the visit
        // would say nothing about the refit having dropped it.
        GameData::Instance().MessageItemList.push_back(message);
        ComDialogPopup::CurMessage = message;
        ComDialogPopup::RefitType = c.type;
        ComDialogPopup::RefitId = c.id;
        // Seeded with -1 so that an untouched score can be told from a real result.
        ComDialogPopup::TotalScore = -1;
        JubKeys::SetCurrency(JubKeys::GoldKey, 100000);
        ASSERT_TRUE(app.EnterRefit(car));
        for (const auto& id : c.buy) ASSERT_TRUE(app.Preview(id)) << id;
        // The row without purchases has no pending parts, so it goes straight to the back button.
        if (!c.buy.empty()) {
            ASSERT_TRUE(app.ui().Tap("BtnBuyYes")) << app.ui().last();
        }
        app.h().Step();
        ASSERT_TRUE(app.ui().Tap("BtnBack")) << app.ui().last();
        // The scene check in the middle shows that the popup holds the exit: the player is still
        // in the repair room half a second after it opened, and only the yes button lets the visit
        // end.
        if (c.asks) {
            ASSERT_TRUE(app.h().StepUntil(LeaveMessageOpen, 5.0));
            app.h().Advance(0.5);
            EXPECT_TRUE(SceneLoaded(SceneId::Repair));
            ASSERT_TRUE(app.ui().Tap(JubConfirmPopup::YesBtn)) << app.ui().last();
        }
        // Rows that should not ask are covered here as well. Nothing answers a popup for them, so
        // an unexpected one would keep the room open and this wait would run out.
        ASSERT_TRUE(app.h().StepUntil([] { return SceneLoaded(SceneId::CarsSell) && !GameManager::InLoading; }, 15.0));
        const auto& list = GameData::Instance().MessageItemList;
        // The list is searched for the same message object, not for an equal group name.
        EXPECT_EQ(std::find(list.begin(), list.end(), message) != list.end(), c.keepsMessage);
        EXPECT_EQ(ComDialogPopup::TotalScore, c.score);
        EXPECT_EQ(GameData::CurCar, nullptr);
    }
}

// The counterpart of the asking rows above: the answer is no, so the visit has to go on as if back
// had not been pressed.
TEST(RefitOrderTest, DecliningTheLeaveMessageKeepsThePlayerOnTheScreen) {
    RefitApp app;
    ASSERT_TRUE(app.PlayToLot());
    auto car = app.Owned();
    auto message = std::make_shared<MessageItem>();
    message->Type = PhoneMessageType::Refit;
    message->DialogGroup = "S_GTR";
    ComDialogPopup::CurMessage = message;
    ComDialogPopup::RefitType = PartType::Empennage;
    ASSERT_TRUE(app.EnterRefit(car));
    // The order's group is selected first and its tip shows the wish.
    EXPECT_EQ(RefitApp::Screen()->AllCateUis[static_cast<size_t>(RefitApp::Screen()->StartIndex)]->SelfType,
              PartType::Empennage);
    // The tip is checked before back is tapped, while the order is still open and unmet.
    EXPECT_TRUE(RefitApp::Screen()->MessageTipRoot->activeSelf());
    ASSERT_TRUE(app.ui().Tap("BtnBack")) << app.ui().last();
    ASSERT_TRUE(app.h().StepUntil(LeaveMessageOpen, 5.0));
    app.h().Advance(0.5);
    ASSERT_TRUE(app.ui().Tap(JubConfirmPopup::NoBtn)) << app.ui().last();
    app.h().Advance(1.0);
    // The screen must still exist before its members are read; m_InBack has to be false again
    // after the refusal.
    ASSERT_NE(RefitApp::Screen(), nullptr);
    EXPECT_FALSE(RefitApp::Screen()->m_InBack);
    EXPECT_TRUE(SceneLoaded(SceneId::Repair));
}

// The room is entered by hand because EnterRefit sets a car and waits for the refit screen, which
// does not appear here. What has to hold is that loading still ends, with no screen and with the
// room's camera rig in place.
TEST(RefitOrderTest, RefitModeWithoutACarReleasesTheLoadingScreen) {
    RefitApp app;
    ASSERT_TRUE(app.PlayToLot());
    GameData::CurCar.reset();
    GameRepairRoomManager::CurSceneType = 1;
    GameManager::EnterScene(SceneId::Repair);
    ASSERT_TRUE(app.h().StepUntil([] { return SceneLoaded(SceneId::Repair) && !GameManager::InLoading; }, 15.0));
    app.h().Advance(1.0);
    EXPECT_EQ(RefitApp::Screen(), nullptr);
    EXPECT_TRUE(GameRepairRoomManager::Instance->CamRotateYaw);
}

}  // namespace
