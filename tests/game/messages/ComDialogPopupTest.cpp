// The phone as a player uses it: its two lists, opening and leaving a chat, the back key, the refill
// countdown and its video.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Format.h"
#include "engine/haptics/Haptics.h"
#include "engine/sdk/PublisherSdk.h"
#include "engine/storage/Files.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubKeys.h"
#include "game/messages/DialogRecords.h"
#include "game/platform/GameKestraEvent.h"
#include "tests/game/messages/MessagesTestSupport.h"

namespace {

using messages_test::PhoneGame;

// The list test indexes this by its pinned count, so a case with more than three pinned messages
// needs another group added here first.
constexpr const char* kStoryGroups[] = {"S_Old_Jatta", "S_Fat", "S_86"};

// The entry's object name carries the message's own Index, which tells apart two messages of the
// same group: Index 77 gives "ComDialogMessageItem_77/ViewBtn".
std::string ViewBtnOf(const MessageItem& m) {
    return engine::Format("ComDialogMessageItem_{0}/ViewBtn", m.Index);
}

// Searches every event sent so far, so callers take the count before an action and compare the
// difference after it. The json is matched as text, with no space between key and value.
int OrderEvents(int result) {
    int n = 0;
    for (const auto& e : GameKestraEvent::Sent())
        if (e.label == "kestra_game_order" &&
            e.json.find("\"orderresult\":" + std::to_string(result)) != std::string::npos)
            ++n;
    return n;
}

// The messages and the popup are reached through static state that outlives a table row, so a test
// that loops over cases must end each one with Reset.
class PhoneFlow : public PhoneGame {
protected:
    void SetUp() override { PlayToLot(); }

