// Messages entering the game: each kind built from its group on the shipped sheets, rewards, the
// character pool, the records' own operations and the arrival of a message with the phone closed.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/haptics/Haptics.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tween.h"
#include "game/frame/GameManager.h"
#include "game/frame/framework/JubKeys.h"
#include "game/messages/ComDialogPopup.h"
#include "game/messages/DialogRecords.h"
#include "game/messages/MessageItem.h"
#include "game/state/GameData.h"

namespace {

using engine::testing::Harness;

// Keeps the order of the list, so comparing two results also compares the order of the work.
std::vector<OpeType> Types(const CarData& car) {
    std::vector<OpeType> out;
    for (const auto& ope : car.AllOpeList) out.push_back(ope->Type);
    return out;
}

// Reads the expected work from the same sheets the game uses, so a case names a combination id and
// follows the sheet when its contents change.
std::vector<OpeType> Combination(const char* id) {
    std::vector<OpeType> out;
    for (const auto& ope : GameData::Instance().GetOpeListById(id, 0)) out.push_back(ope->Type);
    return out;
}

class Intake : public ::testing::Test {
protected:
    // The seed is set before InitGame, so draws made there or later from this generator repeat
    // from run to run.
    Intake() {
        engine::Random::Seed(7);
        GameData::Instance().InitGame();
    }
    GameData& Data() { return GameData::Instance(); }
    // Tells success by the growth of the list and takes the new message from its end. A null
    // result means that the group added nothing, which the refusal tests rely on.
    std::shared_ptr<MessageItem> Add(const std::string& group) {
        const size_t before = Data().MessageItemList.size();
        ComDialogPopup::AddMessage(group);
        return Data().MessageItemList.size() > before ? Data().MessageItemList.back() : nullptr;
    }
    // An owned, finished car that a sell order may ask for.
    std::shared_ptr<CarData> OwnCar(int number, bool clear = true, bool shown = false) {
        auto car = std::make_shared<CarData>();
        car->Type = "1001000";
        car->BuyCarNum = number;
        car->Init(false);
        // With clear false the car gets the work of combination 10036, not yet done, which makes
        // it unfinished for a sell order.
        if (!clear) car->AllOpeList = Data().GetOpeListById("10036", 0);
        car->IsShow = shown;
        // From here the car is owned and is found in AllCarDic under its number as text, for
        // example "3".
        Data().BuyCar(car);
        return car;
    }

