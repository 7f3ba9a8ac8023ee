// An order's completion played as a player and broken off at each of its moments: the end button, the
// closing lines, the 3 s wait and the reward popup, by the close button, the back key, a quit or a pause.
// Whatever happens the game touches no dead popup (the sanitizer tree runs this), the order's reward is
// paid exactly once, and its message is gone only once the reward is paid.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UiQuery.h"
#include "game/frame/framework/JubConfirmPopup.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubKeys.h"
#include "game/messages/ComBtnHandler.h"
#include "game/messages/ComDialogMessageReward.h"
#include "game/messages/DialogLineEffects.h"
#include "game/messages/DialogOrderServices.h"
#include "game/repair/GameRefitUiControl.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/state/CarSaveData.h"
#include "tests/game/messages/MessagesTestSupport.h"
#include "tests/game/operations/BodyToolTestSupport.h"

namespace {

using messages_test::PhoneGame;

enum class Order { Repair, Sell, Refit };
enum class Moment { EndButton, ClosingLines, Wait3s, RewardPopup };
enum class Act { Close, Back, Quit, Pause };

const char* GroupOf(Order o) {
    switch (o) {
        case Order::Repair: return "R_Fix_wash";
        case Order::Sell: return "R_Car_order2";
        case Order::Refit: return "S_Old_Jatta2";
    }
    return "";
}

struct Case {
    Order order;
    Moment moment;
    Act act;
};

std::string Name(const ::testing::TestParamInfo<Case>& info) {
    static const char* orders[] = {"Repair", "Sell", "Refit"};
    static const char* moments[] = {"EndButton", "ClosingLines", "Wait3s", "RewardPopup"};
    static const char* acts[] = {"Close", "Back", "Quit", "Pause"};
    const Case& c = info.param;
    return std::string(orders[static_cast<int>(c.order)]) + moments[static_cast<int>(c.moment)] + acts[static_cast<int>(c.act)];
}

constexpr const char* kEndButton = "ComBtnHandler/ScaleRoot/NormalBtn";
constexpr const char* kRewardClose = "ComDialogRewardPopup/BtnCanvas/CloseBtn";

class CompletionPhase : public PhoneGame, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override { PlayToLot(); }

    float Gold() { return JubKeys::GetCurrency(JubKeys::GoldKey); }
    float Pop() { return JubKeys::GetCurrency(JubKeys::PopKey); }
    bool Listed() {
        for (const auto& m : Messages())
            if (m == message_) return true;
        return false;
    }
    bool InCompletion() { return Phone() && Phone()->InCompletion(); }
    bool InputOn() { return DialogOrderServices::InputEnabled(); }
    int ChatLines() { return Phone() && Phone()->DialogRoot ? Phone()->DialogRoot->childCount() : 0; }

    // Plays the chat choosing the first option each time, until the order is handed over or settled.
    void AcceptOrder(const std::string& group) {
        ComDialogPopup::CleanMessages();
        if (group == "R_Car_order2") {
            // A sell order needs a car of the player's to sell.
            auto car = std::make_shared<CarData>();
            car->Type = "1001000";
            car->BuyCarNum = 900;
            GameData::Instance().BuyCar(car);
        }
        ComDialogPopup::AddMessage(group);
        ASSERT_FALSE(Messages().empty()) << group;
        message_ = Messages().back();
        ASSERT_NO_FATAL_FAILURE(OpenPhone());
        ComDialogMessageItem* entry = EntryOf(group);
        ASSERT_TRUE(entry);
        ASSERT_TRUE(ui_.Tap(engine::Format("ComDialogMessageItem_{0}/ViewBtn", entry->SelfMessage->Index))) << ui_.last();
        const std::string option = "ConDialogSelectItem_1/ScaleRoot/NormalBtn";
        const bool accepted = h_.StepUntil([&] {
            if (InCompletion() || (Phone() && Phone()->m_DisableBackEvent == 1)) return true;
            if (ui_.IsTappable(option)) ui_.Tap(option);
            return false;
        }, 120.0);
        ASSERT_TRUE(accepted) << "the chat of " << group << " did not hand its order over";
    }

    // The work of the order, as the player does it, up to the end button (or the in-chat completion).
    void DoTheWork(Order o) {
        if (o == Order::Sell) return;
        ASSERT_TRUE(h_.StepUntil([] { return GameManager::CurSceneIndex == static_cast<int>(SceneId::Repair) && !GameManager::InLoading; }, 20.0));
        if (o == Order::Repair) {
            for (int tool = 0; tool < 2; ++tool) {
                ASSERT_TRUE(h_.StepUntil([] {
                    auto* r = GameRepairRoomManager::Instance.Get();
                    return r && r->CurOpeBase && r->CurOpeBase->CurStep == 0;
                }, 20.0));
                ASSERT_TRUE(body_test::PlayBodyTool(h_, ui_));
            }
        } else {
            ASSERT_TRUE(h_.StepUntil([] { return engine::UiQuery::CheckTap("BtnBack").ok; }, 20.0));
            ASSERT_TRUE(ui_.Tap("BtnBack")) << ui_.last();
        }
        // The room keeps its buttons shut while its camera flies round the finished car.
        ASSERT_TRUE(h_.StepUntil([&] { return ui_.IsTappable(kEndButton) && JubEvents::enableUiTouch; }, 30.0)) << "no end button";
    }