    // Hands back shared ownership of the newest message, so a test can still ask about it after
    // the phone has deleted it from the list.
    std::shared_ptr<MessageItem> Add(const std::string& group) {
        ComDialogPopup::AddMessage(group);
        return Messages().back();
    }
    // Compares the pointer, not the group, so another message of the same group does not count as
    // this one.
    bool Listed(const std::shared_ptr<MessageItem>& m) {
        return std::find(Messages().begin(), Messages().end(), m) != Messages().end();
    }
    // The phone must already be open, since the tap needs the entry's button. A failed ASSERT
    // returns from this helper only; the calling test goes on.
    void OpenChat(const MessageItem& m) {
        ASSERT_TRUE(ui_.Tap(ViewBtnOf(m))) << ui_.last();
        h_.Advance(0.2);
        ASSERT_TRUE(Phone()->DialogOpen());
    }
    // Closes whatever is open and clears the messages, for the next case.
    void Reset() {
        // A case may have closed the phone already, and then there is nothing to leave. Otherwise
        // the chat is left before the popup closes, and the messages are cleared only when no
        // popup remains to list them.
        if (Phone()) {
            Phone()->LeaveDialog();
            Phone()->ClosePopup();
        }
        ASSERT_TRUE(h_.StepUntil([] { return !ComDialogPopup::Instance && !JubDialogManager::hasPopup(); }, 3.0));
        ComDialogPopup::CleanMessages();
    }
    float Height(const engine::Ref<engine::RectTransform>& r) { return r->sizeDelta().y; }
    // Looks at the whole parent chain: an object that is active itself but sits under a hidden
    // parent counts as not shown.
    bool Shown(engine::Component* c) { return c->gameObject()->activeInHierarchy(); }
};

// ---------------------------------------------------------------------------------------------------------
// Lists

TEST_F(PhoneFlow, ListsCountAndSizeTheirEntriesAndTheRefreshRow) {
    struct Case {
        int pinned, normal, step;
        // The number before the slash is not clamped to the one after it: three pinned messages
        // read "3/2".
        const char* storyCount;
        const char* normalCount;
        float storyBg, normalBg;
        int normalTopPadding;
        bool refreshRow;
    };
    const float E = ComDialogPopup::EntryHeight, H = ComDialogPopup::ListHeaderHeight;
    // An empty list still takes one entry's height for its empty text. The ordinary list adds one
    // more row for the refresh line: none gives H + 2E, one gives H + 2E, two give H + 3E. Three
    // also give H + 3E, because the refresh row is then gone. At step 30002 the row is hidden but
    // its height stays, as the case with two ordinary messages shows.
    const Case cases[] = {
        {0, 0, 99999, "0/2", "0/3", H + E, E + H + E, 222, true},
        {0, 0, 30002, "0/2", "0/3", H + E, E + H + E, 222, false},
        {0, 2, 30002, "0/2", "2/3", H + E, H + 3 * E, 0, false},
        {1, 1, 99999, "1/2", "1/3", H + E, H + 2 * E, 0, true},
        {3, 3, 99999, "3/2", "3/3", ComDialogPopup::StoryBgMax, H + 3 * E, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::Format("{0} pinned, {1} ordinary, step {2}", c.pinned, c.normal, c.step));
        for (int i = 0; i < c.pinned; ++i) ComDialogPopup::AddMessage(kStoryGroups[i]);
        for (int i = 0; i < c.normal; ++i) ComDialogPopup::AddMessage("R_Fix_wash");
        // Set before the phone opens, because the expectations below are read straight after
        // opening.
        GameData::CurFtueStep.Set(c.step);
        OpenPhone();
        ComDialogPopup* p = Phone();
        EXPECT_EQ(p->AmountText_Story->text(), c.storyCount);
        EXPECT_EQ(p->AmountText_Normal->text(), c.normalCount);
        EXPECT_EQ(Shown(p->EmptyText_Story.Get()), c.pinned == 0);
        EXPECT_EQ(Shown(p->EmptyText_Normal.Get()), c.normal == 0);
        EXPECT_FLOAT_EQ(Height(p->BgRect_Story), c.storyBg);
        EXPECT_FLOAT_EQ(Height(p->BgRect_Normal), c.normalBg);
        EXPECT_EQ(p->LayoutGroup_Normal->padding.top, c.normalTopPadding);
        EXPECT_EQ(Shown(p->RefreshText_Normal.Get()), c.refreshRow);
        EXPECT_FALSE(p->DialogPanel->activeSelf());
        // At step 30002 the phone's close button leaves it open, as the back key test shows, so
        // the step goes back before Reset closes the popup.
        GameData::CurFtueStep.Set(99999);
        Reset();
    }
}

TEST_F(PhoneFlow, EntriesShowTheCustomerSummaryRewardsAndUnreadMarker) {
    auto m = Add("S_Old_Jatta");
    OpenPhone();
    ComDialogMessageItem* entry = EntryOf("S_Old_Jatta");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->NameText->text(), m->CurCustomer()->Name);
    EXPECT_EQ(entry->InfoText->text(), m->CurGroup()->ContentTxt);
    EXPECT_TRUE(entry->RedPoint->activeSelf());
    // One child for each kind of reward in the dictionary; the bar at the top of the chat is held
    // to the same count below.
    ASSERT_EQ(entry->RewardRoot->childCount(), static_cast<int>(m->RewardDic.size()));
    EXPECT_TRUE(TextShown("+" + JubKeys::GetStringStr(m->RewardDic.get("Gold"))));
    EXPECT_FALSE(ComDialogPopup::HaveNewMessage()) << "opening the phone reads the news";

    // Taps on the entry's other buttons change nothing; "ViewBtn" reads it and opens its chat.
    entry->ClickChildBtn("GoBtn");
    entry->ClickChildBtn("GainBtn");
    // Opening the phone cleared HaveNewMessage, but this flag belongs to the single message and
    // stays set until its chat is opened.
    EXPECT_TRUE(m->IsNew);
    OpenChat(*m);
    EXPECT_FALSE(m->IsNew);
    EXPECT_FALSE(entry->RedPoint->activeSelf());
    // No quit or pause has happened yet, so opening the chat must itself have written the file.
    // This message is the only one in it, so any "IsNew":false found is its own.
    const auto saved = engine::Files::ReadText(h_.dataDir() + "/mesrecf.rec");
    ASSERT_TRUE(saved);
    EXPECT_NE(saved->find("\"IsNew\":false"), std::string::npos);
    EXPECT_EQ(Phone()->NameText->text(), m->CurCustomer()->Name);
    EXPECT_EQ(Phone()->TopRewardParent->childCount(), static_cast<int>(m->RewardDic.size()));
    EXPECT_EQ(ComDialogPopup::CurMessage, m);

