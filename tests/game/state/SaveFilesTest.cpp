// The two save files across restarts of the app.

#include <gtest/gtest.h>

#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "game/state/GameData.h"
#include "tests/game/state/StateTestSupport.h"

namespace {

using state_test::StateApp;

constexpr const char* kCarFile = "carrecf.rec";
constexpr const char* kMessageFile = "mesrecf.rec";
// Compared as a whole string, so a new member or another member order in the record changes this
// text as well.
constexpr const char* kEmptyCarRecord =
    R"({"ShouldSave":false,"AllCarDic":{},"MarketCarDic":{},"AllSellCarDic":{}})";

std::string ReadFile(const std::string& path) {
    // Reads through the storage layer, not a plain stream, and turns a missing file into a marker
    // that differs from an empty text.
    return engine::Files::ReadText(path).value_or("<missing>");
}

// Gives a car with values that differ from the defaults, such as star 3 and price 7000, so a lost
// member shows up after a restart.
std::shared_ptr<CarData> OwnedCar(int number) {
    auto car = std::make_shared<CarData>();
    car->Type = "1001000";
    car->BuyCarNum = number;
    car->Init(true);
    car->CarStar = std::make_shared<CarStar>();
    car->CarStar->Star = 3;
    car->BuyPrice = 7000;
    return car;
}

TEST(SaveFilesTest, FirstStartWritesEmptyFiles) {
    StateApp app;
    GameData& data = app.Start();
    // The start itself puts both files on disk, before anything has been bought or received.
    EXPECT_EQ(ReadFile(app.DataFile(kCarFile)), kEmptyCarRecord);
    EXPECT_EQ(ReadFile(app.DataFile(kMessageFile)), "[]");
    ASSERT_TRUE(data.SaveData);
    EXPECT_TRUE(data.MessageItemList.empty());
    EXPECT_EQ(GameData::SessionNum.Get(), 1);
    EXPECT_TRUE(engine::Prefs::HasKey(GameData::InstallTimeTimeKey));
}

TEST(SaveFilesTest, RecordsSurviveARestartAsSeparateObjects) {
    StateApp app;
    GameData& data = app.Start();
    auto car = OwnedCar(1);
    data.BuyCar(car);
    // A null entry stands for a sell port without a car; the key has to survive as well as the
    // missing value.
    data.SaveData->AllSellCarDic.set("0", nullptr);
    data.SaveData->AllSellCarDic.set("1", OwnedCar(2));
    // A map inside a map: the outer key "1" is created by the subscript and the car sits under "0"
    // in it.
    data.SaveData->MarketCarDic["1"].set("0", OwnedCar(3));
    auto message = std::make_shared<MessageItem>();
    message->Index = 4;
    message->Type = PhoneMessageType::Refit;
    message->DialogGroup = "S_Test";
    message->CustomerDic.set("character_x", "character_008");
    // The message and the owned cars share one object here, which the file format cannot express.
    message->SelfCar = car;
    message->RewardDic.set("Gold", 500);
    data.MessageItemList.push_back(message);
    MessageItem::SetCurMessageIndex(4);
    data.SaveMessages();
    data.SaveCarRecord();
    // Kept for the last check, which writes the loaded record again and expects exactly this text.
    const std::string carText = ReadFile(app.DataFile(kCarFile));

    GameData& after = app.Restart();
    ASSERT_EQ(after.SaveData->AllCarDic.size(), 1u);
    const auto back = after.SaveData->AllCarDic.get("1");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->AllOpeList.size(), car->AllOpeList.size());
    // Compares a nested list by value, since equal list sizes alone would not show lost positions.
    EXPECT_EQ(back->AllOpeList[2]->PosList, car->AllOpeList[2]->PosList);
    EXPECT_EQ(back->CarStar->Star, 3);
    EXPECT_EQ(back->ColorIndex, car->ColorIndex);
    EXPECT_EQ(back->CurPartDic.keys(), car->CurPartDic.keys());
    // The marker for a height that was not set must come back as that same marker, not as an
    // ordinary number.
    EXPECT_EQ(back->BodyHeight, CarData::UnsetSuspension);
    // A sell port without a car stays empty.
    ASSERT_TRUE(after.SaveData->AllSellCarDic.contains("0"));
    EXPECT_FALSE(after.SaveData->AllSellCarDic.get("0"));
    EXPECT_EQ(after.SaveData->AllSellCarDic.get("1")->BuyCarNum, 2);
    EXPECT_EQ(after.SaveData->MarketCarDic.find("1")->get("0")->BuyCarNum, 3);

