#include "engine/storage/Files.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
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
    EXPECT_EQ(dir.EntryCount(), 1u);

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
            WriteFaultScope fault(step);
            EXPECT_FALSE(Files::WriteAtomic(path, std::string_view("[]")));
        }
        EXPECT_EQ(Files::ReadText(path), "[{\"Index\":1}]");
        EXPECT_EQ(dir.EntryCount(), 1u);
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
    EXPECT_EQ(dir.EntryCount(), 1u);
}

TEST(FilesTest, ReadingMissingAndOddFiles) {
    TempFolder dir;
    LogCapture log;
    EXPECT_FALSE(Files::Exists(dir / "missing"));
    EXPECT_EQ(Files::ReadText(dir / "missing"), std::nullopt);
    EXPECT_EQ(Files::ReadBytes(dir / "missing"), std::nullopt);
    EXPECT_TRUE(log.Lines().empty());

    ASSERT_TRUE(Files::WriteAtomic(dir / "bom.json", std::string_view("\xEF\xBB\xBF{}")));
    EXPECT_EQ(Files::ReadText(dir / "bom.json"), "{}");
    EXPECT_EQ(Files::ReadBytes(dir / "bom.json")->size(), 5u);
    ASSERT_TRUE(Files::WriteAtomic(dir / "empty", std::string_view()));
    EXPECT_EQ(Files::ReadText(dir / "empty"), "");

    EXPECT_EQ(Files::ReadText(dir.Path()), std::nullopt);
    EXPECT_TRUE(log.Contains(dir.Path()));
}

TEST(FilesTest, DeleteIsQuietForMissingFiles) {
    TempFolder dir;
    ASSERT_TRUE(Files::WriteAtomic(dir / "ico_1_1.png", std::string_view("x")));
    EXPECT_TRUE(Files::Delete(dir / "ico_1_1.png"));
    EXPECT_FALSE(Files::Exists(dir / "ico_1_1.png"));
    LogCapture log;
    EXPECT_TRUE(Files::Delete(dir / "ico_1_1.png"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST(FilesTest, ListTopLevelMatchesPatternSortedFilesOnly) {
    TempFolder dir;
    for (const char* name : {"ico_3_10.png", "ico_1_2.png", "ico_1_2.png.bad", "prefs.json", "xico_1.png"})
        ASSERT_TRUE(Files::WriteAtomic(dir / name, std::string_view("x")));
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
    const Case cases[] = {
        {"ico_1_2.png", "ico_*.png", true},   {"ico_.png", "ico_*.png", true},
        {"ico_1_2.pngx", "ico_*.png", false}, {"ico_a.png.png", "ico_*.png", true},
        {"abc", "a?c", true},                 {"ac", "a?c", false},
        {"anything", "*", true},              {"", "*", true},
        {"", "?", false},                     {"a*b", "a*b", true},
        {"aXbXb", "a*b*b", true},             {"aXbX", "a*b*b", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Files::MatchesPattern(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
}

TEST(FilesTest, SetAsideReplacesOlderBadCopy) {
    TempFolder dir;
    const std::string path = dir / "carrecf.rec";
    ASSERT_TRUE(Files::WriteAtomic(path + ".bad", std::string_view("older damage")));
    ASSERT_TRUE(Files::WriteAtomic(path, std::string_view("{\"ShouldSave\":fal")));
    LogCapture log;
    EXPECT_TRUE(Files::SetAside(path));
    EXPECT_FALSE(Files::Exists(path));
    EXPECT_EQ(Files::ReadText(path + ".bad"), "{\"ShouldSave\":fal");
    EXPECT_TRUE(log.Contains(path));
    EXPECT_FALSE(Files::SetAside(path));
}

// Sets or clears an environment variable for the test's lifetime.
class EnvScope {
public:
    EnvScope(const char* name, const char* value) : name_(name) {
        if (const char* old = ::getenv(name)) old_ = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~EnvScope() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFolderTest, ResolvesXdgThenHomeAndExplicitWins) {
    TempFolder dir;
    {
        EnvScope xdg("XDG_DATA_HOME", (dir / "xdg").c_str());
        EXPECT_EQ(DataFolder::Resolve("Brevalto"), dir / "xdg/Brevalto");
        EXPECT_TRUE(std::filesystem::is_directory(dir / "xdg/Brevalto"));
        EXPECT_EQ(DataFolder::Resolve("Brevalto", dir / "given/"), dir / "given");
        EXPECT_TRUE(std::filesystem::is_directory(dir / "given"));
    }
    for (const char* xdg : {static_cast<const char*>(nullptr), "", "relative/path"}) {
        EnvScope xdgScope("XDG_DATA_HOME", xdg);
        EnvScope home("HOME", (dir / "home").c_str());
        EXPECT_EQ(DataFolder::Resolve("Brevalto"), dir / "home/.local/share/Brevalto");
    }
}

TEST(DataFolderTest, RefusesNamesThatLeaveTheDataRoot) {
    TempFolder dir;
    EnvScope xdg("XDG_DATA_HOME", (dir / "xdg").c_str());
    LogCapture log;
    for (const char* name : {"", ".", "..", "../escape", "a/b"}) EXPECT_EQ(DataFolder::Resolve(name), std::nullopt) << name;
    EXPECT_FALSE(std::filesystem::exists(dir / "escape"));
    EXPECT_FALSE(log.Lines().empty());
}

TEST(DataFolderTest, UncreatableFolderIsAnError) {
    TempFolder dir;
    ASSERT_TRUE(Files::WriteAtomic(dir / "file", std::string_view("x")));
    LogCapture log;
    EXPECT_EQ(DataFolder::Resolve("Brevalto", dir / "file/sub"), std::nullopt);
    EXPECT_TRUE(log.Contains(dir / "file/sub"));
}

}  // namespace
}  // namespace engine