    // The reward preview drops in, stays and rises out; the reward bar moves up under the header.
    ASSERT_TRUE(Phone()->CurMessageReward);
    h_.Advance(4.0);
    EXPECT_FALSE(Phone()->CurMessageReward);
    EXPECT_FLOAT_EQ(Phone()->TopRewardParent->parent()->localPosition().y, -192.0f);
}

TEST_F(PhoneFlow, AMessageArrivingWhileThePhoneIsOpenIsListedAtOnceWithoutBuzzing) {
    OpenPhone();
    // Cleared after opening, so that only calls caused by the new message are counted.
    engine::Haptics::Get().Clear();
    ComDialogPopup::AddMessage("R_Fix_wash");
    // No frame is stepped between adding and checking: AddMessage has to update the open phone
    // before it returns.
    EXPECT_TRUE(EntryOf("R_Fix_wash"));
    EXPECT_EQ(Phone()->AmountText_Normal->text(), "1/3");
    EXPECT_TRUE(engine::Haptics::Get().calls().empty());
    EXPECT_FALSE(ComDialogPopup::HaveNewMessage());
    // A group chat is named as one.
    auto group = GameData::Instance().DialogGroupDic.get("R_Fix_wash");
    group->CustomerArray.push_back("character_001");
    ComDialogPopup::AddMessage("R_Fix_wash");
    OpenChat(*Messages().back());
    EXPECT_EQ(Phone()->NameText->text(), "Group chat");
    group->CustomerArray.pop_back();
}

TEST_F(PhoneFlow, ASellOrderWhoseCarIsGoneIsDroppedWhenThePhoneOpens) {
    auto car = std::make_shared<CarData>();
    car->Type = "1001000";
    // The number is also the car's key in the save: car 9 is the entry "9" erased below.
    car->BuyCarNum = 9;
    car->Init(false);
    GameData::Instance().BuyCar(car);
    ComDialogPopup::AddMessage("R_Car_order2");
    ComDialogPopup::AddMessage("R_Fix_wash");
    // Makes sure the sell order was accepted while its car existed; otherwise its absence later
    // would prove nothing.
    ASSERT_EQ(Messages().size(), 2u);
    GameData::Instance().SaveData->AllCarDic.erase("9");
    OpenPhone();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0]->DialogGroup, "R_Fix_wash");
    EXPECT_FALSE(EntryOf("R_Car_order2"));
    // The drop must reach the disk too, or the order would return when the file is next loaded.
    const auto saved = engine::Files::ReadText(h_.dataDir() + "/mesrecf.rec");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->find("R_Car_order2"), std::string::npos);
}

TEST_F(PhoneFlow, AMessageNamingUnknownRecordsIsListedWithALogLine) {
    // Put straight into the list, past AddMessage, so the unknown ids first matter when the phone
    // draws the entry. Index is set by hand because OpenChat finds the button by it.
    auto odd = std::make_shared<MessageItem>();
    odd->DialogGroup = "Gone_Group";
    odd->CustomerId = "character_999";
    odd->Index = 77;
    Messages().push_back(odd);
    OpenPhone();
    ComDialogMessageItem* entry = EntryOf("Gone_Group");
    ASSERT_TRUE(entry);
    // With no customer record the id itself stands in for the name, in the list and in the chat
    // header; with no group record the summary is empty.
    EXPECT_EQ(entry->NameText->text(), "character_999");
    EXPECT_EQ(entry->InfoText->text(), "");
    EXPECT_FALSE(entry->IconImage->sprite()) << "no portrait, an empty image";
    EXPECT_TRUE(h_.log().Contains("character_999"));
    OpenChat(*odd);
    EXPECT_EQ(Phone()->NameText->text(), "character_999");
}

// ---------------------------------------------------------------------------------------------------------
// Leaving a chat

