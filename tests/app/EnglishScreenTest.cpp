// On an English phone the screen carries no Chinese the code wrote: the whole tutorial and the trading loop
// are played as a player plays them, and every Chinese run on any screen must come from a sheet (car
// names, stage names and chat lines are the sheets' own texts).

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "tests/app/GameScriptSupport.h"

namespace {

using brevalto::app::testing::GameScript;
using brevalto::app::testing::Outcome;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every sheet the game loads, as one text.
std::string SheetTexts() {
    namespace fs = std::filesystem;
    std::string all;
    const fs::path dir = fs::path(BREVALTO_TESTS_DIR).parent_path() / "resources" / "_GLD";
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.is_regular_file()) all += ReadFile(entry.path()) + "\n";
    return all;
}

// CJK ideographs and the full-width punctuation that goes with them.
bool IsCjk(uint32_t c) {
    return (c >= 0x3000 && c <= 0x303F) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// The code point at `at` of UTF-8 text, and its length in bytes.
uint32_t CodePoint(const std::string& s, size_t at, size_t& length) {
    const auto b = static_cast<unsigned char>(s[at]);
    length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    if (at + length > s.size()) length = 1;
    if (length == 1) return b;
    uint32_t c = b & (0xFF >> (length + 1));
    for (size_t i = 1; i < length; ++i) c = (c << 6) | (static_cast<unsigned char>(s[at + i]) & 0x3F);
    return c;
}

// Every run of Chinese on the screens that no sheet holds, with a line it was seen on.
std::map<std::string, std::string> ChineseNotFromSheets(const std::string& out, const std::string& sheets) {
    std::map<std::string, std::string> found;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        std::string run;
        auto flush = [&] {
            if (!run.empty() && sheets.find(run) == std::string::npos) found.emplace(run, line);
            run.clear();
        };
        for (size_t i = 0; i < line.size();) {
            size_t length = 1;
            const uint32_t c = CodePoint(line, i, length);
            if (IsCjk(c)) {
                run += line.substr(i, length);
            } else {
                flush();
            }
            i += length;
        }
        flush();
    }
    return found;
}

TEST(EnglishScreenTest, TheTutorialAndTheTradingLoopShowNoChineseButTheSheets) {
    const std::string sheets = SheetTexts();
    ASSERT_NE(sheets.find("老款家轿"), std::string::npos) << "the sheets were not read";
    const std::filesystem::path scripts = std::filesystem::path(BREVALTO_TESTS_DIR) / "scripts";
    for (const char* name : {"english-tutorial.play", "trading-loop.play"}) {
        const std::string script = ReadFile(scripts / name);
        ASSERT_FALSE(script.empty()) << name;
        const Outcome r = GameScript(script);
        EXPECT_EQ(r.status, 0) << name << ": " << r.out.substr(r.out.size() > 3000 ? r.out.size() - 3000 : 0);
        // Sheet texts really reach the screen, so the allowance is used and the check is not vacuous.
        EXPECT_NE(r.out.find("texts:"), std::string::npos) << name;
        for (const auto& [run, line] : ChineseNotFromSheets(r.out, sheets))
            ADD_FAILURE() << name << ": \"" << run << "\" on screen, from no sheet, in: " << line;
    }
}

// The popups an English player meets after the tutorial, each opened as a player (or the harness's
// developer aids) would open it; each row ends on an English line of its popup, so a row that no longer
// reaches its popup fails instead of passing on an empty screen.
struct PopupCase {
    const char* name;
    const char* script;
};

constexpr const char* kAfterTutorial = "#! --platform android --language en\nwait 3\ndev step 99999\n";
constexpr const char* kToLot = "tap StartBtn\nwait 5\ntap CloseBtn\nwait 1\n";
constexpr const char* kToRefit = "dev car 1008000 tutorial\ntap StartBtn\nwait 5\ntap CloseBtn\nwait 1\ndev refit\nwait 6\n";

