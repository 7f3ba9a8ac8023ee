// The global settings asset, the "appInfo" platform sections and the distribution channel drawn once.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "engine/core/Resources.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Harness.h"
#include "game/frame/ExtensionMethods.h"
#include "game/frame/GlobalSettingData.h"

using JubFramework::GlobalSettingData;

namespace {

// An "appInfo" text served under its own resource name, so each test reads only what it wrote.
std::string ServeAppInfo(const std::string& name, const std::string& text) {
    // The function keeps its own copies of both texts and builds a new asset for each load, so it
    // can outlive the caller's strings. The name is handed back so that the call can stand inside
    // another.
    engine::Resources::Register(name, [name, text]() -> std::shared_ptr<engine::Asset> {
        auto asset = std::make_shared<engine::TextAsset>();
        asset->name = name;
        asset->text = text;
        return asset;
    });
    return name;
}

// AppInfoTxt has to be set before InitForRunning, which reads the named text. No platform is
// chosen here, and the tests show that such settings resolve to GooglePlay.
GlobalSettingData SettingsOver(const std::string& appInfoName) {
    GlobalSettingData settings;
    settings.AppInfoTxt = appInfoName;
    settings.InitForRunning();
    return settings;
}

}  // namespace

TEST(SettingsTest, ShippedSettingsAreAReleaseBuildWithACompletePlatform) {
    engine::testing::Harness app;
    // These are the settings the game ships with, so this test fails when the asset or its appInfo
    // text loses something needed.
    GlobalSettingData* settings = GlobalSettingData::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->isDebugMode);
    EXPECT_FALSE(settings->EnableGUIDebug);
    EXPECT_FALSE(settings->IsEmptyPackage);
    ASSERT_NE(settings->CurPlatform(), nullptr);
    EXPECT_EQ(ExtensionMethods::GetVersionPlatform(settings->CurPlatform()->curPlatform), "GooglePlay");
    for (const char* key : {"chanelIds", "Umeng", "Kestra"})
        EXPECT_NE(settings->HasDataByKey(key), nullptr) << key;

    // The channel is drawn at random, so the checks below must hold for whichever one comes out.
    const std::string channel = settings->CurChanelId();
    // An entry without a channel id reads as empty in the search below, so an empty channel could
    // match it by accident.
    EXPECT_FALSE(channel.empty());
    bool served = false;
    for (const auto& entry : *settings->HasDataByKey("Kestra"))
        served = served || (entry.value("chanelId", "") == channel && !entry.value("rv", "").empty());
    EXPECT_TRUE(served) << "no rewarded-video id for channel " << channel;
    // This is the whole appInfo text, while HasDataByKey looks only inside the section of the
    // current platform.
    const auto* info = settings->AppInfoData();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->at("PreLoadPrefabs").is_array());
    EXPECT_FALSE(info->at("appInfo").value("gameAppId", "").empty());
}

TEST(SettingsTest, ChannelIsDrawnOnceAndKeptAcrossRestarts) {
    engine::testing::Harness app;
    // One rate is given as text and the other as a number; both forms are accepted.
    const auto name = ServeAppInfo(
        "appInfo_channels", R"({"GooglePlay":{"chanelIds":[{"id":"A","rate":"30"},{"id":"B","rate":70}]}})");
    auto settings = SettingsOver(name);
    const std::string first = settings.CurChanelId();
    // The draw is random, so either id is right. The rest of the test compares with the one that
    // came out.
    ASSERT_TRUE(first == "A" || first == "B") << first;
    EXPECT_EQ(engine::Prefs::GetString("GameCurChanelId"), first);
    EXPECT_EQ(engine::Prefs::GetString("LastSelectPlatform"), "GooglePlay");
    EXPECT_TRUE(app.log().Contains("随机到了 Chanel Id 为[" + first + "]"));

    app.Restart();
    // The new text offers only C. Getting the first id again therefore shows that it came from the
    // store and not from a new draw.
    ServeAppInfo(name, R"({"GooglePlay":{"chanelIds":[{"id":"C","rate":100}]}})");
    auto again = SettingsOver(name);
    EXPECT_EQ(again.CurChanelId(), first);
    EXPECT_TRUE(app.log().Contains("Chanel Id 已经存在 为[" + first + "]"));
}