    // As a member it exists before the constructor body runs, so InitGame already has its engine
    // environment.
    Harness h_;
};

// ---------------------------------------------------------------------------------------------------------
// Kinds by group

struct GroupCase {
    const char* group;
    PhoneMessageType kind;
    const char* carType;  // the message's CarType; "" when drawn
    // Can be false even when a type is given: S_G63 names a car type but brings no car.
    bool hasCar;
    int color;  // 0: from the car's own set-up
    int star;   // -1: none, 0: drawn, n: that grade
    // Compared in order. An empty list means that this row does not check the work, not that the
    // car has none.
    std::vector<OpeType> opes;
    // Sheet id of the work the car must carry; null leaves it unchecked.
    const char* combination;
    size_t tempCars;
    // True accepts a BgIndex from 1 to 9, false demands exactly 1.
    bool randomBackdrop;
};

TEST_F(Intake, EachGroupBuildsItsKindCarAndBackdrop) {
    using O = OpeType;
    const GroupCase cases[] = {
        {"R_Fix_wash", PhoneMessageType::Repair, "", true, 0, -1, {O::Bubble, O::Water}, nullptr, 0, true},
        {"S_Wash_wuling", PhoneMessageType::Repair, "1003000", true, 1, -1, {}, "10037", 0, true},
        {"S_Old_Jatta", PhoneMessageType::Repair, "1001000", true, 3, -1, {}, "10036", 0, true},
        {"S_Qiumingshan_god", PhoneMessageType::Repair, "1004000", true, 1, 0,
         {O::AddOil, O::ChangeOilChip, O::ChangeAirChip, O::AddElectricity}, nullptr, 0, true},
        {"S_R8", PhoneMessageType::Repair, "1026000", true, 1, 1, {}, "10001", 1, true},
        {"S_Old_Jatta2", PhoneMessageType::Refit, "1001000", true, 3, 5, {}, nullptr, 0, true},
        {"S_GTR", PhoneMessageType::Refit, "1024000", true, 1, 0, {}, nullptr, 0, true},
        {"S_Golf_R", PhoneMessageType::BuyCar, "1012000", true, 0, 5, {}, nullptr, 0, true},
        {"S_Dont_chat", PhoneMessageType::BuyCar, "1010000", true, 1, 3, {}, nullptr, 0, true},
        {"S_Beatles", PhoneMessageType::FindCar, "1013000", true, 3, 0, {}, nullptr, 0, true},
        {"S_Benz_S680", PhoneMessageType::FindCar, "1004000", true, 0, -1, {}, nullptr, 3, true},
        {"S_G63", PhoneMessageType::FindCar, "1027000", false, 0, -1, {}, nullptr, 0, true},
        {"S_M4", PhoneMessageType::Question, "1021000", true, 2, -1, {}, nullptr, 0, true},
        {"Q_mouheqi", PhoneMessageType::Question, "", false, 0, -1, {}, nullptr, 0, false},
        {"R_Car_Discount", PhoneMessageType::PriceOff, "", false, 0, -1, {}, nullptr, 0, false},
    };
    // The cases share one game, and earlier messages stay in the list, so each group must also be
    // accepted beside those already there.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        auto m = Add(c.group);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->Type, c.kind);
        EXPECT_EQ(m->DialogGroup, c.group);
        if (*c.carType) {
            EXPECT_EQ(m->CarType, c.carType);
        }
        EXPECT_EQ(static_cast<bool>(m->SelfCar), c.hasCar);
        EXPECT_EQ(m->TempCars.size(), c.tempCars);
        if (c.randomBackdrop)
            EXPECT_TRUE(m->BgIndex >= 1 && m->BgIndex <= 9);
        else
            EXPECT_EQ(m->BgIndex, 1);
        // This is the message's own Star, 0 for each kind here. The grade in the table is compared
        // with the CarStar record of the car.
        EXPECT_EQ(m->Star, 0);
        EXPECT_TRUE(m->IsNew);
        // What follows concerns the car alone, so messages without one are done here.
        if (!m->SelfCar) continue;
        const CarData& car = *m->SelfCar;
        EXPECT_EQ(car.Type, m->CarType);
        if (c.color) {
            EXPECT_EQ(car.ColorIndex, c.color);
        }
        if (c.star < 0) {
            EXPECT_FALSE(car.CarStar);
        }
        // A star of 0 demands that the record exists but leaves its grade open, because it is
        // drawn; only a positive number is compared below.
        if (c.star >= 0) {
            ASSERT_TRUE(car.CarStar);
        }
        if (c.star > 0) {
            EXPECT_EQ(car.CarStar->Star, c.star);
        }
        if (!c.opes.empty()) {
            EXPECT_EQ(Types(car), c.opes);
        }
        if (c.combination) {
            EXPECT_EQ(Types(car), Combination(c.combination));
        }
        // Checked by kind, since the empty list in the Refit rows would by itself check nothing.
        if (c.kind == PhoneMessageType::Refit) {
            EXPECT_TRUE(car.AllOpeList.empty());
        }
    }
}

TEST_F(Intake, StoryCarsCarryTheirFixedParts) {
    auto god = Add("S_Qiumingshan_god");
    ASSERT_TRUE(god && god->SelfCar);
    auto decal = god->SelfCar->CurPartDic.get("4");
    // Asserted before use, because the next line reads through the pointer.
    ASSERT_TRUE(decal);
    EXPECT_EQ(decal->Id, "40014");

    auto r8 = Add("S_R8");
    ASSERT_TRUE(r8 && r8->SelfCar);
    // The fixed sale price lies 20000 below the two purchase prices, so a mix-up between the sale
    // field and the others would show.
    EXPECT_EQ(r8->SelfCar->StaticSellPrice, 520000);
    EXPECT_EQ(r8->SelfCar->BuyPrice, 540000);
    EXPECT_EQ(r8->SelfCar->GetPrice, 540000);
    ASSERT_EQ(r8->TempCars.size(), 1u);
    EXPECT_EQ(r8->TempCars[0]->Type, "1026000");
    EXPECT_EQ(r8->TempCars[0]->ColorIndex, 1);

    auto benz = Add("S_Benz_S680");
    ASSERT_TRUE(benz);
    std::vector<std::string> types;
    for (const auto& car : benz->TempCars) types.push_back(car->Type);
    // The order of the three cars counts too. The type the message itself asks for, 1004000, is
    // not among them.
    EXPECT_EQ(types, (std::vector<std::string>{"1028000", "1021000", "1011000"}));
    EXPECT_EQ(benz->CarType, "1004000");
}