    ASSERT_EQ(after.MessageItemList.size(), 1u);
    const auto& m = *after.MessageItemList[0];
    EXPECT_EQ(m.Type, PhoneMessageType::Refit);
    EXPECT_EQ(m.CustomerDic.get("character_x"), "character_008");
    EXPECT_EQ(m.RewardDic.get("Gold"), 500);
    EXPECT_TRUE(m.IsNew);
    EXPECT_EQ(m.CurGroup()->Id, "S_Test");
    // Shared in memory, separate once read back: the message's car is a copy.
    ASSERT_TRUE(m.SelfCar);
    // Changing the message's copy must leave the car in the owned map alone. After a restart, code
    // that changes one of them has to change the other as well.
    m.SelfCar->IsRefit = true;
    EXPECT_FALSE(back->IsRefit);
    // The part in both part maps comes back as two objects too.
    EXPECT_NE(back->CurPartDic.get("3"), back->DefaultPartDic.get("3"));

    // Writing again gives the same text.
    after.SaveCarRecord();
    EXPECT_EQ(ReadFile(app.DataFile(kCarFile)), carText);
}

TEST(SaveFilesTest, TextsAreEscapedAndStaticsTravel) {
    StateApp app;
    GameData& data = app.Start();
    data.BuyCar(OwnedCar(1));
    const std::string text = ReadFile(app.DataFile(kCarFile));
    EXPECT_NE(text.find(R"("BrokenName":"\u6C34\u6CE1\u8F66")"), std::string::npos);
    // Holds for the whole file, texts included, as long as no saved text has a space in it.
    EXPECT_EQ(text.find(' '), std::string::npos) << "no white space";
    // StaticColor belongs to the class, yet it is written with the car and comes first; other
    // checks search for a car by this beginning.
    EXPECT_NE(text.find(R"({"StaticColor":0,"IsAlerts":true,)"), std::string::npos);
    EXPECT_NE(text.find(R"("carAttrition":null,"AllOpeList":[{"Type":10,"Index":1,)"), std::string::npos);

    // Reading a file sets the class-wide values it carries; the last message wins.
    engine::Files::WriteAtomic(app.DataFile(kMessageFile),
                               R"([{"CurMessageIndex":7,"Index":1},{"CurMessageIndex":9,"Index":2}])");
    engine::Files::WriteAtomic(app.DataFile(kCarFile),
                               R"({"AllCarDic":{"5":{"StaticColor":3,"Type":"1001000"}}})");
    app.Restart();
    // The entries are read in order, so 7 is set first and 9 then replaces it.
    EXPECT_EQ(MessageItem::CurMessageIndex(), 9);
    // The value arrived with car 5 but now holds for the whole class, not for that car alone.
    EXPECT_EQ(CarData::StaticColor, 3);
    CarAttrition wear;
    wear.attrition = 50;
    // The first 50 characters reach just into the second member, which also fixes DesKey as the
    // first one. The key ends in the attrition value set above.
    EXPECT_EQ(engine::json::ToText(wear).substr(0, 50),
              R"({"DesKey":"txt_des_CarAttrition_attrition_50","att)");
}

