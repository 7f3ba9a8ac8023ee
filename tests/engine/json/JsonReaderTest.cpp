/*
 * Holds the streaming JSON reader to the behaviour of the tree parser, which serves as the
 * reference. The same text goes to both, and they must agree on whether it is valid, how a number
 * is classed and what a string decodes to. Fixed samples cover the grammar's edges, while cut and
 * randomly damaged text covers what nobody would list by hand. Two tests look at the reader alone:
 * one for very deep nesting, one for how its loops end on broken text.
 */
#include "engine/json/JsonReader.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/json/JsonWriter.h"

namespace engine::json {
namespace {

// The record reader must take and refuse exactly what the tree parser does, or a save file would load
// one way and fail the other.
TEST(JsonReaderTest, TakesExactlyWhatTheTreeParserTakes) {
    // Texts that contain a NUL byte are built with an explicit length, because a string made from
    // a plain literal would stop at the first NUL. Others hold malformed UTF-8, such as overlong
    // forms, encoded surrogates and cut sequences.
    const std::string texts[] = {
        // taken
        "{}", "[]", " [1, 2] ", "\xEF\xBB\xBF{}", "\t\r\n{\"a\" : [ true , false , null ]}\n", "0", "-0",
        "-0.5e+3", "1E-2", "18446744073709551616", "-9223372036854775809", "1e-400",
        R"("\u00e9\u00C9\/\"\\\b\f\n\r\t")", R"("\ud83d\ude00")", "\"\xE6\xB0\xB4\xF0\x9F\x98\x80\x7F\"",
        std::string("\"\\u0000\"", 8), R"({"a":{"b":{"c":[[],[{}]]}}})",
        // refused
        "", "   ", "\xEF\xBB\xBF", "{", "[1,]", "[,1]", R"({"a":1,})", R"({"a"})", R"({"a" 1})", "{'a':1}",
        "[1 2]", "{}x", "{}{}", "01", "1.", ".5", "-", "+1", "1e", "1e+", "--1", "1e400", "-1e400", "nul",
        "tru", "nulll", "True", R"("\x")", R"("\u12G4")", R"("\u123")", R"("\ud800")", R"("\udc00")",
        R"("\ud800\u0041")", R"("\ud800x")", "\"a\nb\"", "\"abc", "\"\xFF\"", "\"\xC0\xAF\"",
        "\"\xE0\x80\x80\"", "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"", "\"\xE6\xB0\"", "\"\xE6\xB0\"x",
        "[\"\\", "{\"a\":", std::string("[0]\0", 4), std::string("[0] \0x", 6), std::string("[\0]", 3)};
    for (const auto& text : texts) EXPECT_EQ(JsonReader::IsValid(text), ParseJson(text).has_value()) << text;
    // Whole numbers too long for any integer: a double while it is finite.
    for (const std::string& digits : {"1" + std::string(300, '0'), "-1" + std::string(400, '0')}) {
        // 1 followed by 300 zeros still fits a double, whereas 400 zeros do not.
        EXPECT_EQ(JsonReader::IsValid(digits), ParseJson(digits).has_value()) << digits.size();
        // Inside an array the number ends at a bracket and not at the end of the text.
        EXPECT_EQ(JsonReader::IsValid("[" + digits + "]"), ParseJson("[" + digits + "]").has_value());
    }
}

// A save file is exactly one value: a NUL byte or anything else after it makes the file another one.
TEST(JsonReaderTest, NothingMayFollowTheValueANulIncluded) {
    for (const std::string& text : {std::string("123\0", 4), std::string("{}\0", 3), std::string("[1]\0\0", 5),
                                    std::string("{\"a\":1} \0 ", 9), std::string("[1] x")}) {
        EXPECT_FALSE(JsonReader::IsValid(text)) << text.size();
        EXPECT_FALSE(ParseJson(text).has_value()) << text.size();
    }
    // Plain whitespace after the value is still allowed; the NUL is what the texts above are
    // refused for.
    EXPECT_TRUE(JsonReader::IsValid("123 \n"));
    EXPECT_TRUE(ParseJson("123 \n").has_value());
}

TEST(JsonReaderTest, DeepNestingIsSkippedWithoutRecursion) {
    // Deep enough that a reader using one call per level would be likely to run out of stack.
    const size_t depth = 200000;
    const std::string deep = std::string(depth, '[') + std::string(depth, ']');
    EXPECT_TRUE(JsonReader::IsValid(deep));
    // One closing bracket short: the depth must be tracked exactly for this to be refused.
    EXPECT_FALSE(JsonReader::IsValid(deep.substr(0, deep.size() - 1)));
    std::string objects;
    for (size_t i = 0; i < depth; ++i) objects += "{\"k\":";
    objects += "1" + std::string(depth, '}');
    EXPECT_TRUE(JsonReader::IsValid(objects));
}

// Any cut or stray byte in a real save text: the reader agrees with the tree parser on every one.
TEST(JsonReaderTest, AgreesWithTheTreeParserOnDamagedText) {
    const std::string text =
        R"({"ShouldSave":false,"AllCarDic":{"12":{"BrokenName":"\u6C34\u6CE1\u8F66","Ratio":-0.5,)"
        R"("Stamp":1700000000123,"AllOpeList":[{"Type":15,"PosList":[0,2]}],"carAttrition":null,)"
        R"("Speed":1.5e-07,"IsAlerts":true}},"Note":"a\"b\\c\ud83d\ude00"})";
    // The text must be valid to begin with, or the damage below would prove little.
    ASSERT_TRUE(JsonReader::IsValid(text));
    // Covers every proper prefix, from the empty text to the one that lacks just the last brace.
    for (size_t cut = 0; cut < text.size(); ++cut) {
        const std::string part = text.substr(0, cut);
        ASSERT_EQ(JsonReader::IsValid(part), ParseJson(part).has_value()) << part;
    }
    // A fixed seed makes the 3000 rounds the same on each run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::string stray = "{}[]\",:\\-+.eE0129 tfnu\x01\x80\xE6";
    // Added separately because the literal above would end at a NUL.
    stray.push_back('\0');
    for (int round = 0; round < 3000; ++round) {
        std::string damaged = text;
        // Overwrites one, two or three bytes in turn and keeps the length. Two hits may fall on
        // the same place, and a byte may be replaced by itself.
        for (int k = 0; k < 1 + round % 3; ++k) damaged[rng() % damaged.size()] = stray[rng() % stray.size()];
        ASSERT_EQ(JsonReader::IsValid(damaged), ParseJson(damaged).has_value()) << damaged;
    }
}