TEST_F(Intake, ACrashOnAnElectricCarLosesItsEngineBayWork) {
    bool sawElectric = false;
    // The car type is drawn, so seeds are tried until an electric one turns up. Reseeding on each
    // pass makes the search repeatable, and 79 tries are the limit.
    for (int seed = 1; seed < 80 && !sawElectric; ++seed) {
        engine::Random::Seed(static_cast<uint64_t>(seed));
        auto m = Add("R_Fix_crash");
        ASSERT_TRUE(m && m->SelfCar);
        const auto config = Data().AllCarConfigurationDic.get(m->CarType);
        ASSERT_TRUE(config);
        // True if at least one piece of the car's work is in the engine bay.
        const bool nacelle = std::any_of(m->SelfCar->AllOpeList.begin(), m->SelfCar->AllOpeList.end(),
                                         [](const auto& o) { return OpeData::IsInNacelle(o->Type); });
        // This CarType is a number on the configuration record, where 1 marks an electric car. The
        // message's field of the same name is the text id used to look the record up.
        if (config->CarType == 1) {
            sawElectric = true;
            EXPECT_FALSE(nacelle) << m->CarType;
        }
    }
    // Without this the test would pass without having checked a single electric car.
    EXPECT_TRUE(sawElectric) << "no electric car was drawn at level 1";
}

TEST_F(Intake, SellOrdersNeedAFinishedCarOffTheShowroomAndOneOrderAtATime) {
    EXPECT_FALSE(Add("R_Car_order2")) << "no car at all";
    // Each of these two cars fails one condition only: the first has work left but is not on show,
    // the second is finished but on show.
    OwnCar(1, false);
    OwnCar(2, true, true);
    EXPECT_FALSE(Add("R_Car_order2")) << "one car unfinished, the other on show";
    // A refused message must not use up an index, or the next accepted one would leave a gap.
    EXPECT_EQ(MessageItem::CurMessageIndex(), 0) << "nothing counted";

    auto car = OwnCar(3);
    auto order = Add("R_Car_order2");
    ASSERT_TRUE(order);
    EXPECT_EQ(order->Type, PhoneMessageType::SellCar);
    EXPECT_EQ(order->CarBuyNum, "3");
    // Compares the pointers: order and garage share one record, so a change to the car is seen by
    // both.
    EXPECT_EQ(order->SelfCar, car) << "the very record, not a copy";
    EXPECT_TRUE(Data().SaveData->AllCarDic.contains("3")) << "the car stays owned until the order completes";

    // Car 3 is still owned, as just checked, so owning a car is not enough while an order of this
    // group is waiting.
    EXPECT_FALSE(Add("R_Car_order2")) << "a second order of that group";
    EXPECT_EQ(Data().MessageItemList.size(), 1u);
}

TEST_F(Intake, APriceDropNeverNamesThePreviousTypeAgain) {
    // The types a drop may name at level 1: those of the stages in group 1 that also have a car
    // configuration.
    std::set<std::string> chapterOne;
    for (const auto& [index, stage] : Data().AllCurGLDOder)
        if (stage->CurGroupID == 1 && Data().AllCarConfigurationDic.contains(stage->CarTypeID))
            chapterOne.insert(stage->CarTypeID);
    std::string last;
    // Twelve draws in a row, each compared with the one before. The first is compared with an
    // empty string and so cannot clash.
    for (int i = 0; i < 12; ++i) {
        auto m = Add("R_Car_Discount");
        ASSERT_TRUE(m);
        EXPECT_NE(m->CarType, last);
        EXPECT_TRUE(chapterOne.count(m->CarType)) << "two levels below level 1 is still level 1";
        // PriceOffCar holds the type just drawn; the next draw has to avoid it.
        EXPECT_EQ(ComDialogPopup::PriceOffCar.Get(), m->CarType);
        last = m->CarType;
    }
    // No candidate at all: the fallback type.
    EXPECT_EQ(ComDialogPopup::GetRandomUnlockedCar(99, 0, false, ""), "1001000");
}