TEST_F(PhoneFlow, LeavingAChatKeepsOrDeletesByKindAndChoice) {
    struct Case {
        const char* group;
        const char* button;  // DialogCloseBtn or DialogBackBtn
        const char* choice;  // YesBtn, NoBtn or StayBtn (dismissed)
        bool deleted, phoneOpen, chatOpen, leftEvent;
    };
    // The button decides whether the phone stays: DialogCloseBtn shuts it, DialogBackBtn returns
    // to the lists. Only an R_ group answered with YesBtn is deleted; the S_ and Q_ groups stay in
    // the list whatever the answer. StayBtn cancels everything, so the chat remains open and no
    // event is sent.
    const Case cases[] = {
        {"S_Old_Jatta", "DialogCloseBtn", "YesBtn", false, false, false, true},
        {"S_Old_Jatta", "DialogBackBtn", "YesBtn", false, true, false, true},
        {"Q_mouheqi", "DialogBackBtn", "YesBtn", false, true, false, true},
        {"Q_mouheqi", "DialogCloseBtn", "NoBtn", false, false, false, true},
        {"R_Fix_wash", "DialogCloseBtn", "YesBtn", true, false, false, true},
        {"R_Fix_wash", "DialogBackBtn", "YesBtn", true, true, false, true},
        {"R_Fix_wash", "DialogCloseBtn", "NoBtn", false, false, false, true},
        {"R_Fix_wash", "DialogBackBtn", "NoBtn", false, true, false, true},
        {"R_Fix_wash", "DialogCloseBtn", "StayBtn", false, true, true, false},
        {"S_Old_Jatta", "DialogBackBtn", "StayBtn", false, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.group) + " " + c.button + " " + c.choice);
        auto m = Add(c.group);
        OpenPhone();
        OpenChat(*m);
        // Taken for each case, since events from earlier cases are still counted.
        const int left = OrderEvents(2);
        ASSERT_TRUE(ui_.Tap(c.button)) << ui_.last();
        ASSERT_TRUE(h_.StepUntil([this, c] { return ui_.IsTappable(c.choice); }, 2.0)) << ui_.last();
        ASSERT_TRUE(ui_.Tap(c.choice)) << ui_.last();
        h_.Advance(1.0);
        EXPECT_EQ(!Listed(m), c.deleted);
        EXPECT_EQ(static_cast<bool>(ComDialogPopup::Instance), c.phoneOpen);
        if (Phone()) {
            EXPECT_EQ(Phone()->DialogOpen(), c.chatOpen);
        }
        // The entry is looked up only when the phone is back at its lists. One message per case
        // makes the group enough to find it.
        if (Phone() && !c.chatOpen) {
            EXPECT_EQ(static_cast<bool>(EntryOf(c.group)), !c.deleted);
        }
        EXPECT_EQ(OrderEvents(2) - left, c.leftEvent ? 1 : 0);
        Reset();
    }
}

TEST_F(PhoneFlow, DeletingDownToTwoOrdersRestartsTheRefillCountdown) {
    for (int i = 0; i < 3; ++i) ComDialogPopup::AddMessage("R_Fix_wash");
    OpenPhone();
    EXPECT_FALSE(Shown(Phone()->RefreshText_Normal.Get())) << "three orders hide the refresh row";
    // Puts the refill 30 s into the past while three orders are listed; the label must stop at
    // zero, and no fourth order may come.
    ComDialogPopup::SetRefreshTime(engine::Clock::Now().AddSeconds(-30));
    h_.Advance(1.1);
    EXPECT_EQ(Phone()->RefreshText_Normal->text(), "00:00") << "a due refill never reads negative";
    OpenChat(*Messages()[1]);
    ASSERT_TRUE(ui_.Tap("DialogBackBtn")) << ui_.last();
    ASSERT_TRUE(h_.StepUntil([this] { return ui_.IsTappable("YesBtn"); }, 2.0));
    ASSERT_TRUE(ui_.Tap("YesBtn")) << ui_.last();
    h_.Advance(0.5);
    EXPECT_EQ(Phone()->AmountText_Normal->text(), "2/3");
    EXPECT_TRUE(Shown(Phone()->RefreshText_Normal.Get()));
    // The countdown starts afresh from the deletion, not from the overdue time: 600 s less the 0.5
    // s just played leaves about 599.5.
    const double left = (ComDialogPopup::RefreshTime() - engine::Clock::Now()).TotalSeconds();
    EXPECT_NEAR(left, 600.0, 2.0);
    // The prefix accepts 09:50 to 09:59, so a second passing between redraws does not matter.
    EXPECT_EQ(Phone()->RefreshText_Normal->text().substr(0, 4), "09:5");
}

