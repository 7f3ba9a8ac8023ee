// The scripted line effects, the order reward's pay-out and the gold top-up offer, on the shipped data
// with the lot open.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/storage/Files.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/messages/ComDialogLineItem.h"
#include "game/messages/ComDialogMessageReward.h"
#include "game/messages/ComRewardHandler.h"
#include "game/state/CarData.h"
#include "engine/ui/Text.h"
#include "game/frame/framework/JubKeys.h"
#include "game/messages/DialogLineEffects.h"
#include "game/progression/GameCurrencyNotEnoughPopup.h"
#include "game/state/EconomyRows.h"
#include "tests/game/messages/MessagesTestSupport.h"

namespace {

using messages_test::PhoneGame;

// Plays the game to the lot and makes one fresh message the current one. The chat state lives in
// statics of ComDialogPopup, so each test sets the parts it depends on itself.
class ChatEffects : public PhoneGame {
protected:
    // The lot has to be open before the message is added. The new message is then taken from the
    // end of the list, and the assertion keeps back() from being called on an empty one.
    void SetUp() override {
        PlayToLot();
        ComDialogPopup::AddMessage("S_Mustang");
        ASSERT_FALSE(Messages().empty());
        ComDialogPopup::CurMessage = Messages().back();
        ComDialogPopup::TotalScore = 0;
    }
    // CurMessage is static and would otherwise keep this test's message alive into the next one.
    void TearDown() override { ComDialogPopup::CurMessage.reset(); }
    float Gold() { return JubKeys::GetCurrency(JubKeys::GoldKey); }
};

TEST_F(ChatEffects, RedPacketsPayTheirLineAmount) {
    const float type = DialogLineEffects::TypePrice();
    const float car = DialogLineEffects::CarPrice();
    // With a price of 0 every multiple would be 0 too, and the cases below would pass without
    // proving anything.
    ASSERT_GT(type, 0);
    ASSERT_GT(car, 0);
    // A negative amount is paid by the player, a positive one is received. The field saved says
    // whether the packet goes into the message's record, and purchase is the price noted for a car
    // the player buys in the chat, empty for the other lines.
    struct Case {
        const char* line;
        int scoreBefore;
        float amount;
        bool saved;
        std::optional<int> purchase;
    };
    // Amounts come from different sources: a share of the type price (0.1, 0.2, 0.8), the car's
    // price, a fixed sum such as 23000, or the score gathered so far, as in S_Mini_1_25, where
    // 30000 points pay 30000. When a car is bought, the purchase price is the same sum without its
    // sign, rounded to a whole number.
    const Case cases[] = {
        {"R_Fix_wash_1_3", 0, type * 0.1f, true, std::nullopt},
        {"S_Mustang_4_5", 0, type * 0.2f, true, std::nullopt},
        {"S_Dont_chat_2_4", 0, -(type * 0.8f), true, std::nullopt},
        {"S_Mini_1_25", 30000, 30000, true, std::nullopt},
        {"S_R8_1_10", 0, -540000, true, std::nullopt},
        {"S_Beatles_6_6", 0, car * 1.2f, true, std::nullopt},
        {"R_Car_order2_4_1", 0, static_cast<float>(DialogLineEffects::SellOrderPay()), false, std::nullopt},
        {"S_Golf_R_4_1", 0, -car, true, static_cast<int>(std::lround(car))},
        {"S_TuoHai_AE86_3_7", 0, -23000, true, 23000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Set for every case, so the score that pays S_Mini_1_25 does not carry over to the next
        // line.
        ComDialogPopup::TotalScore = c.scoreBefore;
        const auto pack = DialogLineEffects::RedPackAmount(c.line);
        EXPECT_FLOAT_EQ(pack.amount, c.amount);
        EXPECT_EQ(pack.saved, c.saved);
        EXPECT_EQ(pack.purchasePrice, c.purchase);
    }
}

TEST_F(ChatEffects, ChoicesAndAutomaticChoicesSetTheChatState) {
    struct Case {
        const char* target;
        int score;
        int expFactor;
        PartType refit;
    };
    // A choice may add to the score, double the refit experience or select the part to refit; what
    // it does not concern must keep the value it was reset to.
    const Case cases[] = {
        {"S_86_2_5", 10000, 1, PartType::Color}, {"S_Mini_1_23", 30000, 1, PartType::Color},
        {"R_Car_sell_2_1", 1, 1, PartType::Color}, {"R_Modify_car_1_8", 0, 2, PartType::Color},
        {"S_GTR_2_3", 0, 1, PartType::Engine},   {"S_GTR_2_4", 0, 1, PartType::WheelHub},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        // ApplyChoice changes these statics in place, so without the reset a case would see what
        // the one before it left behind.
        ComDialogPopup::TotalScore = 0;
        ComDialogPopup::RefitExpFactor = 1;
        ComDialogPopup::RefitType = PartType::Color;
        DialogLineEffects::ApplyChoice(c.target);
        EXPECT_EQ(ComDialogPopup::TotalScore, c.score);
        EXPECT_EQ(ComDialogPopup::RefitExpFactor, c.expFactor);
        EXPECT_EQ(ComDialogPopup::RefitType, c.refit);
    }
    ComDialogPopup::TotalScore = 2;
    // The score decides which option is taken: 2 points lead to option 0 and 1 point to option 1.
    EXPECT_EQ(DialogLineEffects::AutoChoice("R_Modify_car_2_1"), 0u);
    ComDialogPopup::TotalScore = 1;
    EXPECT_EQ(DialogLineEffects::AutoChoice("R_Modify_car_2_1"), 1u);
    // Relies on the last case of the loop, S_GTR_2_4, having left RefitType at WheelHub.
    // Reordering the cases would change this answer.
    EXPECT_EQ(DialogLineEffects::AutoChoice("S_GTR_3_3"), 1u) << "a wheel refit is not the engine";
    // A line that has no automatic choice gives an empty optional, which is different from option
    // 0.
    EXPECT_FALSE(DialogLineEffects::AutoChoice("R_Fix_wash_1_3"));

    ComDialogPopup::CurRandomLineTag = "8";
    engine::LogCapture log;
    // The refit part is taken from the tag of the randomly drawn text, so applying the line with
    // tag 8 switches it to Engine even though the text itself is empty.
    DialogLineEffects::ApplyText("R_Modify_car_1_1", "");
    EXPECT_EQ(ComDialogPopup::RefitType, PartType::Engine);
    EXPECT_TRUE(log.Contains("改装对话分类 8  "));
    ComDialogPopup::CurRandomLineTag.clear();
}

TEST_F(ChatEffects, PlaceholdersTakeTheirAmounts) {
    const std::string cash = JubKeys::CashTag;
    EXPECT_EQ(DialogLineEffects::ApplyText("S_TuoHai_AE86_3_4", "付" + cash), "付" + JubKeys::GetStringStr(35000));
    // The label shows 0.8 of the type price, the same share that the packet S_Dont_chat_2_4 takes,
    // so the player pays what was offered.
    EXPECT_EQ(DialogLineEffects::ApplyLabel("S_Dont_chat_2_1", cash),
              JubKeys::GetStringStr(DialogLineEffects::TypePrice() * 0.8f));
    engine::LogCapture log;
    DialogLineEffects::ApplyLabel("R_Car_order_4_1", cash);
    EXPECT_TRUE(log.Contains("WWWWWW R_Car_order_4_1"));
    EXPECT_EQ(DialogLineEffects::ApplyText("R_Fix_wash_1_1", cash), cash) << "an unlisted line keeps its text";
}

TEST_F(ChatEffects, TheRewardPaysGoldDoubledByTheVideoAndPopularityOnce) {
    // Replaces the message's own rewards, so the amounts paid depend on nothing but the three
    // entries set here.
    ComDialogPopup::CurMessage->RewardDic.clear();
    ComDialogPopup::CurMessage->RewardDic.set("Gold", 50);
    ComDialogPopup::CurMessage->RewardDic.set("Popularity", 10);
    ComDialogPopup::CurMessage->RewardDic.set("Box", 1);
    // Gold pays 50 and then 100, while popularity pays 10 both times, because the multiplier
    // applies to gold alone.
    for (int multi : {1, 2}) {
        SCOPED_TRACE(multi);
        // Read again in each pass, so the first payment does not count towards the second.
        const float gold = Gold(), pop = JubKeys::GetCurrency(JubKeys::PopKey);
        // The phone may be gone after the first payment, so it is opened again when needed.
        if (!Phone()) OpenPhone();
        Phone()->ProcessMessionReward(nullptr, multi);
        EXPECT_FLOAT_EQ(Gold() - gold, 50.0f * multi);
        EXPECT_FLOAT_EQ(JubKeys::GetCurrency(JubKeys::PopKey) - pop, 10.0f);
    }
}

TEST_F(ChatEffects, ASellOrderOffersShowsAndPaysOnePrice) {
    const int64_t pay = DialogLineEffects::SellOrderPay();
    // The factor is applied first and the product is then cut to a whole number; the text and the
    // packet below must both use this one result, or the chat would promise a different sum than
    // it pays.
    EXPECT_EQ(pay, static_cast<int64_t>(DialogLineEffects::CarPrice() * 1.2f)) << "the car's own price, as the chat says";
    EXPECT_EQ(DialogLineEffects::ApplyText("R_Car_order2_3_2", JubKeys::CashTag), DialogLineEffects::AmountText(static_cast<double>(pay)));
    EXPECT_FLOAT_EQ(DialogLineEffects::RedPackAmount("R_Car_order2_4_1").amount, static_cast<float>(pay));
}

TEST_F(ChatEffects, ARefitChatAsksAnElectricCarOnlyForPartsItsScreenOffers) {
    std::string electric;
    // Takes whichever electric car the configuration offers, so the test does not depend on a
    // certain type. The assertion after the loop fails if there is none.
    for (const auto& type : GameData::Instance().AllCarConfigurationDic.keys())
        if (GameData::Instance().AllCarConfigurationDic.get(type)->CarType == 1) electric = type;
    ASSERT_FALSE(electric.empty());
    auto line = GameData::Instance().DialogLineDic.get("R_Modify_car_1_1");
    ASSERT_TRUE(line);
    auto& message = *ComDialogPopup::CurMessage;
    message.CarType = electric;
    // The type is set on both the message and its car, so the two agree whichever of them the chat
    // reads.
    message.SelfCar = std::make_shared<CarData>();
    message.SelfCar->Type = electric;
    // The text is drawn at random, so one pass proves little; 60 passes make it likely that an
    // unsuitable part would turn up.
    for (int i = 0; i < 60; ++i) {
        // Both are cleared before each pass so that a new text is drawn; otherwise the earlier
        // draw could be used again and the loop would test one text 60 times.
        ComDialogPopup::RandomTxtDic.clear();
        ComDialogPopup::CurRandomLineTag.clear();
        DialogLineEffects::ApplyText(line->Id, ComDialogLineItem::GetDialogText(line));
        ASSERT_NE(ComDialogPopup::RefitType, PartType::Engine) << "asked for tag " << ComDialogPopup::CurRandomLineTag;
        ASSERT_NE(ComDialogPopup::RefitType, PartType::ExhaustPipe);
    }
    ComDialogPopup::CurRandomLineTag.clear();
}

TEST_F(ChatEffects, AHugeRewardIsClampedToTheCurrencyNotWrapped) {
    auto& rewards = ComDialogPopup::CurMessage->RewardDic;
    rewards.clear();
    // Doubling the largest int does not fit into an int, so the pay-out has to be computed in a
    // wider type and limited afterwards.
    rewards.set("Gold", std::numeric_limits<int>::max());
    OpenPhone();
    // Starting from 0 makes the final balance equal to the amount paid, which must be exactly the
    // currency's limit.
    JubKeys::SetCurrency(JubKeys::GoldKey, 0);
    Phone()->ProcessMessionReward(nullptr, 2);
    EXPECT_FLOAT_EQ(Gold(), JubCurrencyBarControl::MaxAmount);
    auto* panel = JubDialogManager::CreateNewDialog(ComDialogMessageReward::PopupPath)->GetComponent<ComDialogMessageReward>();
    ASSERT_TRUE(panel);
    panel->InitUis(ComDialogPopup::CurMessage, true);
    ASSERT_EQ(panel->RewardHandlers.size(), 1u);
    // The reward panel is a second place where doubling could wrap. Its value stays at the largest
    // int, and a minus sign in the text would give a wrapped number away.
    EXPECT_EQ(panel->RewardHandlers[0]->RewardValue, std::numeric_limits<int>::max());
    EXPECT_EQ(panel->RewardHandlers[0]->AmountText->text().find('-'), std::string::npos);
}

// Played twice in one message, a red packet pays the first time and shows itself paid the second.
TEST_F(ChatEffects, ARedPacketPaysOncePerMessage) {
    OpenPhone();
    auto line = GameData::Instance().DialogLineDic.get("S_Mustang_4_5");
    ASSERT_TRUE(line);
    const float amount = DialogLineEffects::RedPackAmount(line->Id).amount;
    ASSERT_GT(amount, 0);
    // Read once before both rounds, so the check inside the loop compares the total paid. It must
    // still be one amount after the second round.
    const float gold = Gold();
    Phone()->DialogPanel->SetActive(true);
    auto prefab = engine::Resources::Load<engine::Template>(ComDialogLineItem::CustomerPath);
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        auto* item = engine::Instantiate(prefab.get(), Phone()->DialogRoot.Get())->GetComponent<ComDialogLineItem>();
        item->InitUi(Phone(), line);
        engine::StartRoutine(item, item->ShowEffect({}));
        // The effect runs as a routine over several frames, so time has to pass before gold and
        // text are checked.
        h_.Advance(4.0);
        EXPECT_FLOAT_EQ(Gold() - gold, amount);
        // The paid mark must be missing in the first round, when the packet really pays, and
        // present in the second.
        EXPECT_EQ(item->Describe().find(GameLocalization::Get(ComDialogLineItem::RedPackPaidKey)) != std::string::npos, time == 1);
    }
    // Reads the saved file itself, not the state in memory. A missing file becomes an empty
    // string, so the search below fails instead of the read.
    const std::string saved = engine::Files::ReadText(engine::Resources::DataPath() + "/mesrecf.rec").value_or("");
    EXPECT_NE(saved.find("S_Mustang_4_5"), std::string::npos) << "the message's record remembers the paid packet";
}

TEST_F(ChatEffects, TheTopUpOffersTheMissingGoldUpToTheLevelCap) {
    auto level = GameData::LevelGld();
    ASSERT_TRUE(level);
    // The level row is shared game data, so its real cap is kept here and put back at the end.
    const int cap = level->GiveCash;
    level->GiveCash = 5000;
    struct Case {
        float have, price;
        int offer, variant;
    };
    // 12000 - 11500.4 = 499.6 is rounded up to 500 and shown as variant 1. A gap of 29000 is held
    // to the cap of 5000 as variant 0. A gap of exactly 5000 also counts as the cap, so variant 1
    // is for offers below it.
    const Case cases[] = {{11500.4f, 12000, 500, 1}, {1000, 30000, 5000, 0}, {0, 5000, 5000, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price - c.have);
        auto* popup = GameCurrencyNotEnoughPopup::ShowLevelGold(c.have, c.price, JubKeys::GoldKey);
        ASSERT_TRUE(popup);
        h_.Step(2);
        EXPECT_EQ(popup->CurrencyValue, c.offer);
        EXPECT_EQ(popup->ShownVariant(), c.variant);
        EXPECT_EQ(popup->NumText->text(), "+" + JubKeys::GetStringStr(c.offer));
        // Of the two variants only this one is checked for the amount in its description as well.
        if (c.variant == 1) {
            EXPECT_NE(popup->DesText->text().find(JubKeys::GetStringStr(c.offer)), std::string::npos);
        }
        // The have value is just an argument of the offer; the real balance is separate, so the
        // payment is measured as a difference.
        const float gold = Gold();
        // Stands in for the result of a watched video, which pays the offered amount.
        popup->OnRvResultEvent(true);
        EXPECT_FLOAT_EQ(Gold() - gold, static_cast<float>(c.offer));
        h_.Advance(1.0);
    }
    level->GiveCash = cap;
}

TEST_F(ChatEffects, TheOptionToPayIsHeldBackWhileGoldIsShort) {
    JubKeys::SetCurrency(JubKeys::GoldKey, 1000);
    // Asking is not free of effects: while gold is short, the call also opens the top-up offer,
    // which is looked for two steps later. The option costs 35000, so 1000 is too little and the
    // 40000 set below is enough.
    EXPECT_TRUE(DialogLineEffects::BlockedByGold("S_TuoHai_AE86_3_4"));
    h_.Step(2);
    EXPECT_FALSE(engine::FindObjectsOfType<GameCurrencyNotEnoughPopup>().empty());
    JubKeys::SetCurrency(JubKeys::GoldKey, 40000);
    EXPECT_FALSE(DialogLineEffects::BlockedByGold("S_TuoHai_AE86_3_4"));
    EXPECT_FALSE(DialogLineEffects::BlockedByGold("S_TuoHai_AE86_3_5"));
}

}  // namespace
