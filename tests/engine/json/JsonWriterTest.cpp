/*
 * Compares the JSON writer's output with exact expected text and checks that ParseJson reads it
 * back. Whole trees go through WriteJson, while AppendJsonString, AppendJsonFloat and
 * AppendJsonDouble are called directly on a string that may already hold text. The tests share no
 * state. Where warnings are counted, a LogCapture is set up before the write so that it sees them.
 */
#include "engine/json/JsonWriter.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "engine/core/Log.h"

namespace engine::json {
namespace {

TEST(JsonWriterTest, StringEscapesFollowTheSaveFileRules) {
    struct Case {
        std::string in;
        const char* out;
    };
    const Case cases[] = {
        {"\xE6\xB0\xB4\xE6\xB3\xA1\xE8\xBD\xA6", R"("\u6C34\u6CE1\u8F66")"},
        {"plain ASCII ~ {}[]:,/", R"("plain ASCII ~ {}[]:,/")"},
        {"say \"hi\" \\ done", R"("say \"hi\" \\ done")"},
        {"\b\t\n\f\r", R"("\b\t\n\f\r")"},
        {std::string("\x00\x01\x1F\x7F", 4), R"("\u0000\u0001\u001F\u007F")"},
        {"\xC3\xA9", R"("\u00E9")"},                // two-byte UTF-8
        {"\xF0\x9F\x98\x80", R"("\uD83D\uDE00")"},  // emoji: surrogate pair
        {"\xEF\xBF\xBF", R"("\uFFFF")"},
        {"", R"("")"},
    };
    for (const auto& c : cases) EXPECT_EQ(WriteJson(Json(c.in)), c.out) << c.out;
}

// Escapes land right wherever they fall against the eight-byte steps of the plain-text fast path, and
// the text is appended after what the buffer held.
TEST(JsonWriterTest, EscapesAtEveryPositionOfALongerString) {
    struct Piece {
        std::string raw;
        const char* escaped;
    };
    const Piece pieces[] = {{"\"", R"(\")"},       {"\\", R"(\\)"},          {"\x7F", R"(\u007F)"},
                            {"\x1F", R"(\u001F)"}, {"\n", R"(\n)"},          {"\xE6\xB0\xB4", R"(\u6C34)"},
                            {"\xFF", R"(\uFFFD)"}, {"\xE6\xB0", R"(\uFFFD)"}};
    for (const auto& piece : pieces) {
        // Running from 0 to 17 puts the piece at each offset of the first two eight-byte steps and
        // at the start of the third.
        for (size_t before = 0; before < 18; ++before) {
            const std::string text = std::string(before, 'a') + piece.raw + std::string(9, 'b');
            std::string out = "[";
            AppendJsonString(out, text);
            EXPECT_EQ(out, "[\"" + std::string(before, 'a') + piece.escaped + std::string(9, 'b') + "\"")
                << piece.escaped << " after " << before;
        }
    }
}

// The one-step float text is the two-step one (float's shortest text as a double, then that double's
// shortest text), which reads back as the same float through a double.
TEST(JsonWriterTest, FloatTextIsTheShortestThatReadsBackThroughADouble) {
    // The edges include the smallest subnormal (1e-45f), the largest finite float (3.4028235e38f)
    // and 2^24, above which floats can no longer hold every integer.
    std::vector<float> floats = {7.038531e-26f, -7.038531e-26f, 0.1f, -0.0f, 1e-45f,
                                 3.4028235e38f, 16777216.0f,    5.0f, 1e20f};
    // The fixed seed gives the same bit patterns on each run, so a failure can be repeated. Random
    // patterns include NaN and infinity, which are skipped below because they have no number text.
    std::mt19937 rng(3);
    for (int i = 0; i < 100000; ++i)
        floats.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(rng())));
    for (float f : floats) {
        if (!std::isfinite(f)) continue;
        std::string direct, twoStep;
        AppendJsonFloat(direct, f);
        AppendJsonDouble(twoStep, FloatAsJsonNumber(f));
        ASSERT_EQ(direct, twoStep);
        double back = 0;
        std::from_chars(direct.data(), direct.data() + direct.size(), back);
        // Bits are compared because -0.0f == 0.0f would hide a lost sign.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(static_cast<float>(back)), std::bit_cast<std::uint32_t>(f))
            << direct;
    }
    // The three calls append with no separator. NaN turns into null, and 5 keeps its ".0" so that
    // it still reads as a float.
    std::string text;
    AppendJsonFloat(text, 7.038531e-26f);
    AppendJsonFloat(text, std::numeric_limits<float>::quiet_NaN());
    AppendJsonFloat(text, 5.0f);
    EXPECT_EQ(text, "7.038530691851209e-26null5.0");
}