TEST_F(Intake, UnknownGroupsAndTagsAddNothing) {
    EXPECT_FALSE(Add(""));
    EXPECT_FALSE(Add("No_Such_Group"));
    // Given an id and a customer, so that the unknown tag is what remains to refuse the group.
    auto odd = std::make_shared<DialogGroup>();
    odd->Id = "X_Odd";
    odd->Tag = "[其他]";
    odd->CustomerArray = {"character_001"};
    Data().DialogGroupDic.set(odd->Id, odd);
    EXPECT_FALSE(Add("X_Odd"));
    // Neither the group's count nor the message index may move for a message that was never added.
    EXPECT_EQ(odd->AppearedCount(), 0);
    EXPECT_EQ(MessageItem::CurMessageIndex(), 0);
}

TEST_F(Intake, AMessageCountsItselfAndItsGroupAndIsSavedWhole) {
    auto first = Add("R_Fix_wash");
    auto second = Add("R_Fix_wash");
    ASSERT_TRUE(first && second);
    // The index is the counter's value before the message is counted: 0 and 1 here, with the
    // counter then at 2.
    EXPECT_EQ(first->Index, 0);
    EXPECT_EQ(second->Index, 1);
    EXPECT_EQ(MessageItem::CurMessageIndex(), 2);
    EXPECT_EQ(Data().DialogGroupDic.get("R_Fix_wash")->AppearedCount(), 2);
    // The group's count is also kept in the preferences, under a key that ends in the group id.
    EXPECT_EQ(engine::Prefs::GetInt("dialog_group_finish_R_Fix_wash"), 2);
    EXPECT_EQ(first->Id(), "Message_0");

    OwnCar(5);
    ASSERT_TRUE(Add("R_Car_order2"));
    // From here the state must come from what was saved: Restart followed by InitGame stands for
    // closing and reopening the game.
    h_.Restart();
    GameData::Instance().InitGame();
    // Taken after the restart, so the checks read the reloaded list and not the messages held
    // above.
    auto& list = GameData::Instance().MessageItemList;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->DialogGroup, "R_Fix_wash");
    ASSERT_TRUE(list[0]->SelfCar);
    // The two pieces of work are the bubble and water steps of a wash order.
    EXPECT_EQ(list[0]->SelfCar->AllOpeList.size(), 2u);
    EXPECT_EQ(list[2]->CarBuyNum, "5");
    // The sell order must find its car again after loading, and the number must agree with
    // CarBuyNum on the message.
    EXPECT_EQ(list[2]->SelfCar->BuyCarNum, 5);
}

// ---------------------------------------------------------------------------------------------------------
// Rewards and characters

