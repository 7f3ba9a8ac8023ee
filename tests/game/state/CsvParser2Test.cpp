/*
 * Checks the CSV dialect with a table of texts and the rows they must give, then the sheet class
 * that answers lookups by header, row and column. Its failed lookups do not throw: they give -1 or
 * an empty text and write a log line. A LogCapture collects those lines, and clearing it between
 * lookups ties an expected message to the call just before it.
 */
#include "game/state/CsvParser2.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/state/GameGldBase.h"

namespace {

struct ParseCase {
    const char* name;
    std::string text;
    // A row without cells, {}, is not the same as a row holding one empty cell, {""}; the
    // comparison keeps the two apart.
    CsvRows rows;
};

TEST(CsvParser2Test, DialectCases) {
    const ParseCase cases[] = {
        {"quoted comma", "1,\"a,b\"\n", {{"1", "a,b"}}},
        {"doubled quotes", "\"\"\"hi\"\"\",x\n", {{"\"hi\"", "x"}}},
        {"quote inside unquoted cell", "ab\"c,d\n", {{"ab\"c", "d"}}},
        {"text after a closing quote goes on quoted", "\"a\"b,c\",d\n", {{"ab,c", "d"}}},
        {"quoted LF becomes CR LF", "\"one\ntwo\",3\n", {{"one\r\ntwo", "3"}}},
        {"quoted CR LF stays CR LF", "\"one\r\ntwo\",3", {{"one\r\ntwo", "3"}}},
        {"final empty row", "a,b\n\n", {{"a", "b"}, {}}},
        {"trailing comma gives an empty cell", "a,\n", {{"a", ""}}},
        {"leading comma", ",a\n", {{"", "a"}}},
        {"CR and CR LF end lines", "a\rb\r\nc", {{"a"}, {"b"}, {"c"}}},
        {"no final break", "a,b", {{"a", "b"}}},
        {"nothing trimmed", " a , b ", {{" a ", " b "}}},
        {"empty quoted cell", "\"\",x", {{"", "x"}}},
        {"empty text", "", {}},
        {"unclosed quote at the end", "\"abc", {{"abc\r\n"}}},
        {"multi-byte text", "车辆基础id,等待时间\n1001000,5", {{"车辆基础id", "等待时间"}, {"1001000", "5"}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CsvParser2::Parse(c.text), c.rows) << c.name;
    }
}

TEST(GameGldBaseTest, HeadersCellsAndWarnings) {
    GameGldBase gld;
    // Gives four rows: the header at 0, a full row, a row of two cells and a final empty row. Data
    // row 1 therefore starts with "1" and row 2 with "2".
    gld.Init("inline", "id,name ,value\n1,a,10\n2,b\n\n");
    engine::LogCapture log;

    EXPECT_EQ(gld.GetStartColumn("id"), 0);
    EXPECT_EQ(gld.GetStartColumn("name"), -1) << "a header with a trailing space does not match";
    EXPECT_TRUE(log.Contains("未查找到匹配name的有效开始列"));
    EXPECT_EQ(gld.GetStartColumn("name "), 1);

    EXPECT_EQ(gld.Cell(1, 2), "10");
    log.Clear();
    // Row 2 holds "2,b", so column 2 is one past its last cell; the message prints the cell count
    // 2 and then the column asked for.
    EXPECT_EQ(gld.Cell(2, 2), "");
    EXPECT_TRUE(log.Contains("GLD inline 第2行总列数2不够2，检查GLD："));
    log.Clear();
    EXPECT_EQ(gld.Cell(3, 0), "") << "the final empty row has no cells";
    EXPECT_TRUE(log.Contains("第3行总列数0不够0"));
    log.Clear();
    EXPECT_EQ(gld.Cell(9, 0), "");
    EXPECT_TRUE(log.Contains("GLD inline 总行数4不够9，检查GLD："));
    EXPECT_EQ(gld.Cell(1, -1), "") << "a header that was not found reads empty";

    EXPECT_EQ(gld.GetStartIndex("2", 0), 2);
    // Row 3 has no cell in column 0, so the range that starts at row 1 ends at row 2.
    EXPECT_EQ(gld.GetEndIndex(1, 0), 2);
    log.Clear();
    EXPECT_EQ(gld.GetEndIndex(3, 0), -1);
    EXPECT_TRUE(log.Contains("开始行3未查找到列0匹配的有效开始行"));
    EXPECT_EQ(gld.GetStartColumn("id", 7), -1);
    EXPECT_TRUE(log.Contains("注意设定的行 超过了总行数!!!"));
}

TEST(GameGldBaseTest, MissingResourceGivesAnEmptyTable) {
    // Must exist before Init, which writes both expected messages itself.
    engine::LogCapture log;
    GameGldBase gld;
    gld.Init(GameGldBase::SheetPath("没有这张表"));
    EXPECT_TRUE(
        log.Contains("GLD初始化传入的内容为空，即将尝试Resource.Load地址:[_GLD/Brevalto - 没有这张表]"));
    EXPECT_TRUE(log.Contains("GLD初始化传入的地址[_GLD/Brevalto - 没有这张表]有错误，请检查地址及文件"));
    EXPECT_EQ(gld.RowCount(), 0);
    EXPECT_EQ(gld.GetStartColumn("id"), -1);
    EXPECT_EQ(gld.Cell(1, -1), "");
}

}  // namespace
