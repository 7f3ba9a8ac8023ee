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

// The check itself: a line the code wrote in Chinese is caught, a sheet's text is not.
TEST(EnglishScreenTest, TheCheckCatchesCodeTextsAndAllowsSheetTexts) {
    const std::string sheets = "1001000,老款家轿,\"你好，老板\"\n";
    const auto found = ChineseNotFromSheets("  \"车库已满！\"\nstage 1 (1-1 老款家轿)\nchat: 你好，老板 Ardena\n", sheets);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.begin()->first, "车库已满！");
}

}  // namespace
