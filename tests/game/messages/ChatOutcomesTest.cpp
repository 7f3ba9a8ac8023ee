// How a chat ends as a player plays it: refused, handed over to the repair room, completed with its
// story follow-ups, and the refit story's check.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiQuery.h"
#include "game/frame/framework/JubConfirmPopup.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubKeys.h"
#include "game/messages/ComDialogMessageReward.h"
#include "game/messages/DialogOrderServices.h"
#include "game/messages/DialogRecords.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/state/CarSaveData.h"
#include "tests/game/messages/MessagesTestSupport.h"

namespace {

using messages_test::PhoneGame;

// Plays chats to their ends and checks what remains: the message list, the input lock, the current
// car, the currency and the follow-up messages. Some tests tap through a chat with OpenChat and
// Choose. Others set the popup's current message or last line themselves and start only the
// routine that ends the chat. Input being switched off marks the moment an ending begins, and the
// pauses are measured from there.
class ChatOutcomes : public PhoneGame {
protected:
    void SetUp() override { PlayToLot(); }

    // The message must be in the list before the phone opens, so that it has an entry to tap. The
    // button's path is built from the message's Index, not from its place in the list.
    void OpenChat(const std::string& group) {
        ComDialogPopup::AddMessage(group);
        OpenPhone();
        ComDialogMessageItem* entry = EntryOf(group);
        ASSERT_TRUE(entry);
        ASSERT_TRUE(ui_.Tap(engine::Format("ComDialogMessageItem_{0}/ViewBtn", entry->SelfMessage->Index))) << ui_.last();
    }
    // Waits for the options of a line and taps option n (1-based).
    void Choose(int n) {
        const std::string path = engine::Format("ConDialogSelectItem_{0}/ScaleRoot/NormalBtn", n);
        // The long limit covers the lines that play before the options come up.
        ASSERT_TRUE(h_.StepUntil([&] { return ui_.IsTappable(path); }, 30.0));
        ASSERT_TRUE(ui_.Tap(path)) << ui_.last();
    }
    bool InputOn() { return DialogOrderServices::InputEnabled(); }
    // Matches the event name alone, anywhere in the log and whatever values it carries.
    bool Sent(const std::string& name) {
        for (const auto& e : JubAnalysisManager::Sent())
            if (e.key == name) return true;
        return false;
    }
};

TEST_F(ChatOutcomes, ARefusalHoldsInputTwoSecondsThenDeletesTheMessage) {
    OpenChat("R_Fix_wash");
    Choose(2);
    ASSERT_TRUE(h_.StepUntil([&] { return !InputOn(); }, 10.0));
    EXPECT_EQ(Phone()->m_LastLine->Id, "R_Fix_wash_1_7");
    EXPECT_FALSE(Messages().empty()) << "still listed during the pause";
    // The two advances bracket the pause: input is still off after 1.8 s and back on after 2.2 s.
    h_.Advance(1.8);
    EXPECT_FALSE(InputOn());
    h_.Advance(0.4);
    EXPECT_TRUE(InputOn());
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(Phone()->DialogOpen());
    EXPECT_TRUE(TextShown("Chat ended"));
}

TEST_F(ChatOutcomes, AcceptingARepairOrderHandsTheCarToTheRepairRoom) {
    OpenChat("R_Fix_wash");
    // Held from before the choice, so the checks below compare the very same order and car after
    // the hand-over.
    auto message = Messages().back();
    Choose(1);
    ASSERT_TRUE(h_.StepUntil([&] { return !InputOn(); }, 10.0));
    EXPECT_EQ(Phone()->m_LastLine->Id, "R_Fix_wash_1_5");
    // Brackets this shorter hold between 1.4 s and 1.6 s.
    h_.Advance(1.4);
    EXPECT_FALSE(InputOn());
    h_.Advance(0.2);
    EXPECT_TRUE(InputOn());
    EXPECT_EQ(GameData::CurCar, message->SelfCar);
    EXPECT_EQ(GameRepairRoomManager::CurSceneType, 0);
    EXPECT_EQ(Phone()->m_DisableBackEvent, 1);
    EXPECT_FALSE(Phone()->ProcessBackKeyEvent()) << "the back key reaches the screen below";
    EXPECT_EQ(ComDialogPopup::CurMessage, message) << "the order travels with the hidden phone";
}

TEST_F(ChatOutcomes, ALeaveConfirmationOpenAtTheHandOverClosesWithoutAnswer) {
    OpenChat("R_Fix_wash");
    auto message = Messages().back();
    Choose(1);
    // The player's reply and the thanks still play: the close button still answers.
    ASSERT_TRUE(h_.StepUntil([&] { return ui_.IsTappable(ComDialogPopup::CloseBtn); }, 5.0));
    ASSERT_TRUE(ui_.Tap(ComDialogPopup::CloseBtn)) << ui_.last();
    // The question is left open and unanswered on purpose, so that the hand-over meets it.
    ASSERT_TRUE(h_.StepUntil([&] { return ui_.IsTappable(JubConfirmPopup::YesBtn); }, 5.0));
    ASSERT_TRUE(h_.StepUntil([&] { return !InputOn(); }, 10.0)) << "the hand-over";
    h_.Advance(0.5);
    EXPECT_FALSE(engine::UiQuery::Find(JubConfirmPopup::YesBtn)) << "the confirmation went with the hand-over";
    // Two seconds in all, past the end of the hand-over's hold, so a late effect of the closed
    // question would show here.
    h_.Advance(1.5);
    EXPECT_EQ(ComDialogPopup::CurMessage, message);
    // Closing the question must not count as a yes, which would have cost the player the order.
    EXPECT_NE(std::find(Messages().begin(), Messages().end(), message), Messages().end()) << "the order stays";
    EXPECT_EQ(Phone()->m_DisableBackEvent, 1);
}

// One story's completion: the tutorial step before and after it, and what it must leave behind. An
// empty delayed id means that no delayed message is expected, and a null event means that none is
// checked.
struct FollowUpCase {
    const char* group;
    int stepBefore, stepAfter;
    const char* delayed;
    const char* queued;  // served by the main controller's queue, which may already have taken it
    bool givesCar;
    const char* event;
};

// Joins the chat helpers to the parameter, so one test body serves all the cases.
class CompletionFollowUps : public ChatOutcomes, public ::testing::WithParamInterface<FollowUpCase> {};

TEST_P(CompletionFollowUps, CompletionPaysAndSchedulesTheStorysNextMessage) {
    const FollowUpCase& c = GetParam();
    // Empties the list, the queue and the delayed message, so that what is found at the end comes
    // from this completion.
    ComDialogPopup::CleanMessages();
    GameManager::SetNeedAddMessages({});
    DialogOrderServices::AddDelayMessage("", 0);
    ComDialogPopup::AddMessage(c.group);
    ASSERT_FALSE(Messages().empty());
    auto message = Messages().back();
    ASSERT_NO_FATAL_FAILURE(OpenPhone());
    GameData::CurFtueStep.Set(c.stepBefore);
    // Cars and gold are compared as differences, since the save already holds some of both.
    const size_t owned = GameData::Instance().SaveData->AllCarDic.size();
    const float gold = JubKeys::GetCurrency(JubKeys::GoldKey);
    // The chat is not played here. The popup needs its current message and list entry set by hand
    // before the completion routine starts.
    ComDialogPopup::CurMessage = message;
    Phone()->CurMessageItem.Reset(EntryOf(c.group));
    const engine::RoutineHandle run = engine::StartRoutine(Phone(), Phone()->WaitRewardUiProgress());
    // ShouldWait marks the point where the reward popup stops for the player. Closing it earlier
    // would not test that wait, and without the close the routine would not be shown to finish.
    ASSERT_TRUE(h_.StepUntil([&] { return Phone()->RewardPopup && Phone()->RewardPopup->ShouldWait; }, 60.0));
    Phone()->RewardPopup->ClickCloseBtn();
    ASSERT_TRUE(h_.StepUntil([&] { return !run.IsRunning(); }, 10.0));
    EXPECT_TRUE(DialogOrderServices::InputEnabled());
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(GameData::CurFtueStep.Get(), c.stepAfter);
    EXPECT_EQ(DialogOrderServices::LastDelayMessage().id, c.delayed);
    // Only a case with givesCar adds a car; the others must leave the garage's count unchanged.
    EXPECT_EQ(GameData::Instance().SaveData->AllCarDic.size(), owned + (c.givesCar ? 1 : 0));
    if (c.givesCar) {
        EXPECT_EQ(message->SelfCar->GetChanel, 1);
    }
    if (c.event) {
        EXPECT_TRUE(Sent(c.event));
    }
    // The closing lines of "S_G63" hand over a red packet of their own.
    if (std::string(c.group) != "S_G63") {
        EXPECT_FLOAT_EQ(JubKeys::GetCurrency(JubKeys::GoldKey) - gold, static_cast<float>(message->RewardDic.get("Gold", 0)));
    }
}

// "S_Old_Jatta" runs twice because its result depends on the step: from 30002 it moves on to 40000
// and sends its event, while at 50000 the step stays.
INSTANTIATE_TEST_SUITE_P(Groups, CompletionFollowUps,
                         ::testing::Values(FollowUpCase{"S_Golf_R", 99999, 99999, "S_86", nullptr, false, nullptr},
                                           FollowUpCase{"S_G63", 99999, 99999, "", "S_Benz_S680", false, nullptr},
                                           FollowUpCase{"S_R8", 99999, 99999, "S_date_supra", nullptr, true, nullptr},
                                           FollowUpCase{"S_Old_Jatta", 50000, 50000, "", nullptr, false, nullptr},
                                           FollowUpCase{"S_Old_Jatta", 30002, 40000, "", nullptr, false,
                                                        "F_Message_01_finish"}));

TEST_F(ChatOutcomes, QuittingWhileTheRewardWaitsPaysItAtOnce) {
    ComDialogPopup::AddMessage("R_Fix_wash");
    auto message = Messages().back();
    OpenPhone();
    ComDialogPopup::CurMessage = message;
    Phone()->CurMessageItem.Reset(EntryOf("R_Fix_wash"));
    engine::StartRoutine(Phone(), Phone()->WaitRewardUiProgress());
    ASSERT_TRUE(h_.StepUntil([&] { return Phone()->RewardPopup && Phone()->RewardPopup->ShouldWait; }, 60.0));
    // Read while the popup waits, so the difference is what the pause itself pays.
    const float gold = JubKeys::GetCurrency(JubKeys::GoldKey);
    Phone()->OnApplicationPause(true);
    // No frame is stepped after the pause call, so the payment has to happen inside it.
    EXPECT_FLOAT_EQ(JubKeys::GetCurrency(JubKeys::GoldKey) - gold, static_cast<float>(message->RewardDic.get("Gold")));
    ASSERT_TRUE(h_.StepUntil([&] { return !Phone()->RewardPopup; }, 10.0));
    // Compared with the same starting amount once the popup is gone: a second payment would show
    // as double the reward.
    EXPECT_FLOAT_EQ(JubKeys::GetCurrency(JubKeys::GoldKey) - gold, static_cast<float>(message->RewardDic.get("Gold")))
        << "paid once";
}

TEST_F(ChatOutcomes, TheRefitStoryAsksWhetherItIsFinished) {
    ComDialogPopup::AddMessage("S_911");
    OpenPhone();
    ComDialogPopup::CurMessage = Messages().back();
    struct Case {
        const char* last;
        int answers;
        bool finished;
    };
    // The answers are counted, because "_1_5" must give no answer within the three steps, which
    // differs from answering false.
    for (const Case& c : {Case{"S_911_1_17", 1, true}, Case{"S_911_1_5", 0, false}}) {
        SCOPED_TRACE(c.last);
        Phone()->m_LastLine = GameData::Instance().DialogLineDic.get(c.last);
        int answers = 0;
        bool finished = false;
        engine::StartRoutine(Phone(), Phone()->CheckDialogFinished([&](bool done) {
            ++answers;
            finished = done;
        }));
        h_.Step(3);
        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(finished, c.finished);
    }
    Phone()->m_LastLine = GameData::Instance().DialogLineDic.get("S_911_1_10");
    // Starts as true, so the false expected below can only have come from the callback.
    bool answered = false, finished = true;
    engine::StartRoutine(Phone(), Phone()->CheckDialogFinished([&](bool done) {
        answered = true;
        finished = done;
    }));
    h_.Step(2);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(finished) << "the story goes on after its first refit";
    // Answering false is not the end of the routine's work: the button appears some time after the
    // answer.
    ASSERT_TRUE(h_.StepUntil([&] { return static_cast<bool>(Phone()->EndBtn); }, 5.0)) << "the end button of the second part";
}

}  // namespace