// ---------------------------------------------------------------------------------------------------------
// Back key, tutorial, refill video

TEST_F(PhoneFlow, TheBackKeyFollowsTheModeOfThePopup) {
    auto m = Add("R_Fix_wash");
    OpenPhone();
    GameData::CurFtueStep.Set(30002);
    // True means the popup has used up the key, even when it does nothing with it; false passes
    // the key on.
    EXPECT_TRUE(Phone()->ProcessBackKeyEvent());
    ASSERT_TRUE(ui_.Tap("DialogCloseBtn")) << ui_.last();
    h_.Advance(0.5);
    EXPECT_TRUE(Phone()) << "the tutorial keeps the phone open";
    GameData::CurFtueStep.Set(99999);

    Phone()->m_DisableBackEvent = 1;
    EXPECT_FALSE(Phone()->ProcessBackKeyEvent()) << "hidden for an order: the key goes on";
    Phone()->m_DisableBackEvent = 2;
    EXPECT_TRUE(Phone()->ProcessBackKeyEvent());
    h_.Advance(0.5);
    // The phone is itself in this list, so one entry is normal and a confirm popup would make two.
    EXPECT_FALSE(JubDialogManager::Instance->existPopupList.size() > 1) << "busy: nothing opens";
    Phone()->m_DisableBackEvent = 0;

    OpenChat(*m);
    const int left = OrderEvents(2);
    ui_.Back();
    ASSERT_TRUE(h_.StepUntil([this] { return ui_.IsTappable("YesBtn"); }, 2.0));
    // The same answer after DialogBackBtn deletes an R_ order and sends an event; reached by the
    // back key it does neither.
    ASSERT_TRUE(ui_.Tap("YesBtn")) << ui_.last();
    h_.Advance(1.0);
    EXPECT_FALSE(Phone()->DialogOpen());
    EXPECT_TRUE(Listed(m)) << "the back key only leaves the chat";
    EXPECT_EQ(OrderEvents(2), left);

    // With the chat gone, the next press closes the phone itself.
    ui_.Back();
    h_.Advance(1.0);
    EXPECT_FALSE(ComDialogPopup::Instance);
    EXPECT_FALSE(ComDialogPopup::CurMessage) << "cleared with the popup";
}

TEST_F(PhoneFlow, TheRefillVideoTopsTheOrdersUpToThreeOnlyWhenWatched) {
    ComDialogPopup::AddMessage("R_Fix_wash");
    OpenPhone();
    auto& sdk = engine::PublisherSdk::Get();
    sdk.settings.videoOutcome = engine::VideoOutcome::Skipped;
    ASSERT_TRUE(ui_.Tap("RefreshBtn_Normal")) << ui_.last();
    // Long enough for the skipped video to be over, so an unchanged count means no reward and not
    // a late one.
    h_.Advance(5.0);
    EXPECT_EQ(ComDialogPopup::NormalMessageCount(), 1);

    sdk.settings.videoOutcome = engine::VideoOutcome::Watched;
    ASSERT_TRUE(h_.StepUntil([this] { return ui_.IsTappable("RefreshBtn_Normal"); }, 5.0));
    ASSERT_TRUE(ui_.Tap("RefreshBtn_Normal")) << ui_.last();
    // Starting from one order, a single watched video has to add two.
    ASSERT_TRUE(h_.StepUntil([] { return ComDialogPopup::NormalMessageCount() == 3; }, 6.0));
    // The loop stops as soon as the count is right; these frames let the label catch up.
    h_.Step(2);
    EXPECT_EQ(Phone()->AmountText_Normal->text(), "3/3");
    // Wider than the 2 s of the deletion test, because up to 6 s may pass in the wait above while
    // the countdown already runs.
    EXPECT_NEAR((ComDialogPopup::RefreshTime() - engine::Clock::Now()).TotalSeconds(), 600.0, 8.0);
}

}  // namespace