TEST_F(Intake, RewardsFollowTheRowTheLevelAndTheKindOfGroup) {
    // Enough popularity to leave level 1. At level 1 the multiplied gold would equal the sheet's
    // amount and the first check below would prove nothing.
    JubKeys::SetCurrency(JubKeys::PopKey, 100000);
    const auto level = GameData::LevelGld();
    ASSERT_TRUE(level && level->Level > 1);
    const auto row = Data().DialogRewardDic.get("S_Old_Jatta");
    ASSERT_TRUE(row.contains("Gold"));

    auto story = ComDialogPopup::GetRandomReward("S_Old_Jatta");
    EXPECT_EQ(story.get("Gold"), row.get("Gold") * level->Level) << "gold times the level";
    EXPECT_EQ(story.get("Popularity"), row.get("Popularity")) << "a story keeps its popularity";

    auto withRow = Data().DialogRewardDic.find("R_Fix_wash");
    ASSERT_TRUE(withRow);
    EXPECT_EQ(ComDialogPopup::GetRandomReward("R_Fix_wash").get("Popularity"), level->DialogExp)
        << "repeating orders pay the level's dialog popularity";

    // A row with a gold amount of 5 that must not come through: for this group both rewards are
    // taken from the level record.
    OrderedDict<std::string, int> fiveGold;
    fiveGold.set("Gold", 5);
    Data().DialogRewardDic.set("R_Car_Discount", fiveGold);
    auto discount = ComDialogPopup::GetRandomReward("R_Car_Discount");
    EXPECT_EQ(discount.get("Gold"), level->PriceOffCash);
    EXPECT_EQ(discount.get("Popularity"), level->PriceOffExp);

    // With its row gone, the same group now takes the path of random rewards, which the loop below
    // tests.
    Data().DialogRewardDic.erase("R_Car_Discount");
    Data().DialogRewardDic.set("Empty_Row", {});
    EXPECT_EQ(ComDialogPopup::GetRandomReward("Empty_Row").get("Popularity"), level->DialogExp)
        << "an empty row is a row: no random rewards";
    // The outcome is random, so the loop checks bounds only: one or two kinds, each with an amount
    // from 1 to 99.
    for (int i = 0; i < 30; ++i) {
        auto random = ComDialogPopup::GetRandomReward("R_Car_Discount");
        EXPECT_TRUE(random.size() == 1 || random.size() == 2);
        for (const auto& [kind, amount] : random) {
            EXPECT_TRUE(kind == "Gold" || kind == "Popularity");
            EXPECT_TRUE(amount >= 1 && amount <= 99);
        }
    }
}

TEST_F(Intake, CharactersAreDrawnOncePerRefillSkippingThoseInUse) {
    std::set<std::string> pool;
    // Only characters of group 1 belong to the random pool.
    for (const auto& [id, c] : Data().CustomerDataDic)
        if (c->Group == 1) pool.insert(id);
    ASSERT_GT(pool.size(), 3u);
    std::set<std::string> drawn;
    // Exactly as many draws as there are characters. If the set of drawn names then equals the
    // pool, no name came twice, since a repeat would leave another one out.
    for (size_t i = 0; i < pool.size(); ++i) drawn.insert(ComDialogPopup::GetRandomName());
    EXPECT_EQ(drawn, pool) << "each once";
    // The last draw leaves the stored pool empty; a refill is left to the next draw.
    EXPECT_TRUE(ComDialogPopup::RandomRoleNames().empty());

    // A character an ordinary message holds is not drawn again from the refilled pool.
    auto m = Add("R_Fix_wash");
    ASSERT_TRUE(m);
    // character_x is the role name the dialog lines use; the message maps it to the character
    // drawn for it, the same one it stores as CustomerId.
    const std::string held = m->CustomerDic.get("character_x");
    EXPECT_EQ(m->CustomerId, held);
    for (int i = 0; i < 20; ++i) EXPECT_NE(ComDialogPopup::GetRandomName(), held);

    // Everyone in use: the fallback character, and the pool is not stored.
    ComDialogPopup::SetRandomRoleNames({held});
    // The pool holds only the character that the message above still uses, so the draw finds
    // nobody free. The next check shows that the stored pool is left as it was.
    EXPECT_EQ(ComDialogPopup::GetRandomName(), "character_008");
    EXPECT_EQ(ComDialogPopup::RandomRoleNames(), (std::vector<std::string>{held}));

    // An id from a broken sheet that is not UTF-8 is stored with the bad bytes replaced, never thrown.
    ComDialogPopup::SetRandomRoleNames({"character_\xFF"});
    // The bytes EF BF BD are U+FFFD in UTF-8, so the single bad byte FF comes back as one
    // replacement character.
    EXPECT_EQ(ComDialogPopup::RandomRoleNames(), (std::vector<std::string>{"character_\xEF\xBF\xBD"}));
}