TEST(JsonWriterTest, InvalidUtf8BecomesReplacementWithOneWarning) {
    // C0 AF gives two replacements, one for each byte, but the encoded surrogate and the value
    // past U+10FFFF give one for the whole sequence.
    const char* cases[][2] = {
        {"a\xFF"
         "b",
         R"("a\uFFFDb")"},
        {"\xC0\xAF", R"("\uFFFD\uFFFD")"},  // overlong
        {"\xED\xA0\x80", R"("\uFFFD")"},    // encoded surrogate
        {"\xE6\xB0", R"("\uFFFD")"},        // cut short at the end
        {"\xE6\xB0"
         "A",
         R"("\uFFFDA")"},                     // cut short before ASCII
        {"\xF4\x90\x80\x80", R"("\uFFFD")"},  // past U+10FFFF
    };
    for (const auto& c : cases) {
        LogCapture log;
        // The bad string is written twice in one call, yet one log line is expected: the warning
        // is per write, not per string.
        EXPECT_EQ(WriteJson(Json::array({c[0], c[0]})), std::string("[") + c[1] + "," + c[1] + "]");
        EXPECT_EQ(log.Lines().size(), 1u);
    }
}

TEST(JsonWriterTest, NoWhiteSpaceAndMembersInInsertionOrder) {
    Json j = Json::object();
    j["ShouldSave"] = false;
    j["AllCarDic"] = Json::object();
    j["MarketCarDic"] = Json::object();
    // A braced list of pairs that start with a string becomes an object; the list on the next line
    // becomes an array.
    j["AllSellCarDic"] = {{"0", nullptr}, {"1", nullptr}};
    j["zList"] = {1, -2, true, "x", Json::array()};
    j["a"] = nullptr;
    EXPECT_EQ(WriteJson(j),
              R"({"ShouldSave":false,"AllCarDic":{},"MarketCarDic":{},"AllSellCarDic":{"0":null,"1":null},)"
              R"("zList":[1,-2,true,"x",[]],"a":null})");
    EXPECT_EQ(WriteJson(Json::array()), "[]");
}

TEST(JsonWriterTest, NumbersAreShortestAndFloatsStayFloats) {
    struct Case {
        Json in;
        const char* out;
    };
    // Whole doubles get ".0" unless they are in exponent form, and exponents have at least two
    // digits, as in 1.5e-07. FloatAsJsonNumber matters for 0.1f: plain widening would give
    // 0.10000000149011612.
    const Case cases[] = {
        {Json(0), "0"},
        {Json(-9999), "-9999"},
        {Json(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        {Json(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
        {Json(1.0), "1.0"},
        {Json(-0.0), "-0.0"},
        {Json(0.1), "0.1"},
        {Json(1e20), "1e+20"},
        {Json(1.5e-7), "1.5e-07"},
        {Json(FloatAsJsonNumber(0.1f)), "0.1"},
        {Json(FloatAsJsonNumber(3.4028235e38f)), "3.4028235e+38"},
        {Json(std::nan("")), "null"},
        {Json(std::numeric_limits<double>::infinity()), "null"},
    };
    for (const auto& c : cases) EXPECT_EQ(WriteJson(c.in), c.out) << c.out;
}

TEST(JsonWriterTest, WrittenTextParsesBackToTheSameValue) {
    Json j = Json::parse(R"({"k":[1,2.5,-0.0,"\u6c34\ud83d\ude00\"\\",{"n":null,"b":false}],"e":{}})");
    auto back = ParseJson(WriteJson(j));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, j);
    // -0.0 == 0.0 holds, so the comparison above can't notice a lost sign.
    EXPECT_TRUE(std::signbit((*back)["k"][2].get<double>()));
    EXPECT_TRUE((*back)["k"][2].is_number_float());

    // Every float survives text and back exactly, including the tricky edges.
    for (float f : {0.1f, 1.0f / 3.0f, 16777216.0f, 1e-45f, 1.17549435e-38f, 3.4028235e38f, 123.456f}) {
        auto parsed = ParseJson(WriteJson(Json(FloatAsJsonNumber(f))));
        ASSERT_TRUE(parsed);
        EXPECT_EQ(static_cast<float>(parsed->get<double>()), f);
    }
}

TEST(JsonWriterTest, ParseFailuresGiveNothing) {
    // Parsing must use up the whole text, so the stray x after a complete object fails, as do a
    // raw invalid byte and an unpaired surrogate escape.
    const char* bad[] = {"",        "{",        R"({"a":1)",   R"({"a":1}x)", "[1,]",
                         "{'a':1}", "\"\xFF\"", R"("\ud800")", "nul"};
    for (const char* text : bad) EXPECT_EQ(ParseJson(text), std::nullopt) << text;
    EXPECT_EQ(ParseJson(" [1] "), Json::array({1}));
}

}  // namespace
}  // namespace engine::json
