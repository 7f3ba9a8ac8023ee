/*
 * Checks how C++ records are written to JSON and filled from it through the Members
 * specializations, whose tuples tie each key to a field, a static or a pair of accessors. ToText
 * writes text directly and ToJson builds a tree; FromText and FromJson fill an object that already
 * exists, so keys absent from the input leave its values alone. Car::StaticColor and
 * gMessageCounter are shared by the whole process. Tests that depend on them set them first, and
 * StaticColor has to return to 0 because the text expected for a new car contains it.
 */
#include "engine/json/Record.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>

#include "engine/core/Log.h"

namespace {

// Shapes of the game's save records, cut down to one member of each kind.
enum class OpeType { Wash = 10, Rust = 15 };

// Type is written as its number, so Rust comes out as 15. Index defaults to 1 rather than 0, which
// lets the tests tell a kept default from a zeroed field.
struct Ope {
    OpeType Type = OpeType::Wash;
    int Index = 1;
    std::vector<int> PosList;
};

// DesKey is computed from attrition and has no storage of its own, so it can be written but not
// set.
struct Wear {
    int attrition = 0;
    std::string SellCarPriceRange;
    std::string DesKey() const { return "txt_des_" + std::to_string(attrition); }
};

// The two std::optional members are written as null when empty. StaticColor belongs to the class,
// so reading any one car changes it for all of them.
struct Car {
    static inline int StaticColor = 0;
    bool IsAlerts = true;
    std::string BrokenName = "\xE6\xB0\xB4\xE6\xB3\xA1\xE8\xBD\xA6";
    std::optional<std::string> Type;
    std::int64_t Stamp = 0;
    double Ratio = 0.5;
    float Speed = 0.0f;
    std::optional<Wear> carAttrition;
    std::vector<Ope> AllOpeList;
    int BodyHeight = -9999;
    std::map<std::string, int> AllScoreDic;
};

// The maps differ on purpose in order and ownership: ordered_map keeps insertion order, std::map
// sorts by key, and a unique_ptr entry may be null while its key stays. The unique_ptr also makes
// Root movable but not copyable.
struct Root {
    bool ShouldSave = false;
    nlohmann::ordered_map<std::string, Car> AllCarDic;
    std::map<std::string, std::map<std::string, Car>> MarketCarDic;
    std::map<std::string, std::unique_ptr<Car>> AllSellCarDic;
};

// A value reached only through accessors.
class Gauge {
public:
    int Get() const { return raw_; }
    void Set(int v) { raw_ = v; }

private:
    // Private, so the Members list can reach it only through Get and Set.
    int raw_ = 0;
};

// A class-wide counter kept outside the record, as the message counter is kept in the store.
int gMessageCounter = 0;

// ByNumber has integer keys, which JSON can only hold as strings: 10 is written as "10" and has to
// be parsed back.
struct Message {
    int Index = 0;
    bool IsNew = true;
    std::shared_ptr<Car> SelfCar;
    std::vector<Car> TempCars;
    std::map<int, int> ByNumber;
};

}  // namespace