    // Plays the completion on to the moment.
    void ReachMoment(Moment m, Order o) {
        if (m == Moment::EndButton) return;
        const int before = ChatLines();
        // A button that has just popped in may still be growing under the finger: tap until it answers.
        if (o != Order::Sell) {
            ASSERT_TRUE(h_.StepUntil([&] {
                if (!Phone()->EndBtn) return true;
                if (ui_.IsTappable(kEndButton)) ui_.Tap(kEndButton);
                return false;
            }, 5.0));
        }
        switch (m) {
            case Moment::ClosingLines:
                ASSERT_TRUE(h_.StepUntil([&] { return ChatLines() > before && InputOn() && !Phone()->RewardPopup; }, 20.0))
                    << "no closing lines";
                break;
            case Moment::Wait3s:
                ASSERT_TRUE(h_.StepUntil([&] { return !InputOn() && ChatLines() > before && !Phone()->RewardPopup; }, 30.0));
                break;
            case Moment::RewardPopup:
                ASSERT_TRUE(h_.StepUntil([&] { return ui_.IsTappable(kRewardClose); }, 40.0));
                break;
            default:
                break;
        }
    }

    // What is left of the completion, as a player plays it, when the phone is still there.
    void PlayOn() {
        h_.StepUntil([&] {
            if (!InCompletion()) return true;
            if (ui_.IsTappable(kEndButton)) ui_.Tap(kEndButton);
            if (ui_.IsTappable(kRewardClose)) ui_.Tap(kRewardClose);
            return false;
        }, 60.0);
        h_.Step(2);
    }

    std::shared_ptr<MessageItem> message_;
};

TEST_P(CompletionPhase, PaysOnceAndDeletesTheMessageOnlyAfter) {
    const Case& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(AcceptOrder(GroupOf(c.order)));
    const float gold = Gold(), pop = Pop();
    const size_t owned = GameData::Instance().SaveData->AllCarDic.size();
    // The sale itself is paid with the in-chat completion, before any moment of this table.
    const float sale = c.order == Order::Sell ? static_cast<float>(DialogLineEffects::SellOrderPay()) : 0.0f;
    const float rewardGold = static_cast<float>(message_->RewardDic.get(JubKeys::GoldKey, 0));
    const float rewardPop = static_cast<float>(message_->RewardDic.get(JubKeys::PopKey, 0));
    ASSERT_NO_FATAL_FAILURE(DoTheWork(c.order));
    ASSERT_NO_FATAL_FAILURE(ReachMoment(c.moment, c.order));
    EXPECT_TRUE(Listed()) << "the message stays until its reward is paid";
    EXPECT_FLOAT_EQ(Pop(), pop) << "nothing paid yet";

    switch (c.act) {
        case Act::Close:
            if (c.moment == Moment::Wait3s || c.moment == Moment::RewardPopup) {
                // Input is off, or the reward popup covers the phone: the close button takes no tap.
                EXPECT_FALSE(ui_.IsTappable(ComDialogPopup::CloseBtn));
                PlayOn();
                break;
            }
            // The phone may still be growing in from its hand-over.
            ASSERT_TRUE(h_.StepUntil([&] { return ui_.IsTappable(ComDialogPopup::CloseBtn); }, 1.0))
                << engine::UiQuery::CheckTap(ComDialogPopup::CloseBtn).message;
            ASSERT_TRUE(h_.StepUntil([&] {
                if (ui_.IsTappable(JubConfirmPopup::YesBtn)) return true;
                if (!engine::UiQuery::Find(JubConfirmPopup::YesBtn)) ui_.Tap(ComDialogPopup::CloseBtn);
                return false;
            }, 5.0));
            ASSERT_TRUE(ui_.Tap(JubConfirmPopup::YesBtn)) << ui_.last();
            // Checked as soon as the phone is gone: a level-up on the lot later pays gold of its own.
            ASSERT_TRUE(h_.StepUntil([] { return !ComDialogPopup::Instance; }, 5.0));
            break;
        case Act::Back:
            EXPECT_FALSE(ui_.IsTappable(ComDialogPopup::BackBtn)) << "the chat's back button hides";
            ui_.Back();
            h_.Step(2);
            EXPECT_FALSE(engine::UiQuery::Find(JubConfirmPopup::YesBtn)) << "the back key is swallowed";
            PlayOn();
            break;
        case Act::Quit:
            h_.Quit();
            h_.Restart();
            ASSERT_TRUE(h_.StepUntil([this] { return ui_.IsTappable(GameLoadingPopup::StartBtn); }, 20.0));
            break;
        case Act::Pause:
            h_.Pause();
            EXPECT_FLOAT_EQ(Pop() - pop, rewardPop) << "paid on pause";
            EXPECT_FALSE(Listed());
            h_.Resume();
            PlayOn();
            break;
    }
    // After a restart the message is a new object read from disk: look it up by its number.
    bool listed = false;
    for (const auto& m : Messages()) listed = listed || (m && m->Index == message_->Index && m->DialogGroup == message_->DialogGroup);
    EXPECT_FALSE(listed) << "the completed order is gone";
    EXPECT_FLOAT_EQ(Pop() - pop, rewardPop) << "popularity paid once";
    // The video doubles the gold only when watched; every path here claims plainly.
    EXPECT_FLOAT_EQ(Gold() - gold - sale, rewardGold) << "gold paid once";
    if (c.order == Order::Refit) {
        // The story's gift comes with the reward whatever broke the completion off.
        EXPECT_EQ(GameData::Instance().SaveData->AllCarDic.size(), owned + 1);
    }
}

std::vector<Case> AllCases() {
    std::vector<Case> out;
    for (Order o : {Order::Repair, Order::Sell, Order::Refit})
        for (Moment m : {Moment::EndButton, Moment::ClosingLines, Moment::Wait3s, Moment::RewardPopup})
            for (Act a : {Act::Close, Act::Back, Act::Quit, Act::Pause}) {
                if (o == Order::Sell && m == Moment::EndButton) continue;  // settled in the chat: no end button
                out.push_back({o, m, a});
            }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Table, CompletionPhase, ::testing::ValuesIn(AllCases()), Name);

}  // namespace