TEST_F(Intake, RecordsResolveRolesOptionsAndAvatars) {
    auto m = Add("R_Fix_wash");
    ASSERT_TRUE(m);
    DialogLine line;
    line.Role = "character_x";
    // The role is a placeholder, so it goes through the message's own dictionary first and ends at
    // the character drawn for that message.
    auto speaker = line.GetRoleData(m->CustomerDic);
    ASSERT_TRUE(speaker);
    EXPECT_EQ(speaker->Id, m->CustomerId);
    line.Role = "character_001";
    // A real character id gives the record from the customer sheet, whoever the message has drawn.
    EXPECT_EQ(line.GetRoleData(m->CustomerDic)->Name, Data().CustomerDataDic.get("character_001")->Name);
    line.Id = "L1";
    EXPECT_EQ(line.GetDialogKey(), "txt_dialog_L1");
    DialogSelect option;
    option.DialogId = "L1";
    option.Order = 1;
    // Dialog id, underscore and order: "L1" and 1 give "L1_1".
    EXPECT_EQ(option.Id(), "L1_1");
    EXPECT_EQ(speaker->GetAvatar(), "role/" + speaker->Id);
    EXPECT_EQ(m->CurCustomer(), speaker);
    // Set by hand because a wash order draws its car type; the stage lookup below then has a known
    // answer.
    m->CarType = "1001000";
    ASSERT_TRUE(m->GetCurGLD());
    EXPECT_EQ(m->GetCurGLD()->CarTypeID, "1001000");
}

// ---------------------------------------------------------------------------------------------------------
// Arrival with the phone closed

TEST_F(Intake, ArrivalWithThePhoneClosedFlagsAndBuzzesForOneSecond) {
    auto& haptics = engine::Haptics::Get();
    haptics.Clear();
    // Cleared first, like the haptics calls, so that what is checked below can only come from this
    // message.
    GameManager::AddNewMessage = false;
    ASSERT_TRUE(Add("R_Fix_wash"));
    EXPECT_TRUE(ComDialogPopup::HaveNewMessage());
    EXPECT_TRUE(GameManager::AddNewMessage);
    ASSERT_EQ(haptics.calls().size(), 1u);
    EXPECT_EQ(haptics.calls()[0].kind, engine::HapticKind::AndroidVibration);
    EXPECT_EQ(haptics.calls()[0].milliseconds, 1000);
    EXPECT_EQ(haptics.calls()[0].amplitude, 255);
    // Id of the pending call that ends the buzz; -1 means that none is waiting.
    const int firstStop = ComDialogPopup::NewMessageShakeId;
    EXPECT_NE(firstStop, -1);

    h_.Advance(0.5);
    ASSERT_TRUE(Add("R_Fix_wash"));
    EXPECT_NE(ComDialogPopup::NewMessageShakeId, firstStop) << "the second message restarts the stop";
    // The first message came at 0 s and its stop was due at 1.0 s; the second came at 0.5 s and
    // moved the stop to 1.5 s. This advance reaches 1.2 s, where only a stop that had not been
    // cancelled would have fired.
    h_.Advance(0.7);
    EXPECT_NE(ComDialogPopup::NewMessageShakeId, -1) << "the first stop was cancelled";
    h_.Advance(0.5);
    // At 1.7 s the second stop has run and reset the id.
    EXPECT_EQ(ComDialogPopup::NewMessageShakeId, -1);

    ComDialogPopup::CleanMessages();
    EXPECT_FALSE(ComDialogPopup::HaveNewMessage());
    EXPECT_TRUE(Data().MessageItemList.empty());
    // Cleaning also puts the next refresh in the future; only a lower bound is checked, so the
    // exact delay is left open.
    EXPECT_GT((ComDialogPopup::RefreshTime() - engine::Clock::Now()).TotalSeconds(), 250);
}

TEST_F(Intake, RemovingByGroupSavesOnlyWhenSomethingWent) {
    ASSERT_TRUE(Add("R_Fix_wash"));
    ASSERT_TRUE(Add("S_Old_Jatta"));
    ASSERT_TRUE(Add("R_Fix_wash"));
    // An empty group name must match nothing; if it removed messages, the story below would be
    // gone.
    ComDialogPopup::RmMessage("");
    ComDialogPopup::RmMessage("R_Fix_wash");
    // Both wash orders go, although the story stands between them, so removal must not stop at the
    // first match or skip an entry as the list shrinks.
    ASSERT_EQ(Data().MessageItemList.size(), 1u);
    EXPECT_EQ(Data().MessageItemList[0]->DialogGroup, "S_Old_Jatta");
}

}  // namespace