// The order of the tuple is the order of the keys in the text. These specializations must be
// declared before the first read or write of their type in this file.
template <>
struct engine::json::Members<Ope> {
    static constexpr auto list = std::make_tuple(Member("Type", &Ope::Type), Member("Index", &Ope::Index),
                                                 Member("PosList", &Ope::PosList));
};
template <>
struct engine::json::Members<Wear> {
    // DesKey has a getter and no setter, so it is written first but skipped on reading.
    static constexpr auto list =
        std::make_tuple(Property("DesKey", &Wear::DesKey), Member("attrition", &Wear::attrition),
                        Member("SellCarPriceRange", &Wear::SellCarPriceRange));
};
template <>
struct engine::json::Members<Gauge> {
    // Both entries act on the same raw_. Percent is ten times the value, and its setter divides as
    // integers, so 70 stores 7 and 75 would too. Gauge is named explicitly because a lambda,
    // unlike a member pointer, does not carry the class type.
    static constexpr auto list = std::make_tuple(
        Property("Value", &Gauge::Get, &Gauge::Set),
        Property<Gauge>(
            "Percent", [](const Gauge& g) { return g.Get() * 10; }, [](Gauge& g, int v) { g.Set(v / 10); }));
};
template <>
struct engine::json::Members<Car> {
    // StaticColor comes first, and a test below relies on that when it replaces one character at a
    // fixed offset in the text.
    static constexpr auto list = std::make_tuple(
        Static("StaticColor", &Car::StaticColor), Member("IsAlerts", &Car::IsAlerts),
        Member("BrokenName", &Car::BrokenName), Member("Type", &Car::Type), Member("Stamp", &Car::Stamp),
        Member("Ratio", &Car::Ratio), Member("Speed", &Car::Speed),
        Member("carAttrition", &Car::carAttrition), Member("AllOpeList", &Car::AllOpeList),
        Member("BodyHeight", &Car::BodyHeight), Member("AllScoreDic", &Car::AllScoreDic));
};
template <>
struct engine::json::Members<Root> {
    static constexpr auto list = std::make_tuple(
        Member("ShouldSave", &Root::ShouldSave), Member("AllCarDic", &Root::AllCarDic),
        Member("MarketCarDic", &Root::MarketCarDic), Member("AllSellCarDic", &Root::AllSellCarDic));
};
template <>
struct engine::json::Members<Message> {
    // The counter is not a member of Message, so it is reached through two lambdas. It is still
    // written with each message and set by each one that is read.
    static constexpr auto list = std::make_tuple(
        Static(
            "CurMessageIndex", [] { return gMessageCounter; }, [](int v) { gMessageCounter = v; }),
        Member("Index", &Message::Index), Member("IsNew", &Message::IsNew),
        Member("SelfCar", &Message::SelfCar), Member("TempCars", &Message::TempCars),
        Member("ByNumber", &Message::ByNumber));
};

