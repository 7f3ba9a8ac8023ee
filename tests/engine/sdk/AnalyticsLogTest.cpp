/*
 * Drives two SDK objects that write to one log file and checks what ends up on disk. Calls are
 * gathered in memory and appended as one JSON object per line when a frame ends, so a test must
 * step the harness before it reads. The cases cover order across both SDKs, a restart, a failed
 * write and a line cut short.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/json/JsonWriter.h"
#include "engine/sdk/AnalyticsLog.h"
#include "engine/sdk/AnalyticsServiceSdk.h"
#include "engine/sdk/PublisherSdk.h"
#include "engine/storage/Files.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// A missing file gives an empty list. A line that does not parse fails the test but reading goes
// on, so this helper suits logs that should be whole.
std::vector<json::Json> ReadLines(const std::string& path) {
    std::vector<json::Json> out;
    std::istringstream in(Files::ReadText(path).value_or(""));
    std::string line;
    while (std::getline(in, line)) {
        auto parsed = json::ParseJson(line);
        EXPECT_TRUE(parsed.has_value()) << line;
        if (parsed) out.push_back(*parsed);
    }
    return out;
}

}  // namespace

TEST(AnalyticsLogTest, BothSdksAppendOneJsonLinePerCallKeptAcrossRuns) {
    engine::testing::Harness h;
    const std::string path = h.dataDir() + "/analytics.log";
    auto& service = AnalyticsServiceSdk::Get();
    // Sent before Start on purpose: the event is still logged, and carries a mark saying so.
    service.Event("Early");
    service.Start("key-1", "channel-1");
    service.Event("Buy_car", AnalyticsServiceSdk::Values{{"a", "1"}});
    PublisherSdk::Get().OnEvent("kestra_game_init", R"({"initid":0,"initname":"资源加载"})");
    EXPECT_FALSE(Files::Exists(path)) << "written at the end of the frame";
    h.Step();

    auto lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["op"], "event");
    EXPECT_EQ(lines[0]["before_start"], true);
    EXPECT_EQ(lines[1]["op"], "start");
    EXPECT_EQ(lines[1]["channel"], "channel-1");
    EXPECT_EQ(lines[2]["values"]["a"], "1");
    EXPECT_EQ(lines[3]["sdk"], "publisher");
    EXPECT_EQ(lines[3]["params"]["initname"], "资源加载");
    EXPECT_NE(Files::ReadText(path)->find("资源加载"), std::string::npos) << "readable UTF-8";
    // The in-memory list holds events, not the start call, and the other SDK's event is not in it:
    // two entries against four lines on disk.
    ASSERT_EQ(service.Events().size(), 2u);
    EXPECT_TRUE(service.Events()[0].beforeStart);
    EXPECT_FALSE(service.Events()[1].beforeStart);

    h.Restart();
    // Fetches the service anew after the restart instead of using the reference taken before it.
    AnalyticsServiceSdk::Get().PageBegin("Lot");
    h.Step();
    lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[4]["op"], "page_begin");
}

TEST(AnalyticsLogTest, AFailedWriteKeepsTheLinesForTheNextOne) {
    engine::testing::Harness h;
    const std::string path = h.dataDir() + "/analytics.log";
    // Returning true makes that step fail, so the file cannot be opened and nothing reaches the
    // disk.
    Files::SetWriteFault(
        [](Files::WriteStep step, const std::string&) { return step == Files::WriteStep::Open; });
    AnalyticsServiceSdk::Get().Event("One");
    h.Step();
    // An empty function removes the fault, which lets the next frame write the waiting line ahead
    // of the new one.
    Files::SetWriteFault({});
    EXPECT_FALSE(Files::Exists(path));
    AnalyticsServiceSdk::Get().Event("Two");
    h.Step();
    auto lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "One");
    EXPECT_EQ(lines[1]["name"], "Two");
}

TEST(AnalyticsLogTest, AKillMidLineCostsOnlyThatLine) {
    engine::testing::Harness h;
    const std::string path = h.dataDir() + "/analytics.log";
    AnalyticsServiceSdk::Get().Event("One");
    AnalyticsServiceSdk::Get().Event("Two");
    h.Step();
    // The process dies while the next line is half written.
    const std::string cut = R"({"sdk":"analytics","op":"event","na)";
    size_t written = 0;
    // The fragment has no line break at its end, so a plain append after it would join the next
    // record to it and lose both.
    ASSERT_TRUE(Files::Append(path, cut, written));
    const std::string before = Files::ReadText(path).value_or("");

    h.Restart();
    // This reader drops what it cannot parse, whereas the local helper would report the cut line
    // as a failure.
    EXPECT_EQ(AnalyticsLog::ReadLines(path).size(), 2u) << "the cut line is skipped";
    AnalyticsServiceSdk::Get().Event("Three");
    // Stepping between the two events makes them separate writes, so the append after the repaired
    // one is covered as well.
    h.Step();
    AnalyticsServiceSdk::Get().Event("Four");
    h.Step();

    const std::string after = Files::ReadText(path).value_or("");
    EXPECT_EQ(after.substr(0, before.size()), before) << "appended, never rewritten";
    // Indexing a string at its own size gives a null character, so this fails cleanly if nothing
    // was appended.
    EXPECT_EQ(after[before.size()], '\n') << "the first new line starts on a line of its own";
    auto lines = AnalyticsLog::ReadLines(path);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1]["name"], "Two");
    EXPECT_EQ(lines[2]["name"], "Three");
    EXPECT_EQ(lines[3]["name"], "Four");
}
