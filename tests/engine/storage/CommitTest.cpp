// Several files replaced as one: a process killed at any step of the commit leaves, after the next
// start's recovery, every file old or every file new, and nothing else in the folder. And the
// background writer's frames: what one frame hands over is one commit.

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/DiskWriter.h"
#include "engine/storage/Files.h"
#include "tests/engine/storage/TempFolder.h"

namespace engine {
namespace {

using testing_support::TempFolder;

std::set<std::string> Names(const TempFolder& dir) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.Path())) names.insert(e.path().filename().string());
    return names;
}

std::string Text(const std::string& path) { return Files::ReadText(path).value_or("<missing>"); }

std::atomic<int> g_steps{0};
std::atomic<int> g_killAt{0};

// The commit of the store and the car file, as a frame with a payment makes it, run in a child that
// is killed (_exit, no clean-up) before step `killAt` of the writes; 0 runs it whole. The number of
// steps when the child got to the end, else -1.
int CommitInChild(const TempFolder& dir, int killAt) {
    g_steps = 0;
    g_killAt = killAt;
    Files::SetWriteFault([](Files::WriteStep, const std::string&) {
        if (++g_steps == g_killAt) ::_exit(9);
        return false;
    });
    const pid_t child = ::fork();
    if (child == 0) {
        std::string error;
        const bool ok = Files::CommitQuiet({{dir / "prefs.json", "{\"gold\":2}", true},
                                            {dir / "carrecf.rec", "{\"cars\":2}", true},
                                            {dir / "mesrecf.rec", "[2]", false}},
                                           error);
        ::_exit(ok ? g_steps.load() : 255);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    Files::SetWriteFault({});
    const bool whole = WIFEXITED(status) && WEXITSTATUS(status) != 9 && WEXITSTATUS(status) != 255;
    return whole ? WEXITSTATUS(status) : -1;
}

void WriteOldFiles(const TempFolder& dir) {
    ASSERT_TRUE(Files::WriteAtomic(dir / "prefs.json", std::string_view("{\"gold\":1}")));
    ASSERT_TRUE(Files::WriteAtomic(dir / "carrecf.rec", std::string_view("{\"cars\":1}")));
    ASSERT_TRUE(Files::WriteAtomic(dir / "mesrecf.rec", std::string_view("[1]")));
}

TEST(CommitTest, AKillAtAnyStepLeavesAllFilesOldOrAllNew) {
    int steps = 0;
    {
        TempFolder dir;
        WriteOldFiles(dir);
        steps = CommitInChild(dir, 0);
    }
    // Three temps (open, write, sync each), two links, the record, five renames.
    ASSERT_EQ(steps, 3 * 3 + 2 + 1 + 5);
    int oldCount = 0, newCount = 0;
    for (int killAt = 1; killAt <= steps + 1; ++killAt) {
        SCOPED_TRACE(killAt);
        TempFolder dir;
        WriteOldFiles(dir);
        const bool finished = CommitInChild(dir, killAt) >= 0;
        EXPECT_EQ(finished, killAt > steps);

        // The next start, before anything reads.
        LogCapture log;
        Files::FinishInterruptedCommit(dir.Path());
        Files::RemoveLeftoverTemps(dir.Path());
        const std::string gold = Text(dir / "prefs.json"), cars = Text(dir / "carrecf.rec");
        const std::string messages = Text(dir / "mesrecf.rec");
        if (gold == "{\"gold\":2}") {
            ++newCount;
            EXPECT_EQ(cars, "{\"cars\":2}");
            EXPECT_EQ(messages, "[2]");
            EXPECT_EQ(Text(dir / "prefs.json.prev"), "{\"gold\":1}");
            EXPECT_EQ(Text(dir / "carrecf.rec.prev"), "{\"cars\":1}");
        } else {
            ++oldCount;
            EXPECT_EQ(gold, "{\"gold\":1}");
            EXPECT_EQ(cars, "{\"cars\":1}");
            EXPECT_EQ(messages, "[1]");
        }
        for (const auto& name : Names(dir)) {
            EXPECT_FALSE(Files::IsTempName(name)) << name;
            EXPECT_NE(name, Files::kCommitRecord);
        }
    }
    // Kills before the record keep the old files; kills after it are finished at the start.
    EXPECT_GT(oldCount, 9);
    EXPECT_GT(newCount, 5);
}

TEST(CommitTest, ARecordCutShortIsDroppedAndAWholeOneCarriedOut) {
    TempFolder dir;
    ASSERT_TRUE(Files::WriteAtomic(dir / "prefs.json", std::string_view("old")));
    ASSERT_TRUE(Files::WriteAtomic(dir / "prefs.json.tmp1_7", std::string_view("new")));
    const std::string record = "commit\nprefs.json.tmp1_7\tprefs.json\nend 1\n";
    const std::string recordPath = dir / std::string(Files::kCommitRecord);
    LogCapture quiet;
    for (size_t cut = 0; cut < record.size(); ++cut) {
        SCOPED_TRACE(cut);
        ASSERT_TRUE(Files::WriteAtomic(recordPath, std::string_view(record).substr(0, cut)));
        EXPECT_FALSE(Files::FinishInterruptedCommit(dir.Path()));
        EXPECT_EQ(Text(dir / "prefs.json"), "old");
        EXPECT_FALSE(Files::Exists(recordPath));
    }
    // A record naming a path outside the folder, or a file that is no temp file, is not followed.
    for (const char* bad : {"commit\n../x.tmp1_7\tprefs.json\nend 1\n", "commit\nprefs.json.tmp1_7\t../prefs.json\nend 1\n",
                            "commit\ngame.log\tprefs.json\nend 1\n", "commit\nprefs.json.tmp1_7\tprefs.json\nend 2\n"}) {
        ASSERT_TRUE(Files::WriteAtomic(recordPath, std::string_view(bad)));
        EXPECT_FALSE(Files::FinishInterruptedCommit(dir.Path())) << bad;
        EXPECT_EQ(Text(dir / "prefs.json"), "old");
    }
    ASSERT_TRUE(Files::WriteAtomic(recordPath, std::string_view(record)));
    LogCapture log;
    EXPECT_TRUE(Files::FinishInterruptedCommit(dir.Path()));
    EXPECT_EQ(Text(dir / "prefs.json"), "new");
    EXPECT_TRUE(log.Contains("Finished an interrupted commit"));
    EXPECT_EQ(Names(dir), (std::set<std::string>{"prefs.json"}));
}

TEST(CommitTest, AFailedStepBeforeAnyRenameKeepsEveryOldFile) {
    for (auto step : {Files::WriteStep::Open, Files::WriteStep::Write, Files::WriteStep::Sync, Files::WriteStep::Link,
                      Files::WriteStep::Record, Files::WriteStep::Rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        TempFolder dir;
        ASSERT_TRUE(Files::WriteAtomic(dir / "a", std::string_view("a1")));
        ASSERT_TRUE(Files::WriteAtomic(dir / "b", std::string_view("b1")));
        testing_support::WriteFaultScope fault(step);
        std::string error;
        EXPECT_FALSE(Files::CommitQuiet({{dir / "a", "a2", true}, {dir / "b", "b2", false}}, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(Text(dir / "a"), "a1");
        EXPECT_EQ(Text(dir / "b"), "b1");
        EXPECT_EQ(Names(dir), (std::set<std::string>{"a", "b"}));
    }
}

TEST(DiskWriterTest, WhatAFrameHandsOverIsOneCommitAndTheNewestTextWins) {
    TempFolder dir;
    DiskWriter& writer = DiskWriter::Get();
    writer.WaitIdle();
    const size_t before = writer.WritesDone();
    writer.BeginFrame();
    writer.Submit(dir / "carrecf.rec", "car", true);
    writer.Submit(dir / "prefs.json", "gold 1", true);
    writer.Submit(dir / "prefs.json", "gold 2", true);
    // Nothing of an open frame reaches the disk before it closes.
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json"));
    writer.EndFrame();
    writer.WaitIdle();
    EXPECT_EQ(writer.WritesDone(), before + 1);
    EXPECT_EQ(Text(dir / "carrecf.rec"), "car");
    EXPECT_EQ(Text(dir / "prefs.json"), "gold 2");

    // A reader of a file the open frame holds gets the frame's text.
    writer.BeginFrame();
    writer.Submit(dir / "prefs.json", "gold 3", true);
    EXPECT_EQ(Text(dir / "prefs.json"), "gold 3");
    writer.EndFrame();
    writer.WaitIdle();
    EXPECT_EQ(Text(dir / "prefs.json.prev"), "gold 2");
}

TEST(DiskWriterTest, AnEmptyPathIsRefusedAndNeverWaitedFor) {
    LogCapture log;
    DiskWriter::Get().Submit("", "text");
    EXPECT_TRUE(log.Contains("without a path"));
    DiskWriter::Get().WaitFor("");
    EXPECT_FALSE(Files::Exists(""));
    EXPECT_FALSE(Files::ReadText("").has_value());
}

TEST(DiskWriterTest, ACutProcessWritesNothingMoreAndDropsWhatWaits) {
    TempFolder dir;
    DiskWriter& writer = DiskWriter::Get();
    writer.BeginFrame();
    writer.Submit(dir / "prefs.json", "lost");
    writer.EndFrame();
    writer.DropPending();
    Files::SetProcessCut(true);
    writer.Submit(dir / "carrecf.rec", "lost too");
    EXPECT_FALSE(Files::WriteAtomic(dir / "icon.png", std::string_view("x")));
    Files::SetProcessCut(false);
    writer.WaitIdle();
    // The first may have been started before the drop, as a disk finishes a write under way.
    EXPECT_FALSE(Files::Exists(dir / "carrecf.rec"));
    EXPECT_FALSE(Files::Exists(dir / "icon.png"));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A kill between a one-file write's two renames leaves the previous generation and the file as two
// names of one file; the next writes, lone or in a commit, leave nothing behind.
TEST(CommitTest, APreviousGenerationThatIsTheFileItselfLeavesNoTempBehind) {
    TempFolder dir;
    ASSERT_TRUE(Files::WriteAtomic(dir / "prefs.json", std::string_view("g1")));
    ASSERT_EQ(::link((dir / "prefs.json").c_str(), (dir / "prefs.json.prev").c_str()), 0);
    std::string error;
    ASSERT_TRUE(Files::WriteAtomicQuiet(dir / "prefs.json", "g2", error, true)) << error;
    EXPECT_EQ(Text(dir / "prefs.json.prev"), "g1");
    EXPECT_EQ(Names(dir), (std::set<std::string>{"prefs.json", "prefs.json.prev"}));

    std::filesystem::remove(dir / "prefs.json.prev");
    ASSERT_EQ(::link((dir / "prefs.json").c_str(), (dir / "prefs.json.prev").c_str()), 0);
    ASSERT_TRUE(Files::CommitQuiet({{dir / "prefs.json", "g3", true}, {dir / "carrecf.rec", "c", false}}, error)) << error;
    EXPECT_EQ(Text(dir / "prefs.json"), "g3");
    EXPECT_EQ(Text(dir / "prefs.json.prev"), "g2");
    EXPECT_EQ(Names(dir), (std::set<std::string>{"carrecf.rec", "prefs.json", "prefs.json.prev"}));
}

}  // namespace
}  // namespace engine