namespace engine::json {
namespace {

constexpr const char* kNewCar =
    R"({"StaticColor":0,"IsAlerts":true,"BrokenName":"\u6C34\u6CE1\u8F66","Type":null,"Stamp":0,"Ratio":0.5,)"
    R"("Speed":0.0,"carAttrition":null,"AllOpeList":[],"BodyHeight":-9999,"AllScoreDic":{}})";

// Builds a fresh tree on each call, so a test can compare against a second call after changing its
// own copy.
Root SampleRoot() {
    Root root;
    Car& car = root.AllCarDic["12"];
    car.Type = "1001000";
    car.Stamp = 1700000000123;
    car.Speed = 0.1f;
    car.carAttrition = Wear{3, "5000"};
    // The second element is a default Ope, written as Type 10, Index 1 and an empty list.
    car.AllOpeList = {{OpeType::Rust, 3, {0, 2}}, {}};
    car.AllScoreDic = {{"TopspeedScore", 4}, {"AccelerationScore", 2}};
    root.AllCarDic["2"].IsAlerts = false;  // insertion order, not sorted: "12" stays first
    root.MarketCarDic["1"]["0"].BodyHeight = 500;
    // Indexing alone creates both keys with null pointers. The next line fills "1", so "0" stays
    // as the null case.
    for (const char* port : {"0", "1"}) root.AllSellCarDic[port];
    root.AllSellCarDic["1"] = std::make_unique<Car>();
    return root;
}

TEST(RecordTest, FirstStartRootIsWrittenExactly) {
    EXPECT_EQ(ToText(Root{}), R"({"ShouldSave":false,"AllCarDic":{},"MarketCarDic":{},"AllSellCarDic":{}})");
    EXPECT_EQ(ToText(std::vector<Message>{}), "[]");
    EXPECT_EQ(ToText(Car{}), kNewCar);
}

TEST(RecordTest, MembersAreWrittenInDeclaredOrderWithStaticsAndReadOnlyProperties) {
    Car::StaticColor = 4;
    const std::string car = ToText(SampleRoot().AllCarDic["12"]);
    Root ports;
    // "1" goes in before "0" to show that the std::map still writes "0" first.
    ports.AllSellCarDic["1"] = std::make_unique<Car>();
    ports.AllSellCarDic["0"];
    ports.AllCarDic["12"];
    ports.AllCarDic["2"];
    const std::string root = ToText(ports);
    // Put back as soon as both texts exist, because the other tests expect 0.
    Car::StaticColor = 0;

    EXPECT_EQ(car,
              R"({"StaticColor":4,"IsAlerts":true,"BrokenName":"\u6C34\u6CE1\u8F66","Type":"1001000",)"
              R"("Stamp":1700000000123,"Ratio":0.5,"Speed":0.1,)"
              R"("carAttrition":{"DesKey":"txt_des_3","attrition":3,"SellCarPriceRange":"5000"},)"
              R"("AllOpeList":[{"Type":15,"Index":3,"PosList":[0,2]},{"Type":10,"Index":1,"PosList":[]}],)"
              R"("BodyHeight":-9999,"AllScoreDic":{"AccelerationScore":2,"TopspeedScore":4}})");
    // Dictionaries come out in their own order: insertion for AllCarDic, sorted for the std::map.
    const std::string newCar = std::string(kNewCar).replace(15, 1, "4");
    EXPECT_EQ(root, R"({"ShouldSave":false,"AllCarDic":{"12":)" + newCar + R"(,"2":)" + newCar +
                        R"(},"MarketCarDic":{},"AllSellCarDic":{"0":null,"1":)" + newCar + "}}");
}

TEST(RecordTest, TreeAndDirectTextAgree) {
    // The sample covers null and filled pointers, nested maps and floats. The messages add a null
    // and a filled shared_ptr and integer keys, so both writers must treat all of these alike.
    const Root root = SampleRoot();
    EXPECT_EQ(WriteJson(ToJson(root)), ToText(root));
    std::vector<Message> messages(2);
    messages[0].SelfCar = std::make_shared<Car>();
    messages[1].ByNumber = {{10, 1}, {-2, 3}};
    EXPECT_EQ(WriteJson(ToJson(messages)), ToText(messages));
}

TEST(RecordTest, RoundTripKeepsEveryValueAndNulls) {
    Root back;
    LogCapture log;
    ASSERT_TRUE(FromText(ToText(SampleRoot()), back));
    EXPECT_TRUE(log.Lines().empty());
    ASSERT_EQ(back.AllCarDic.size(), 2u);
    EXPECT_EQ(back.AllCarDic.begin()->first, "12");
    const Car& car = back.AllCarDic["12"];
    EXPECT_EQ(car.Type, "1001000");
    EXPECT_EQ(car.Stamp, 1700000000123);
    EXPECT_EQ(car.Speed, 0.1f);
    ASSERT_TRUE(car.carAttrition);
    EXPECT_EQ(car.carAttrition->attrition, 3);
    EXPECT_EQ(car.carAttrition->SellCarPriceRange, "5000");
    ASSERT_EQ(car.AllOpeList.size(), 2u);
    EXPECT_EQ(car.AllOpeList[0].Type, OpeType::Rust);
    EXPECT_EQ(car.AllOpeList[0].PosList, (std::vector<int>{0, 2}));
    EXPECT_EQ(car.AllScoreDic.at("TopspeedScore"), 4);
    EXPECT_EQ(back.MarketCarDic["1"]["0"].BodyHeight, 500);
    // The size is checked before indexing, because operator[] would insert a missing "0" as null
    // and hide its loss.
    ASSERT_EQ(back.AllSellCarDic.size(), 2u);
    EXPECT_EQ(back.AllSellCarDic["0"], nullptr);
    ASSERT_NE(back.AllSellCarDic["1"], nullptr);
    EXPECT_EQ(back.AllSellCarDic["1"]->BrokenName, "\xE6\xB0\xB4\xE6\xB3\xA1\xE8\xBD\xA6");
    EXPECT_FALSE(back.AllCarDic["2"].Type.has_value());
    // Comparing the full text also covers the members and the key order not checked one by one
    // above.
    EXPECT_EQ(ToText(back), ToText(SampleRoot()));
}

TEST(RecordTest, UnknownMembersSkippedMissingMembersKeepDefaults) {
    Car car;
    LogCapture log;
    ASSERT_TRUE(
        FromText(R"({"Future":{"deep":[1,{"x":2}]},"BodyHeight":120,"Extra":null,"IsAlerts":false})", car));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(car.BodyHeight, 120);
    EXPECT_FALSE(car.IsAlerts);
    EXPECT_EQ(car.BrokenName, "\xE6\xB0\xB4\xE6\xB3\xA1\xE8\xBD\xA6");
    EXPECT_EQ(car.Ratio, 0.5);

    // A nested record missing members gets its own constructor's defaults.
    Root root;
    ASSERT_TRUE(FromText(R"({"AllCarDic":{"7":{"AllOpeList":[{"Type":15}]}}})", root));
    EXPECT_EQ(root.AllCarDic["7"].AllOpeList.at(0).Index, 1);
    EXPECT_EQ(root.AllCarDic["7"].BodyHeight, -9999);
}

TEST(RecordTest, NullStaysNullAndNullForAPlainMemberKeepsItsDefault) {
    Car car;
    car.Type = "x";
    car.carAttrition = Wear{};
    LogCapture log;
    // Null empties an optional, so Type loses its "x", but a plain member such as BrokenName keeps
    // what it had. Neither counts as a type mismatch, so nothing is logged.
    ASSERT_TRUE(FromText(R"({"Type":null,"carAttrition":null,"BrokenName":null,"AllOpeList":null})", car));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(car.Type);
    EXPECT_FALSE(car.carAttrition);
    EXPECT_EQ(car.BrokenName, "\xE6\xB0\xB4\xE6\xB3\xA1\xE8\xBD\xA6");
    EXPECT_TRUE(car.AllOpeList.empty());
}

TEST(RecordTest, WrongTypesKeepDefaultsWithOneWarningPerRead) {
    // Ten values are refused: the seven members from IsAlerts to carAttrition, the Index "two",
    // the list element 7 and the score A. 1e300 is a valid double but too large for a float, and
    // 2.5 is not rounded to fit an int. The read as a whole still succeeds.
    const char* text =
        R"({"IsAlerts":1,"BrokenName":5,"Stamp":"12","Ratio":"x","Speed":1e300,"BodyHeight":2.5,)"
        R"("carAttrition":[],"AllOpeList":[{"Index":"two"},7,{"Index":4}],"AllScoreDic":{"A":true,"B":3}})";
    Car car;
    LogCapture log;
    ASSERT_TRUE(FromText(text, car));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("10 values")) << log.Lines()[0].text;
    EXPECT_TRUE(log.Contains("IsAlerts (expected boolean, found number)")) << log.Lines()[0].text;
    EXPECT_TRUE(car.IsAlerts);
    EXPECT_EQ(car.Stamp, 0);
    EXPECT_EQ(car.Ratio, 0.5);
    EXPECT_EQ(car.Speed, 0.0f);
    EXPECT_EQ(car.BodyHeight, -9999);
    EXPECT_FALSE(car.carAttrition);
    // Bad elements keep their place as defaults, so indices stay meaningful.
    ASSERT_EQ(car.AllOpeList.size(), 3u);
    EXPECT_EQ(car.AllOpeList[0].Index, 1);
    EXPECT_EQ(car.AllOpeList[1].Index, 1);
    EXPECT_EQ(car.AllOpeList[2].Index, 4);
    // A bad value keeps its key and gets the default, here 0.
    EXPECT_EQ(car.AllScoreDic.at("A"), 0);
    EXPECT_EQ(car.AllScoreDic.at("B"), 3);
}

TEST(RecordTest, IntegerRangesAreChecked) {
    struct Case {
        const char* text;
        int expected;
    };
    // The two limits of int are accepted, and the next value past each is refused, not wrapped.
    // The last number does not even fit a signed 64-bit integer. The minimum is written as a
    // subtraction because the literal 2147483648 is already too large for an int.
    const Case cases[] = {{R"({"BodyHeight":2147483647})", 2147483647},
                          {R"({"BodyHeight":-2147483648})", -2147483647 - 1},
                          {R"({"BodyHeight":2147483648})", -9999},
                          {R"({"BodyHeight":-2147483649})", -9999},
                          {R"({"BodyHeight":18446744073709551615})", -9999}};
    for (const auto& c : cases) {
        Car car;
        LogCapture log;
        // An out-of-range member does not fail the read; the member just keeps its default.
        ASSERT_TRUE(FromText(c.text, car));
        EXPECT_EQ(car.BodyHeight, c.expected) << c.text;
    }
}

TEST(RecordTest, StaticsAreSetByReadingAndTheLastOneWins) {
    gMessageCounter = 0;
    Car::StaticColor = 0;
    std::vector<Message> messages;
    const char* text =
        R"([{"CurMessageIndex":5,"Index":1,"SelfCar":{"StaticColor":3,"BodyHeight":1},"ByNumber":{"10":2}},)"
        R"({"CurMessageIndex":9,"Index":2,"IsNew":false,"TempCars":[{},{"Type":"z"}],"ByNumber":{"x":1,"-4":7}}])";
    LogCapture log;
    ASSERT_TRUE(FromText(text, messages));
    // The messages carry 5 and then 9, and each one sets the counter as it is read.
    EXPECT_EQ(gMessageCounter, 9);
    // Set by the car nested in the first message. The cars in TempCars have no StaticColor key, so
    // they leave it at 3.
    EXPECT_EQ(Car::StaticColor, 3);
    ASSERT_EQ(messages.size(), 2u);
    ASSERT_TRUE(messages[0].SelfCar);
    EXPECT_EQ(messages[0].SelfCar->BodyHeight, 1);
    EXPECT_FALSE(messages[1].SelfCar);
    EXPECT_TRUE(messages[0].IsNew);
    EXPECT_FALSE(messages[1].IsNew);
    EXPECT_EQ(messages[1].TempCars.at(1).Type, "z");
    EXPECT_EQ(messages[0].ByNumber.at(10), 2);
    // A key that can't be turned into an integer drops its entry, unlike a bad value, which leaves
    // the key with a default.
    EXPECT_EQ(messages[1].ByNumber, (std::map<int, int>{{-4, 7}}));
    EXPECT_EQ(log.Lines().size(), 1u) << "the key \"x\" is not a number";
    Car::StaticColor = 0;
}

TEST(RecordTest, PropertiesGoThroughTheirAccessorsAndReadOnlyOnesAreIgnored) {
    Wear wear;
    ASSERT_TRUE(FromText(R"({"DesKey":"txt_des_99","attrition":2})", wear));
    // The text given for DesKey is ignored, and the getter builds the new one from attrition 2.
    EXPECT_EQ(wear.DesKey(), "txt_des_2");

    Gauge gauge;
    gauge.Set(3);
    EXPECT_EQ(ToText(gauge), R"({"Value":3,"Percent":30})");
    ASSERT_TRUE(FromText(R"({"Value":5})", gauge));
    EXPECT_EQ(gauge.Get(), 5);
    // Value stores 5 first, then Percent stores 70 / 10 = 7.
    ASSERT_TRUE(FromText(R"({"Value":5,"Percent":70})", gauge));
    EXPECT_EQ(gauge.Get(), 7) << "members are set in file order";
    LogCapture log;
    // A value of the wrong type never reaches the setter, so the 7 stays.
    ASSERT_TRUE(FromText(R"({"Percent":"x"})", gauge));
    EXPECT_EQ(gauge.Get(), 7);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(RecordTest, LongTextsComeOutWhole) {
    // Builds the expected text by hand and leaves the matching numbers in its second argument. The
    // values start at -300000 and rise by 7, so sign and digit count both vary.
    const auto list = [](int n, std::vector<int>& numbers) {
        numbers.clear();
        std::string text = "[";
        for (int i = 0; i < n; ++i) {
            numbers.push_back(i * 7 - 300000);
            text += (i ? "," : "") + std::to_string(numbers.back());
        }
        return text + "]";
    };
    // The second, shorter text starts from the room the first one needed.
    std::vector<int> numbers;
    for (int n : {100000, 50000, 120000}) {
        const std::string expected = list(n, numbers);
        EXPECT_EQ(ToText(numbers), expected) << n;
    }

    // Each name grows from 5 bytes to 10 characters with its escape and quotes, so the output is
    // much longer than the input.
    std::vector<std::string> names(3000, "\xE6\xB0\xB4 x");
    std::string escaped = "[";
    for (size_t i = 0; i < names.size(); ++i) escaped += (i ? "," : "") + std::string(R"("\u6C34 x")");
    EXPECT_EQ(ToText(names), escaped + "]");
}

// Hand-edited or foreign files: white space anywhere, escaped keys, a key given twice.
TEST(RecordTest, ReadingTakesWhiteSpaceEscapedKeysAndRepeatedKeys) {
    const std::string compact = ToText(SampleRoot());
    Root spaced;
    ASSERT_TRUE(FromText(Json::parse(compact).dump(4), spaced));
    EXPECT_EQ(ToText(spaced), compact);

    Car car;
    LogCapture log;
    ASSERT_TRUE(
        FromText(R"({"Body\u0048eight":5,"Stamp":1,"Stamp":2,"AllScoreDic":{"A":1,"B":2,"A":3}})", car));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(car.BodyHeight, 5);
    EXPECT_EQ(car.Stamp, 2);
    EXPECT_EQ(car.AllScoreDic, (std::map<std::string, int>{{"A", 3}, {"B", 2}}));
}

TEST(RecordTest, DeepUnknownMembersAreSkipped) {
    // At 100000 levels, a reader that called itself for each bracket could run out of stack.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    Car car;
    ASSERT_TRUE(FromText(R"({"Future":)" + deep + R"(,"BodyHeight":3})", car));
    EXPECT_EQ(car.BodyHeight, 3);
    // Dropping one opening bracket leaves a closing one too many. The 4 stands before the damage,
    // yet the car must keep its 3.
    EXPECT_FALSE(FromText(R"({"BodyHeight":4,"Future":)" + deep.substr(1) + "}", car));
    EXPECT_EQ(car.BodyHeight, 3);
}

TEST(RecordTest, WarningNamesTheListElement) {
    Car car;
    LogCapture log;
    ASSERT_TRUE(FromText(R"({"AllOpeList":[{},{"Index":"x"}]})", car));
    // The path joins member names and the zero-based list index with dots.
    EXPECT_TRUE(log.Contains("AllOpeList.1.Index (expected integer, found string)"));
    EXPECT_EQ(car.AllOpeList.size(), 2u);
}

TEST(RecordTest, TreeFormReadsTheSame) {
    Root back;
    ASSERT_TRUE(FromJson(ToJson(SampleRoot()), back));
    EXPECT_EQ(ToText(back), ToText(SampleRoot()));
    std::vector<Message> messages(1);
    // An object can't fill a list, so the read fails and the existing element stays.
    EXPECT_FALSE(FromJson(Json::object(), messages));
    EXPECT_EQ(messages.size(), 1u);
}

TEST(RecordTest, BrokenTextChangesNoClassWideValue) {
    Car::StaticColor = 0;
    gMessageCounter = 0;
    Car car;
    // 1e400 is too large even for a double and makes the whole text invalid, whereas 1e300
    // elsewhere costs only its own member. StaticColor comes before it in the text and must still
    // not be applied.
    EXPECT_FALSE(FromText(R"({"StaticColor":5,"BodyHeight":1,"Speed":1e400})", car));
    std::vector<Message> messages;
    // The first message is complete and the text breaks off in the second, so even the finished
    // part must have no effect.
    EXPECT_FALSE(FromText(R"([{"CurMessageIndex":5,"Index":1},{"Index":)", messages));
    EXPECT_EQ(Car::StaticColor, 0);
    EXPECT_EQ(gMessageCounter, 0);
    EXPECT_EQ(car.BodyHeight, -9999);
    EXPECT_TRUE(messages.empty());
}

TEST(RecordTest, DamagedOrMistypedRootLeavesTheTargetUntouched) {
    struct Case {
        const char* text;
        bool logs;
    };
    // Text that isn't valid JSON fails silently, while valid JSON with the wrong kind of root,
    // such as [] or null, logs one line.
    const Case cases[] = {
        {R"({"ShouldSave":true,"AllCarDic":{"1":{)", false}, {"[]", true}, {"null", true}, {"", false}};
    for (const auto& c : cases) {
        Root root;
        // This entry shows that a failed read does not clear the target first.
        root.AllCarDic["keep"];
        LogCapture log;
        EXPECT_FALSE(FromText(c.text, root)) << c.text;
        EXPECT_FALSE(root.ShouldSave);
        EXPECT_EQ(root.AllCarDic.size(), 1u);
        EXPECT_EQ(log.Lines().size(), c.logs ? 1u : 0u) << c.text;
    }
    std::vector<Message> messages(1);
    EXPECT_FALSE(FromText("{}", messages));
    EXPECT_EQ(messages.size(), 1u);
}

}  // namespace
}  // namespace engine::json
