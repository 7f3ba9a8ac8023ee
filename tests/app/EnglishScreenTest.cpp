// On an English phone the screen carries no Chinese the code wrote: the whole tutorial and the trading loop
// are played as a player plays them, and every Chinese run on any screen must come from a sheet (car
// names, stage names and chat lines are the sheets' own texts).

#include <gtest/gtest.h>

#include <algorithm>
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
// developer aids) would open it. A row's commands are separated by "; "; each row ends on an English line
// of its popup, so a row that no longer reaches its popup fails instead of passing on an empty screen.
enum class From { Menu, Lot, Refit };

struct PopupCase {
    const char* name;
    From from;
    const char* commands;
};

const PopupCase kPopups[] = {
    {"DailyReward", From::Menu,
     "tap StartBtn; wait 5; expect popup GameDailyReWardPopup; expect text Daily login; tap GetBtn; wait 3"},
    {"Store", From::Lot,
     "tap BtnMainStoreGem; wait 1; expect text Free gems; tap BtnTabGift; wait 1; expect text Gift packs"},
    {"CollectionBook", From::Lot,
     "tap PictorialBtn; wait 1; expect popup GamePictorialPopup; expect text Locked"},
    {"OfflineReward", From::Lot,
     "away 2400; wait 1; expect popup GameOfflinePopup; expect text While you were away"},
    {"AdLimit", From::Lot,
     "dev open _Popup/GameRVFullTipPopup; wait 1; expect text You can watch at most 50 ads a day"},
    {"PlayTimeLimit", From::Lot,
     "dev playtime-limit; wait 1; expect text Today's play time is used up! Please quit the game."},
    {"RaceBooking", From::Lot,
     "dev open _Popup/GameRefitRacePopup; wait 1; expect text Book the race; tap RefitRaceBtn; "
     "expect text Race booked; expect text Booked"},
    // Level 11 at once: the level-up popup, then the login calendar; level 3 shows before level 2 is bought.
    {"LevelUpAndMarketLevelOutOfOrder", From::Menu,
     "dev popularity 20000; tap StartBtn; wait 5; expect popup GameCurLevelUpgradePopup; "
     "tap CloseBtn; wait 1; tap CloseBtn; wait 1; dev open _Popup/GameCurLevelPopup; wait 1; "
     "tap CurLevel_3/UnLockBtn; "
     "expect text Unlock the previous level first"},
    {"GoldShortage", From::Refit,
     "tap GameRefitUiItem_1; wait 1; tap BtnBuyYes; wait 2; expect popup GameCurrencyNotEnoughPopup; "
     "expect text Looks like you are 1,800 short."},
    {"LotteryAndGemShortage", From::Refit,
     "tap BtnStore; wait 1; expect text Premium parts box; tap LotteryBtn; expect text Not enough gems!"},
    // A refit order accepted in the phone: the refit screen names the part type the customer wants.
    {"RefitOrderWish", From::Lot,
     "dev message R_Modify_car; tap MessageBtn; wait 1; tap 5; wait 14; tap 5; wait 20; expect scene Repair; "
     "expect text The customer wants ["},
    // A quiz answered wrong: the result popup over the chat, then the chat ends.
    {"ChatQuiz", From::Lot,
     "dev message S_xiatian_01; tap MessageBtn; wait 1; tap 2; wait 14; expect text chat with 夏天; "
     "tap ConDialogSelectItem_2/ScaleRoot/NormalBtn; wait 4; expect text Wrong answer!; "
     "expect text Try again; tap CloseBtn; wait 3; expect text Chat ended"},
    {"AllCars", From::Lot,
     "dev owncar 1001000 4; dev open _Popup/GameAllCarsPopup; wait 1; expect text Cars to repair"},
    {"BuyerOrderTerms", From::Lot,
     "dev owncar 1001000 5; dev open _Popup/GameCarSellSystemPopup; wait 1; expect text wants A grade C car; "
     "tap Order_1/SelectBtn; wait 1; expect text Grade D (not met)"},
};

std::string PopupScript(const PopupCase& c) {
    std::string script = "#! --platform android --language en\nwait 3\ndev step 99999\n";
    if (c.from == From::Refit) script += "dev car 1008000 tutorial\n";
    if (c.from != From::Menu) script += "tap StartBtn\nwait 5\ntap CloseBtn\nwait 1\n";
    if (c.from == From::Refit) script += "dev refit\nwait 6\n";
    const std::string commands = c.commands;
    for (size_t at = 0; at <= commands.size();) {
        const size_t end = std::min(commands.find("; ", at), commands.size());
        script += commands.substr(at, end - at) + "\n";
        at = end + 2;
    }
    return script;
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
                         [](const ::testing::TestParamInfo<PopupCase>& info) {
                             return std::string(info.param.name);
                         });

// The check itself: a line the code wrote in Chinese is caught, a sheet's text is not.
TEST(EnglishScreenTest, TheCheckCatchesCodeTextsAndAllowsSheetTexts) {
    const std::string sheets = "1001000,老款家轿,\"你好，老板\"\n";
    const auto found = ChineseNotFromSheets("  \"车库已满！\"\nstage 1 (1-1 老款家轿)\nchat: 你好，老板 Ardena\n", sheets);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.begin()->first, "车库已满！");
}

}  // namespace