TEST(JsonReaderTest, NumbersAreClassedAsTheTreeParserClassesThem) {
    using Form = JsonReader::Number::Form;
    // The neighbours around the integer limits matter most: 18446744073709551615 is the largest
    // 64-bit unsigned value and one more becomes a double; -9223372036854775808 is the smallest
    // signed value and one less becomes a double.
    const char* texts[] = {"0",
                           "-0",
                           "7",
                           "-7",
                           "18446744073709551615",
                           "18446744073709551616",
                           "-9223372036854775808",
                           "-9223372036854775809",
                           "2.5",
                           "-0.0",
                           "1E2",
                           "1e-400",
                           "-1e-400",
                           "123456789012345678901234567890"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const Json tree = *ParseJson(text);
        JsonReader r(text);
        ASSERT_EQ(r.Peek(), JsonReader::Kind::Number);
        const auto n = r.ReadNumber();
        EXPECT_TRUE(r.AtEnd());
        // The unsigned test has to come first, because is_number_integer is also true for unsigned
        // values.
        if (tree.is_number_unsigned()) {
            ASSERT_EQ(n.form, Form::Unsigned);
            EXPECT_EQ(n.u, tree.get<std::uint64_t>());
        } else if (tree.is_number_integer()) {
            ASSERT_EQ(n.form, Form::Signed);
            EXPECT_EQ(n.i, tree.get<std::int64_t>());
        } else {
            ASSERT_EQ(n.form, Form::Float);
            EXPECT_EQ(n.d, tree.get<double>());
            // Equality treats 0.0 and -0.0 as the same, so the sign is compared separately; it
            // matters for -0.0 and for -1e-400, which underflows.
            EXPECT_EQ(std::signbit(n.d), std::signbit(tree.get<double>()));
        }
    }
}

TEST(JsonReaderTest, StringsAndKeysDecodeAsTheTreeParserDecodesThem) {
    const char* texts[] = {
        R"("plain")", R"("\u6c34\u6CE1 \ud83d\ude00")", R"("a\"b\\c\/d\b\f\n\r\t")", "\"\xE6\xB0\xB4 raw\"",
        R"("")",      R"("0123456789abcdef\u0041ghij")"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const std::string expected = ParseJson(text)->get<std::string>();
        // Starts with old content to show that ReadString replaces the string and does not append
        // to it.
        std::string value = "old";
        JsonReader r(text);
        r.ReadString(value);
        EXPECT_TRUE(r.AtEnd());
        EXPECT_EQ(value, expected);

        // The same text serves as the key of two members. The reader reports both, where a tree
        // would keep one entry per key.
        const std::string object = std::string("{") + text + ":1," + text + ":2}";
        JsonReader o(object);
        o.BeginObject();
        bool first = true;
        std::string_view key;
        int members = 0;
        while (o.NextMember(first, key)) {
            EXPECT_EQ(key, expected);
            // The value has to be consumed before the next member is asked for, even if it is not
            // needed.
            o.Skip();
            ++members;
        }
        EXPECT_EQ(members, 2);
        EXPECT_TRUE(o.AtEnd());
    }
}

TEST(JsonReaderTest, BrokenTextEndsEveryLoopAndReportsFailure) {
    JsonReader r(R"([1,{"a":[2,)");
    r.BeginArray();
    bool first = true;
    int elements = 0;
    while (r.NextElement(first)) {
        ++elements;
        r.Skip();
    }
    // The number is the first element and the unfinished object the second. Skipping that object
    // fails, and NextElement then returns false instead of looping on.
    EXPECT_EQ(elements, 2);
    EXPECT_TRUE(r.Failed());
    EXPECT_EQ(r.Peek(), JsonReader::Kind::Bad);
    // The input is used up, but after a failure that does not count as a proper end.
    EXPECT_FALSE(r.AtEnd());
}

}  // namespace
}  // namespace engine::json
