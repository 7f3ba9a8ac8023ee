/*
 * Runs the file helpers against real files in a temporary folder: whole-file writes, reads,
 * deletes, listing, and moving damaged files aside. Failures come from WriteFaultScope, which
 * makes a chosen write step fail, or from real obstacles such as a missing folder. The results are
 * judged by return values, by what is left in the folder and by the lines LogCapture collected, so
 * a test that counts lines opens its capture after the set-up writes.
 */
#include "engine/storage/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/core/Log.h"
#include "tests/engine/storage/TempFolder.h"

namespace engine {
namespace {

using testing_support::TempFolder;
using testing_support::WriteFaultScope;

TEST(FilesTest, WriteAtomicCreatesAndReplacesWholeFileLeavingNoTemp) {
    TempFolder dir;
    const std::string path = dir / "carrecf.rec";
    ASSERT_TRUE(Files::WriteAtomic(path, std::string_view("first version, rather long")));
    ASSERT_TRUE(Files::WriteAtomic(path, std::string_view("second")));
    EXPECT_EQ(Files::ReadText(path), "second");
    // One entry after two writes: the second replaced the file and no temp file stayed beside it.
    EXPECT_EQ(dir.EntryCount(), 1u);

    // The zero byte in the middle would cut the data short if it were handled as a C string.
    const std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', 0x00, 0xFF};
    ASSERT_TRUE(Files::WriteAtomic(dir / "ico_1_2.png", png));
    EXPECT_EQ(Files::ReadBytes(dir / "ico_1_2.png"), png);
}

TEST(FilesTest, FailedWriteAtAnyStepKeepsOldFileAndRemovesTemp) {
    for (auto step : {Files::WriteStep::Open, Files::WriteStep::Write, Files::WriteStep::Sync,
                      Files::WriteStep::Rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        TempFolder dir;
        const std::string path = dir / "mesrecf.rec";
        ASSERT_TRUE(Files::WriteAtomic(path, std::string_view("[{\"Index\":1}]")));
        LogCapture log;
        {
            // Closed before the checks below, so that only the one write meets the fault.
            WriteFaultScope fault(step);
            EXPECT_FALSE(Files::WriteAtomic(path, std::string_view("[]")));
        }
        EXPECT_EQ(Files::ReadText(path), "[{\"Index\":1}]");
        EXPECT_EQ(dir.EntryCount(), 1u);
        // A failed write is reported once, not once per layer it passes through.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        EXPECT_TRUE(log.Contains(path));
    }
}

TEST(FilesTest, RealWriteFailuresAreReportedNotThrown) {
    TempFolder dir;
    LogCapture log;
    // Folder missing.
    EXPECT_FALSE(Files::WriteAtomic(dir / "no/such/folder/prefs.json", std::string_view("{}")));
    EXPECT_TRUE(log.Contains(dir / "no/such/folder/prefs.json"));
    // Target is a folder with contents: the rename cannot replace it.
    std::filesystem::create_directories(dir / "busy/inner");
    EXPECT_FALSE(Files::WriteAtomic(dir / "busy", std::string_view("{}")));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "busy/inner"));
    // The one entry is "busy" itself; a leftover temp file would make it two.
    EXPECT_EQ(dir.EntryCount(), 1u);
}

TEST(FilesTest, ReadingMissingAndOddFiles) {
    TempFolder dir;
    LogCapture log;
    EXPECT_FALSE(Files::Exists(dir / "missing"));
    EXPECT_EQ(Files::ReadText(dir / "missing"), std::nullopt);
    EXPECT_EQ(Files::ReadBytes(dir / "missing"), std::nullopt);
    // A missing file is an ordinary answer, not an error, so nothing is logged.
    EXPECT_TRUE(log.Lines().empty());

    // ReadText drops the three-byte UTF-8 mark at the front and returns "{}"; ReadBytes leaves the
    // content alone, hence 3 + 2 = 5 bytes.
    ASSERT_TRUE(Files::WriteAtomic(dir / "bom.json", std::string_view("\xEF\xBB\xBF{}")));
    EXPECT_EQ(Files::ReadText(dir / "bom.json"), "{}");
    EXPECT_EQ(Files::ReadBytes(dir / "bom.json")->size(), 5u);
    ASSERT_TRUE(Files::WriteAtomic(dir / "empty", std::string_view()));
    // An empty file gives an empty text, which callers can tell from the nullopt of a missing one.
    EXPECT_EQ(Files::ReadText(dir / "empty"), "");

    // A folder exists but can't be read as a file, so unlike a missing path it is logged.
    EXPECT_EQ(Files::ReadText(dir.Path()), std::nullopt);
    EXPECT_TRUE(log.Contains(dir.Path()));
}

TEST(FilesTest, DeleteIsQuietForMissingFiles) {
    TempFolder dir;
    ASSERT_TRUE(Files::WriteAtomic(dir / "ico_1_1.png", std::string_view("x")));
    EXPECT_TRUE(Files::Delete(dir / "ico_1_1.png"));
    EXPECT_FALSE(Files::Exists(dir / "ico_1_1.png"));
    LogCapture log;
    // True means the file is not there afterwards, whether or not this call removed it.
    EXPECT_TRUE(Files::Delete(dir / "ico_1_1.png"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST(FilesTest, ListTopLevelMatchesPatternSortedFilesOnly) {
    TempFolder dir;
    // Created out of order to show the sorting. "ico_1_2.png.bad" and "xico_1.png" stay out
    // because the pattern has to cover the whole name.
    for (const char* name : {"ico_3_10.png", "ico_1_2.png", "ico_1_2.png.bad", "prefs.json", "xico_1.png"})
        ASSERT_TRUE(Files::WriteAtomic(dir / name, std::string_view("x")));
    // Its name fits the pattern, but folders are not listed, nor is the matching file inside
    // "sub".
    std::filesystem::create_directories(dir / "ico_dir.png");
    std::filesystem::create_directories(dir / "sub");
    ASSERT_TRUE(Files::WriteAtomic(dir / "sub/ico_9_9.png", std::string_view("x")));

    EXPECT_EQ(Files::ListTopLevel(dir.Path(), "ico_*.png"),
              (std::vector<std::string>{dir / "ico_1_2.png", dir / "ico_3_10.png"}));
    EXPECT_TRUE(Files::ListTopLevel(dir / "missing", "*").empty());
}

TEST(FilesTest, PatternTable) {
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    };
    // In "ico_a.png.png" the star can't stop at "a", as a second ".png" would be left over; it has
    // to go on and take "a.png". "aXbX" fails because after its only b nothing is left for the
    // second one.
    const Case cases[] = {
        {"ico_1_2.png", "ico_*.png", true},
        {"ico_.png", "ico_*.png", true},
        {"ico_1_2.pngx", "ico_*.png", false},
        {"ico_a.png.png", "ico_*.png", true},
        {"abc", "a?c", true},
        {"ac", "a?c", false},
        {"anything", "*", true},
        {"", "*", true},
        {"", "?", false},
        {"a*b", "a*b", true},
        {"aXbXb", "a*b*b", true},
        {"aXbX", "a*b*b", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Files::MatchesPattern(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
}

TEST(FilesTest, SetAsideKeepsEveryEarlierBadCopy) {
    TempFolder dir;
    const std::string path = dir / "carrecf.rec";
    ASSERT_TRUE(Files::WriteAtomic(path + ".bad", std::string_view("older damage")));
    ASSERT_TRUE(Files::WriteAtomic(path, std::string_view("{\"ShouldSave\":fal")));
    LogCapture log;
    // ".bad" is taken by the older copy, so the next free name is used and neither copy is lost.
    EXPECT_EQ(Files::SetAside(path), path + ".bad.1");
    EXPECT_FALSE(Files::Exists(path));
    EXPECT_EQ(Files::ReadText(path + ".bad"), "older damage");
    EXPECT_EQ(Files::ReadText(path + ".bad.1"), "{\"ShouldSave\":fal");
    EXPECT_TRUE(log.Contains(path + ".bad.1"));
    ASSERT_TRUE(Files::WriteAtomic(path, std::string_view("third")));
    EXPECT_EQ(Files::SetAside(path), path + ".bad.2");
    // The call before moved the file away, so there is no source any more.
    EXPECT_EQ(Files::SetAside(path), std::nullopt) << "nothing left to set aside";
}

}  // namespace
}  // namespace engine