const PopupCase kPopups[] = {
    {"DailyReward", "tap StartBtn\nwait 5\nexpect popup GameDailyReWardPopup\nexpect text Daily login\ntap GetBtn\nwait 3\n"},
    {"Store", "@lot tap BtnMainStoreGem\nwait 1\nexpect text Free gems\ntap BtnTabGold\nwait 1\ntap BtnTabGift\nwait 1\n"
              "expect text Gift packs\n"},
    {"CollectionBook", "@lot tap PictorialBtn\nwait 1\nexpect popup GamePictorialPopup\nexpect text Locked\n"},
    {"OfflineReward", "@lot away 2400\nwait 1\nexpect popup GameOfflinePopup\nexpect text While you were away\n"},
    {"AdLimit", "@lot dev open _Popup/GameRVFullTipPopup\nwait 1\nexpect text You can watch at most 50 ads a day\n"},
    {"PlayTimeLimit", "@lot dev playtime-limit\nwait 1\nexpect text Today's play time is used up! Please quit the game.\n"},
    {"RaceBooking", "@lot dev open _Popup/GameRefitRacePopup\nwait 1\nexpect text Book the race\ntap RefitRaceBtn\n"
                    "expect text Race booked\nexpect text Booked\n"},
    // Level 11 at once: the level-up popup first, then the login calendar; level 3 shows before level 2 is bought.
    {"LevelUpAndMarketLevelOutOfOrder", "dev popularity 20000\ntap StartBtn\nwait 5\nexpect popup GameCurLevelUpgradePopup\n"
                                        "tap CloseBtn\nwait 1\ntap CloseBtn\nwait 1\ndev open _Popup/GameCurLevelPopup\nwait 1\n"
                                        "tap CurLevel_3/UnLockBtn\nexpect text Unlock the previous level first\n"},
    {"GoldShortage", "@refit tap GameRefitUiItem_1\nwait 1\ntap BtnBuyYes\nwait 2\nexpect popup GameCurrencyNotEnoughPopup\n"
                     "expect text Looks like you are 1,800 short.\n"},
    {"LotteryAndGemShortage", "@refit tap BtnStore\nwait 1\nexpect text Premium parts box\ntap LotteryBtn\n"
                              "expect text Not enough gems!\n"},
    // A refit order accepted in the phone: the refit screen names the part type the customer wants.
    {"RefitOrderWish", "@lot dev message R_Modify_car\ntap MessageBtn\nwait 1\ntap 5\nwait 14\n"
                       "tap 5\nwait 20\nexpect scene Repair\n"
                       "expect text The customer wants [\n"},
    // A quiz answered wrong: the result popup over the chat, then the chat ends.
    {"ChatQuiz", "@lot dev message S_xiatian_01\ntap MessageBtn\nwait 1\ntap 2\nwait 14\nexpect text chat with 夏天\n"
                 "tap ConDialogSelectItem_2/ScaleRoot/NormalBtn\nwait 4\nexpect text Wrong answer!\nexpect text Try again\n"
                 "tap CloseBtn\nwait 3\nexpect text Chat ended\n"},
    {"AllCars", "@lot dev owncar 1001000 4\ndev open _Popup/GameAllCarsPopup\nwait 1\nexpect text Cars to repair\n"},
    {"BuyerOrderTerms", "@lot dev owncar 1001000 5\ndev open _Popup/GameCarSellSystemPopup\nwait 1\n"
                        "expect text wants A grade C car\ntap Order_1/SelectBtn\nwait 1\nexpect text Grade D (not met)\n"},
};

std::string PopupScript(const PopupCase& c) {
    std::string body = c.script;
    std::string start;
    if (body.starts_with("@lot ")) start = kToLot, body = body.substr(5);
    if (body.starts_with("@refit ")) start = kToRefit, body = body.substr(7);
    return kAfterTutorial + start + body;
}

class EnglishPopups : public ::testing::TestWithParam<PopupCase> {};

TEST_P(EnglishPopups, ShowNoChineseButTheSheets) {
    static const std::string sheets = SheetTexts();
    const Outcome r = GameScript(PopupScript(GetParam()));
    EXPECT_EQ(r.status, 0) << r.out.substr(r.out.size() > 3000 ? r.out.size() - 3000 : 0);
    for (const auto& [run, line] : ChineseNotFromSheets(r.out, sheets))
        ADD_FAILURE() << "\"" << run << "\" on screen, from no sheet, in: " << line;
}

INSTANTIATE_TEST_SUITE_P(Table, EnglishPopups, ::testing::ValuesIn(kPopups),
                         [](const ::testing::TestParamInfo<PopupCase>& info) { return std::string(info.param.name); });

// The check itself: a line the code wrote in Chinese is caught, a sheet's text is not.
TEST(EnglishScreenTest, TheCheckCatchesCodeTextsAndAllowsSheetTexts) {
    const std::string sheets = "1001000,老款家轿,\"你好，老板\"\n";
    const auto found = ChineseNotFromSheets("  \"车库已满！\"\nstage 1 (1-1 老款家轿)\nchat: 你好，老板 Ardena\n", sheets);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.begin()->first, "车库已满！");
}

}  // namespace
