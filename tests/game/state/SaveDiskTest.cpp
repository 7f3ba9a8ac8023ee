// The save files and the store on disk: the background writer and the data folder, through restarts,
// quits, kills and injected disk faults. Files are read here with a plain stream, which does not wait
// for the writer, so a case sees what a killed process would leave.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "engine/storage/DiskWriter.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "game/state/GameData.h"
#include "tests/game/state/StateTestSupport.h"

namespace {

using engine::Files;
using state_test::StateApp;

constexpr const char* kCarFile = "carrecf.rec";
// The whole text counts, including member order and the lack of spaces, because it is compared as
// a string.
constexpr const char* kEmptyCarRecord =
    R"({"ShouldSave":false,"AllCarDic":{},"MarketCarDic":{},"AllSellCarDic":{}})";

std::string RawRead(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Gives a marker for a file that cannot be opened, so a missing file does not look like an
    // empty one.
    if (!in) return "<missing>";
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Relies on StaticColor being the first member written for a car and on compact JSON. The opening
// quote keeps numbers apart: a search for "1": does not match inside "11":.
bool HasCar(const std::string& record, int number) {
    return record.find("\"" + std::to_string(number) + "\":{\"StaticColor\"") != std::string::npos;
}

std::shared_ptr<CarData> Car(int number) {
    auto car = std::make_shared<CarData>();
    car->Type = "1001000";
    car->BuyCarNum = number;
    return car;
}

// Adds one for each name that the storage code itself recognises as temporary, so the test and the
// clean-up at start share one rule.
size_t TempFiles(const std::string& folder) {
    size_t n = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        n += Files::IsTempName(e.path().filename().string());
    return n;
}

// Installs the hooks while it lives; a failed assertion never leaks them into the next case.
struct FaultScope {
    explicit FaultScope(Files::WriteFault write, Files::ReadFault read = {}) {
        Files::SetWriteFault(std::move(write));
        Files::SetReadFault(std::move(read));
    }
    ~FaultScope() {
        Files::SetWriteFault({});
        Files::SetReadFault({});
    }
};

// A hook that returns true makes that step fail. Both arguments are captured by value, since the
// hook is called after this function has returned.
Files::WriteFault FailAt(Files::WriteStep failing, const std::string& path) {
    return [failing, path](Files::WriteStep step, const std::string& p) { return step == failing && p == path; };
}

// Holds the first write of a path at its first step until opened (or five seconds passed).
struct Gate {
    std::atomic<bool> open{false};
    // Set when the wait ran out instead of being opened, which would mean that the test thread was
    // blocked behind the write.
    std::atomic<bool> timedOut{false};
    // Counts the writes of the path that were started, not the saves that were asked for.
    std::atomic<int> opens{0};

    Files::WriteFault Hook(const std::string& path) {
        // Captures this, so the gate has to outlive the installed hook; declare the gate before
        // the FaultScope that holds it.
        return [this, path](Files::WriteStep step, const std::string& p) {
            if (step != Files::WriteStep::Open || p != path) return false;
            // The increment comes after the comparison, so the first write alone waits and later
            // ones pass straight through.
            if (opens++ == 0) {
                for (int i = 0; i < 500 && !open; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
                timedOut = !open;
            }
            return false;
        };
    }
    // Gives up after 500 waits of 10 ms, so a write that never starts fails the test instead of
    // hanging it.
    void AwaitFirst() const {
        for (int i = 0; i < 500 && opens == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
};

// Makes every write of `path` take a while, so a quit that did not wait would find the old file.
Files::WriteFault Slow(const std::string& path) {
    return [path](Files::WriteStep step, const std::string& p) {
        // Sleeps on the writing thread and then reports no fault, so the write is late but still
        // succeeds.
        if (step == Files::WriteStep::Sync && p == path) std::this_thread::sleep_for(std::chrono::milliseconds(60));
        return false;
    };
}

void SavedBeforeQuitReturns(StateApp& app) {
    const std::string path = app.DataFile(kCarFile);
    GameData& data = app.Start();
    FaultScope slow(Slow(path));
    data.BuyCar(Car(1));
    // The raw read follows at once, so the car can be there only if Quit waited for the slowed
    // write.
    app.harness().Quit();
    EXPECT_TRUE(HasCar(RawRead(path), 1));
}

void SavedBeforePauseReturns(StateApp& app) {
    const std::string path = app.DataFile(kCarFile);
    GameData& data = app.Start();
    FaultScope slow(Slow(path));
    data.BuyCar(Car(1));
    engine::Prefs::SetInt("Gem", 42);
    // A paused app may be killed without a further call, so both the car file and the store must
    // be on disk when Pause returns.
    app.harness().Pause();
    EXPECT_TRUE(HasCar(RawRead(path), 1));
    EXPECT_NE(RawRead(app.DataFile("prefs.json")).find(R"("Gem":{"int":42})"), std::string::npos);
    EXPECT_TRUE(app.Restart().SaveData->AllCarDic.contains("1")) << "killed while paused";
}

void NewestQueuedSaveWins(StateApp& app) {
    const std::string path = app.DataFile(kCarFile);
    GameData& data = app.Start();
    Gate gate;
    FaultScope held(gate.Hook(path));
    data.BuyCar(Car(1));
    // The first write has to be under way before more saves are queued. Otherwise a later save
    // could replace the first one too, and the count of two would not hold.
    gate.AwaitFirst();
    data.BuyCar(Car(2));
    data.BuyCar(Car(3));
    // Both later purchases have returned while the gate is still closed, so a save that waited for
    // the disk would show up here as a timeout.
    EXPECT_FALSE(gate.timedOut) << "the saves waited for the slow write";
    gate.open = true;
    engine::DiskWriter::Get().WaitIdle();
    // Three saves give two writes: car 1, and then the record with cars 1, 2 and 3. Skipping the
    // middle one loses nothing, because a save holds the whole record.
    EXPECT_EQ(gate.opens, 2) << "the second save was replaced by the third before it started";
    const std::string text = RawRead(path);
    EXPECT_TRUE(HasCar(text, 1) && HasCar(text, 2) && HasCar(text, 3)) << text;
}

void FailedWriteKeepsTheOldFileAndIsRetried(StateApp& app) {
    const std::string path = app.DataFile(kCarFile);
    GameData& data = app.Start();
    data.BuyCar(Car(1));
    engine::DiskWriter::Get().WaitIdle();
    const std::string before = RawRead(path);
    {
        // Fails the step that puts the new file in place of the old one, so the old bytes must
        // still be there and the temporary file must be gone.
        FaultScope full(FailAt(Files::WriteStep::Rename, path));
        data.BuyCar(Car(2));
        app.harness().Step();
    }
    EXPECT_TRUE(app.harness().log().Contains("Cannot write " + path + " (replace): No space left on device"));
    EXPECT_EQ(RawRead(path), before);
    EXPECT_EQ(TempFiles(app.harness().dataDir()), 0u);
    // Writes the full record again, so car 2, bought while the fault was active, reaches the disk
    // now.
    data.SaveCarRecord();
    app.harness().Quit();
    EXPECT_TRUE(HasCar(RawRead(path), 2));
}

void LeftoverTempFilesAreRemovedAtStart(StateApp& app) {
    app.Start();
    const std::string dir = app.harness().dataDir();
    // The first two names count as temporary: .tmp, a number, an underscore and a number. The
    // other two only resemble the pattern and must survive.
    for (const char* name : {"carrecf.rec.tmp4194399_7", "prefs.json.tmp12_0", "notes.tmp", "a.tmpx_1"})
        std::ofstream(dir + "/" + name) << "half";
    app.Restart();
    EXPECT_EQ(TempFiles(dir), 0u);
    EXPECT_TRUE(Files::Exists(dir + "/notes.tmp") && Files::Exists(dir + "/a.tmpx_1")) << "not temp files";
    EXPECT_EQ(app.harness().log().Count("Removed 2 temp files"), 1);
}

void UnreadableFileIsLeftAlone(StateApp& app) {
    const std::string path = app.DataFile(kCarFile);
    app.Start().BuyCar(Car(1));
    engine::DiskWriter::Get().WaitIdle();
    const std::string before = RawRead(path);
    {
        // The write hook is empty and the read hook fails for this path alone. Writes would work,
        // so it is up to the game not to save over a file it could not read.
        FaultScope eio({}, [path](const std::string& p) { return p == path; });
        GameData& data = app.Restart();
        EXPECT_TRUE(data.SaveData->AllCarDic.empty());
        EXPECT_TRUE(app.harness().log().Contains("carrecf.rec读取失败"));
        data.BuyCar(Car(2));
        // Quits inside the scope, so the final save also falls in the run that could not read the
        // file.
        app.harness().Quit();
    }
    EXPECT_EQ(RawRead(path), before);
    // A read error says nothing about the content, so the file is not set aside as damaged.
    EXPECT_FALSE(Files::Exists(path + ".bad"));
    EXPECT_EQ(app.Restart().SaveData->AllCarDic.keys(), std::vector<std::string>{"1"}) << "readable again";
}

void UnreadableStoreIsLeftAlone(StateApp& app) {
    const std::string path = app.DataFile("prefs.json");
    app.Start();
    engine::Prefs::SetInt("Gem", 7);
    app.harness().Quit();
    const std::string before = RawRead(path);
    {
        FaultScope eio({}, [path](const std::string& p) { return p == path; });
        app.Restart();
        // The run goes on with an empty store: 0 here, and 7 again once the file can be read.
        EXPECT_EQ(engine::Prefs::GetInt("Gem"), 0);
        EXPECT_TRUE(app.harness().log().Contains("cannot be read"));
        engine::Prefs::SetInt("Gem", 1);
        app.harness().Step();
        app.harness().Quit();
    }
    EXPECT_EQ(RawRead(path), before);
    app.Restart();
    EXPECT_EQ(engine::Prefs::GetInt("Gem"), 7);
}

void SecondBadCopyIsKeptBesideTheFirst(StateApp& app) {
    const std::string path = app.DataFile(kCarFile);
    app.Start();
    // Written while the app is running; the restart is what reads it, finds it damaged and sets it
    // aside.
    Files::WriteAtomic(path, std::string_view("damaged one"));
    app.Restart();
    Files::WriteAtomic(path, std::string_view("damaged two"));
    app.Restart();
    EXPECT_EQ(RawRead(path + ".bad"), "damaged one");
    // The first copy already has the plain .bad name, so the next one gets a number and does not
    // overwrite it.
    EXPECT_EQ(RawRead(path + ".bad.1"), "damaged two");
    EXPECT_TRUE(app.harness().log().Contains("原文件已另存为" + path + ".bad.1"));
    EXPECT_EQ(Files::ReadText(path), kEmptyCarRecord);
}

void FailedSetAsideKeepsTheOriginal(StateApp& app) {
    const std::string path = app.DataFile(kCarFile);
    app.Start();
    // Readable but cut off inside the record, so the game has to set it aside before it may write
    // a new file.
    Files::WriteAtomic(path, std::string_view("{\"AllCarDic\":{\"1\":"));
    {
        FaultScope stuck(FailAt(Files::WriteStep::SetAside, path));
        GameData& data = app.Restart();
        EXPECT_TRUE(app.harness().log().Contains("原文件无法另存"));
        data.BuyCar(Car(1));
        app.harness().Quit();
    }
    // With no copy made, the original is the last trace of the data; the purchase and the quit
    // must leave it as it was.
    EXPECT_EQ(RawRead(path), "{\"AllCarDic\":{\"1\":");
    EXPECT_FALSE(Files::Exists(path + ".bad"));
}

void FailedSetAsideKeepsTheStoreFile(StateApp& app) {
    const std::string path = app.DataFile("prefs.json");
    app.Start();
    // Quits first, so that the running app cannot write its own store over the damaged text.
    app.harness().Quit();
    const std::string damaged = "{\"Gem\":{\"int\":7},\"Gold\":{\"in";
    Files::WriteAtomic(path, damaged);
    {
        FaultScope stuck(FailAt(Files::WriteStep::SetAside, path));
        app.Restart();
        EXPECT_TRUE(app.harness().log().Contains("is not written while the game runs"));
        engine::Prefs::SetInt("Gem", 1);
        app.harness().Step();
        app.harness().Quit();
    }
    EXPECT_EQ(RawRead(path), damaged);
}

TEST(SaveDiskTest, BackgroundWriterAndDataFolderCases) {
    struct Case {
        const char* name;
        void (*run)(StateApp&);
    };
    const Case cases[] = {
        {"a save survives an immediate quit", SavedBeforeQuitReturns},
        {"a pause puts pending saves on disk", SavedBeforePauseReturns},
        {"a save queued behind a slow one wins", NewestQueuedSaveWins},
        {"a failed write keeps the old file and is retried", FailedWriteKeepsTheOldFileAndIsRetried},
        {"leftover temp files are removed at start", LeftoverTempFilesAreRemovedAtStart},
        {"an unreadable save file is left alone", UnreadableFileIsLeftAlone},
        {"an unreadable store file is left alone", UnreadableStoreIsLeftAlone},
        {"a second .bad is kept beside the first", SecondBadCopyIsKeptBesideTheFirst},
        {"a failed set-aside keeps the original", FailedSetAsideKeepsTheOriginal},
        {"a failed set-aside keeps the store file", FailedSetAsideKeepsTheStoreFile},
    };
    for (const Case& c : cases) {
        // The case functions do not know their names; the trace adds the name to a failure inside
        // them.
        SCOPED_TRACE(c.name);
        // A new app for each case, so files and settings of one case do not carry over into the
        // next.
        StateApp app;
        c.run(app);
    }
}

}  // namespace