TEST(SaveFilesTest, MissingMembersKeepDefaultsAndUnknownOnesAreSkipped) {
    StateApp app;
    app.Start();
    engine::Files::WriteAtomic(
        app.DataFile(kCarFile),
        R"({"ShouldSave":false,"AllCarDic":{"1":{"Type":"1004000","BuyCarNum":1,"NewerMember":{"a":[1,2]},)"
        R"("AllOpeList":[{"Type":20,"Unknown":true}],"CarCertificate":"x"}},"ExtraRoot":5})");
    engine::Files::WriteAtomic(app.DataFile(kMessageFile), R"([{"Index":3,"Mood":"happy"}])");
    // The restart reads the hand-written files, which hold fewer members than a saved record and
    // some that no type has.
    GameData& data = app.Restart();
    const auto car = data.SaveData->AllCarDic.get("1");
    ASSERT_TRUE(car);
    EXPECT_EQ(car->Type, "1004000");
    EXPECT_TRUE(car->PreviewPartDic.empty());
    // A member that is absent keeps the value from construction, here the marker for not set, not
    // zero.
    EXPECT_EQ(car->WheelEulr, CarData::UnsetSuspension);
    EXPECT_EQ(car->BrokenName, "水泡车");
    EXPECT_TRUE(car->IsAlerts);
    ASSERT_EQ(car->AllOpeList.size(), 1u);
    // The number 20 in the file is read as the enum value; the unknown member beside it does not
    // cost the entry.
    EXPECT_EQ(car->AllOpeList[0]->Type, OpeType::Rust);
    // Index is absent from the entry and keeps its default of 1.
    EXPECT_EQ(car->AllOpeList[0]->Index, 1);
    EXPECT_TRUE(data.SaveData->AllSellCarDic.empty());
    ASSERT_EQ(data.MessageItemList.size(), 1u);
    EXPECT_EQ(data.MessageItemList[0]->BgIndex, 1);
    // Absent and unknown members are no damage, so neither file may be set aside.
    EXPECT_FALSE(app.harness().log().Contains(".bad"));
}