// The first id whose running sum reaches the draw is chosen. With rates 30 and 70 the sums are 30
// and 100, so 30 still gives A and 31 gives B. A rate of 0 in first place wins only at a draw of
// 0. When the sums end at 40, a draw of 41 finds nothing.
TEST(SettingsTest, DrawWalksTheRunningSumOfRates) {
    const std::vector<std::pair<std::string, int>> split{{"A", 30}, {"B", 70}};
    const std::vector<std::pair<std::string, int>> zeroFirst{{"A", 0}, {"B", 100}};
    const std::vector<std::pair<std::string, int>> short40{{"A", 20}, {"B", 20}};
    struct Case {
        const std::vector<std::pair<std::string, int>>* rates;
        int draw;
        std::optional<std::string> id;
    };
    const Case cases[] = {
        {&split, 0, "A"},     {&split, 30, "A"},    {&split, 31, "B"},   {&split, 100, "B"},
        {&zeroFirst, 0, "A"}, {&zeroFirst, 1, "B"}, {&short40, 40, "B"}, {&short40, 41, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(GlobalSettingData::ChanelByDraw(*c.rates, c.draw), c.id) << c.draw;
}

TEST(SettingsTest, RatesThatAreNotWholeIntsReadZeroAndSumsCannotOverflow) {
    struct Case {
        const char* json;
        int rate;
    };
    // A whole number counts whether it is a number or text, and a negative one is kept. A
    // fraction, even 30.0, a boolean, null or a value outside the int range reads as 0: 2147483647
    // is the last that fits, and -2147483649 is one too low.
    const Case cases[] = {
        {"30", 30},          {R"("30")", 30},        {"-5", -5},          {"30.5", 0},
        {R"("30.5")", 0},    {"30.0", 0},            {"1e300", 0},        {"-1e300", 0},
        {"3000000000", 0},   {R"("3000000000")", 0}, {"2147483647", 2147483647},
        {"-2147483649", 0},  {"18446744073709551615", 0}, {"true", 0}, {"null", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GlobalSettingData::RateOf(*engine::json::ParseJson(c.json)), c.rate) << c.json;

    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // The sum already reaches 100 at A, so the large rates after it make no difference.
    const std::vector<std::pair<std::string, int>> highs{{"A", kMax}, {"B", kMax}, {"C", 100}};
    // The true sums are -2147483648, -4294967296, -2147483649 and -2. None reaches 100, so nothing
    // may be drawn; this needs a sum wider than int.
    const std::vector<std::pair<std::string, int>> lows{{"A", kMin}, {"B", kMin}, {"C", kMax}, {"D", kMax}};
    EXPECT_EQ(GlobalSettingData::ChanelByDraw(highs, 100), "A");
    // Wrapped around, the sum would turn positive at B.
    EXPECT_EQ(GlobalSettingData::ChanelByDraw(lows, 100), std::nullopt);
}

TEST(SettingsTest, RatesBelowAHundredCanLeaveTheChannelUndrawn) {
    engine::testing::Harness app;
    const auto name =
        ServeAppInfo("appInfo_short", R"({"GooglePlay":{"chanelIds":[{"id":"A","rate":"0"}]}})");
    auto settings = SettingsOver(name);
    int undrawn = 0;
    for (int i = 0; i < 20; ++i) undrawn += settings.CurChanelId().empty() ? 1 : 0;
    // Only a draw of 0 picks A; every other draw returns "" and stores nothing.
    EXPECT_GE(undrawn, 15);
    // A draw that hits A is stored, so the key can be expected to be absent only when all twenty
    // calls came back empty.
    if (undrawn == 20) {
        EXPECT_FALSE(engine::Prefs::HasKey("GameCurChanelId"));
    }
}

TEST(SettingsTest, BrokenOrIncompleteAppInfoLogsAndGivesEmptyValues) {
    engine::testing::Harness app;
    struct Case {
        const char* name;
        const char* json;
        const char* chanel;
        const char* log;
    };
    // Each row gets one stage further: text that does not parse, no section for the platform, a
    // section without channel ids, and ids that are not an array. The first two give the same
    // placeholder and differ only in the log.
    const Case cases[] = {
        {"appInfo_notjson", "{\"GooglePlay\": [", "None_EmptyPlatform", "不是有效的JSON对象"},
        {"appInfo_otherplatform", R"({"iOS":{"chanelIds":[]}})", "None_EmptyPlatform",
         "未发现平台[GooglePlay]的配置，请检查appinfo文件！"},
        {"appInfo_nochanels", R"({"GooglePlay":{}})", "None_EmptyChanelKey",
         "未发现平台[GooglePlay]的ChanelId配置，请检查appinfo文件！"},
        {"appInfo_notarray", R"({"GooglePlay":{"chanelIds":{"id":"A"}}})", "None_EmptyChanelArray",
         "平台[GooglePlay]的ChanelId配置不是数组，请检查appinfo文件！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each row, so a message from the row before cannot satisfy the check.
        app.log().Clear();
        auto settings = SettingsOver(ServeAppInfo(c.name, c.json));
        EXPECT_EQ(settings.CurChanelId(), c.chanel);
        EXPECT_TRUE(app.log().Contains(c.log));
        EXPECT_EQ(settings.HasDataByKey("Umeng"), nullptr);
        // The placeholder is returned but not stored; otherwise it would be taken for a drawn
        // channel at the next start.
        EXPECT_FALSE(engine::Prefs::HasKey("GameCurChanelId"));
    }

    app.log().Clear();
    // Here the platform section exists and only the Umeng key is absent, which is logged as a
    // feature that is not turned on.
    auto missingKeys = SettingsOver(ServeAppInfo("appInfo_nosdk", R"({"GooglePlay":{"chanelIds":[]}})"));
    EXPECT_EQ(missingKeys.HasDataByKey("Umeng"), nullptr);
    EXPECT_TRUE(app.log().Contains("当前平台[GooglePlay]未配置 Umeng 的key，功能未开启"));
    // Nothing is registered under this name, so there is no text to read and the platform data
    // stays null.
    auto missingFile = SettingsOver("appInfo_absent");
    EXPECT_EQ(missingFile.CurPlatformData(), nullptr);
}

TEST(SettingsTest, RepeatedChannelIdKeepsTheFirst) {
    engine::testing::Harness app;
    auto settings = SettingsOver(ServeAppInfo(
        "appInfo_repeat", R"({"GooglePlay":{"chanelIds":[{"id":"A","rate":"100"},{"id":"A","rate":"0"}]}})"));
    // The first entry's rate of 100 covers every draw, so A is certain. If the second entry
    // replaced it, the rate would be 0 and only a draw of 0 would pick A.
    EXPECT_EQ(settings.CurChanelId(), "A");
    EXPECT_TRUE(app.log().Contains("Chanel Id 出现重复，检查appinfo文件"));
}

TEST(SettingsTest, EditorDrawsAgainWhenThePlatformChanges) {
    engine::RuntimeOptions editor;
    editor.device.platform = engine::Platform::Editor;
    engine::testing::Harness app(editor);
    // Both values have to be stored before SettingsOver runs, because the stored platform is
    // compared during initialisation. A change from iOS to GooglePlay drops the old channel, so a
    // new one is drawn.
    engine::Prefs::SetString("GameCurChanelId", "old");
    engine::Prefs::SetString("LastSelectPlatform", "iOS");
    auto settings = SettingsOver(
        ServeAppInfo("appInfo_editor", R"({"GooglePlay":{"chanelIds":[{"id":"N","rate":100}]}})"));
    EXPECT_EQ(engine::Prefs::GetString("LastSelectPlatform"), "GooglePlay");
    // With a single rate of 100 the draw has only one outcome, so the test can name it.
    EXPECT_EQ(settings.CurChanelId(), "N");
}

TEST(SettingsTest, SettingsTextFillsTheAssetOnlyWhenItIsJson) {
    engine::testing::Harness app;
    GlobalSettingData settings;
    // Text that does not parse gives false and a log entry, and the same object can still be
    // filled by the next call.
    EXPECT_FALSE(settings.ReadJson("not json"));
    EXPECT_TRUE(app.log().Contains("GlobalSettingData -> ReadJson"));
    EXPECT_TRUE(settings.ReadJson(
        R"({"isDebugMode":true,"allPlatformItems":[{"curPlatform":"EmptyPack","isSelected":true}]})"));
    EXPECT_TRUE(settings.isDebugMode);
    // The entry marked isSelected becomes the current platform, and its text "EmptyPack" is turned
    // into the enum value.
    ASSERT_NE(settings.CurPlatform(), nullptr);
    EXPECT_EQ(ExtensionMethods::GetVersionPlatform(settings.CurPlatform()->curPlatform), "Empty");
    EXPECT_EQ(ExtensionMethods::GetName(MultiPlatformType::EmptyPack), "白包");
}