TEST(SaveFilesTest, DamagedFilesAreSetAsideAndTheGameStarts) {
    struct Case {
        const char* name;
        const char* carText;
        const char* messageText;
    };
    // Three kinds of damage: JSON that stops midway, valid JSON of the wrong shape, and a file
    // without content, which counts as damaged and not as a first start.
    const Case cases[] = {
        {"truncated", R"({"ShouldSave":false,"AllCarDic":{"1":{"Type":"10)", R"([{"Index":1},)"},
        {"wrong root type", "[1,2,3]", R"({"Index":1})"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        StateApp app;
        app.Start();
        engine::Files::WriteAtomic(app.DataFile(kCarFile), c.carText);
        engine::Files::WriteAtomic(app.DataFile(kMessageFile), c.messageText);
        GameData& data = app.Restart();
        // The lines below dereference SaveData, so a null here has to end the test.
        ASSERT_TRUE(data.SaveData) << c.name;
        EXPECT_TRUE(data.SaveData->AllCarDic.empty()) << c.name;
        EXPECT_TRUE(data.MessageItemList.empty()) << c.name;
        // The copy must hold the bytes as they were, even when there are none.
        EXPECT_EQ(ReadFile(app.DataFile(std::string(kCarFile) + ".bad")), c.carText) << c.name;
        EXPECT_EQ(ReadFile(app.DataFile(std::string(kMessageFile) + ".bad")), c.messageText) << c.name;
        // A fresh file takes the place of the damaged one during the same start, so the next start
        // finds a good record.
        EXPECT_EQ(ReadFile(app.DataFile(kCarFile)), kEmptyCarRecord) << c.name;
        EXPECT_EQ(ReadFile(app.DataFile(kMessageFile)), "[]") << c.name;
        EXPECT_TRUE(app.harness().log().Contains("carrecf.rec无法读取")) << c.name;
    }
}

TEST(SaveFilesTest, NullEntriesOfADamagedRecordAreDropped) {
    StateApp app;
    app.Start();
    engine::Files::WriteAtomic(
        app.DataFile(kCarFile),
        R"({"AllCarDic":{"1":null,"2":{"AllOpeList":[null,{"Type":10}]}},"AllSellCarDic":{"0":null}})");
    // The null and the number 7 are not messages and are dropped; the third entry stays, with its
    // null car removed from the list.
    engine::Files::WriteAtomic(app.DataFile(kMessageFile), R"([null,7,{"Index":2,"TempCars":[null]}])");
    GameData& data = app.Restart();
    // An owned car cannot be null, so key "1" goes while car "2" stays without the null in its own
    // list.
    EXPECT_EQ(data.SaveData->AllCarDic.keys(), (std::vector<std::string>{"2"}));
    EXPECT_EQ(data.SaveData->AllCarDic.get("2")->AllOpeList.size(), 1u);
    // In this map null has a meaning, an empty sell port, so the entry is kept.
    EXPECT_TRUE(data.SaveData->AllSellCarDic.contains("0"));
    ASSERT_EQ(data.MessageItemList.size(), 1u);
    EXPECT_TRUE(data.MessageItemList[0]->TempCars.empty());
}

TEST(SaveFilesTest, BuyCar) {
    StateApp app;
    GameData& data = app.Start();
    // A null car is reported in the log and leaves the record unchanged.
    data.BuyCar(nullptr);
    EXPECT_TRUE(app.harness().log().Contains("传入的车数据不能为空！注意检查!"));
    EXPECT_TRUE(data.SaveData->AllCarDic.empty());

    auto first = OwnedCar(1);
    data.BuyCar(first);
    // The same object under the same number is already owned, so the second call adds no entry.
    data.BuyCar(first);
    EXPECT_EQ(data.SaveData->AllCarDic.size(), 1u);
    // A second car under a number already taken is not allowed to push the first out.
    auto second = OwnedCar(1);
    data.BuyCar(second);
    EXPECT_EQ(data.SaveData->AllCarDic.size(), 2u);
    EXPECT_EQ(data.SaveData->AllCarDic.get("1"), first);
    // Number 1 belongs to the first car, so the second is given 2 and its own BuyCarNum is changed
    // to match the key.
    EXPECT_EQ(second->BuyCarNum, 2);
    EXPECT_EQ(data.SaveData->AllCarDic.get("2"), second);
    // No save was asked for here: BuyCar writes the record itself.
    EXPECT_NE(ReadFile(app.DataFile(kCarFile)).find(R"("2":{"StaticColor")"), std::string::npos);
}

}  // namespace

TEST(SaveFilesTest, WhatANewRecordLeavesUnsetIsWrittenAsNull) {
    // Uses a record fresh from its constructor, so the text shows which members count as unset and
    // which have a real default.
    const std::string message = engine::json::ToText(MessageItem{});
    EXPECT_NE(message.find(R"("IsNew":true,"Type":0,"DialogGroup":null,"CustomerId":null,"CustomerDic":null,)"
                           R"("CarType":null,"CarBuyNum":null,"SelfCar":null,"BgIndex":1,"TempCars":[],"RewardDic":{},)"
                           R"("PaidRedPacks":[]})"),
              std::string::npos)
        << message;
    const std::string car = engine::json::ToText(CarData{});
    EXPECT_NE(car.find(R"("Type":null,)"), std::string::npos) << car;
    // RentSlot is written as an empty text where BuyTimeStamp is null, so empty texts are not
    // turned into null across the board.
    EXPECT_NE(car.find(R"("BuyTimeStamp":null,"RentState":0,"RentEvent":0,"RentSlot":"",)"), std::string::npos) << car;

    // Files written before (empty texts and maps) and null both read as unset.
    for (const char* text : {R"({"DialogGroup":"","CustomerDic":{},"CarType":"x"})",
                             R"({"DialogGroup":null,"CustomerDic":null,"CarType":"x"})"}) {
        MessageItem read;
        // An old value makes the check count: a reader that skipped null would leave "stale" in
        // place.
        read.DialogGroup = "stale";
        ASSERT_TRUE(engine::json::FromText(text, read)) << text;
        EXPECT_EQ(read.DialogGroup, "") << text;
        EXPECT_TRUE(read.CustomerDic.empty()) << text;
        // Comes after the null members in the text, so it also shows that reading went on past
        // them.
        EXPECT_EQ(read.CarType, "x") << text;
    }
}
