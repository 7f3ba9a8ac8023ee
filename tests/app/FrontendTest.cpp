#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "app/DemoScene.h"
#include "app/Frontend.h"
#include "app/FrontendHooks.h"
#include "app/Session.h"
#include "engine/core/Log.h"
#include "engine/testing/Harness.h"

using namespace brevalto::app;

namespace {

struct Outcome {
    int status;
    std::string out;
};

// These tests drive the demo, whatever the game installed.
bool g_demoInstalled = false;

void UseDemo() {
    EnsureGameHooks();
    Hooks::Clear();
    InstallDemo();
    g_demoInstalled = true;
}

Outcome Script(const std::string& script, FrontendOptions o = {}) {
    // Each test may run in a process of its own: install the demo once, keeping what a test added.
    if (!g_demoInstalled) UseDemo();
    engine::testing::TempDir dir;
    o.script = "-";
    o.fast = true;
    o.dataDir = dir.path();
    std::istringstream in(script);
    std::ostringstream out;
    engine::logging::SetEcho(false);
    const int status = RunSession(o, in, out);
    engine::logging::SetEcho(true);
    return {status, out.str()};
}

bool Has(const std::string& s, const std::string& part) {
    return s.find(part) != std::string::npos;
}

TEST(FrontendTest, ADemoScriptWithExpectsPasses) {
    const Outcome r = Script(
        "expect scene Demo\n"
        "expect button OpenBtn\n"
        "tap OpenBtn\n"
        "wait 0.5\n"
        "expect popup DemoPanel\n"
        "expect text Hello from the panel\n"
        "# the opening is stored\n"
        "state\n"
        "tap 1\n"
        "wait 0.3\n"
        "expect text Times opened: 1\n"
        "quit\n");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(Has(r.out, "ok: popup DemoPanel")) << r.out;
    EXPECT_TRUE(Has(r.out, "DemoOpenCount = 1")) << r.out;
    EXPECT_TRUE(Has(r.out, "  1 OpenBtn \"Open panel\" @ 384 683")) << r.out;
}

TEST(FrontendTest, TheFirstFailingCommandEndsTheRunWithWhatWasOnScreen) {
    const Outcome r = Script("tap OpenBtn\nwait 0.5\nexpect popup Settings\ntap CloseBtn\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(Has(r.out, "error: expected popup \"Settings\", on screen: popups \"DemoPanel\"")) << r.out;
    EXPECT_FALSE(Has(r.out, "> tap CloseBtn")) << r.out;
}

TEST(FrontendTest, ACoveredOrMissingButtonExplainsAndListsWhatIsTappable) {
    const Outcome covered = Script("tap OpenBtn\nwait 0.5\ntap OpenBtn\n");
    EXPECT_EQ(covered.status, 1);
    EXPECT_TRUE(Has(covered.out, "\"OpenBtn\" is covered by UIRoot/DemoPanel/")) << covered.out;
    EXPECT_TRUE(Has(covered.out, "tappable: 1 CloseBtn")) << covered.out;
    const Outcome unknown = Script("jump\n");
    EXPECT_EQ(unknown.status, 1);
    EXPECT_TRUE(Has(unknown.out, "unknown command \"jump\"")) << unknown.out;
}

TEST(FrontendTest, BackClosesThePanelAndAwayMovesTheClock) {
    const Outcome r = Script(
        "tap OpenBtn\nwait 0.4\nback\nwait 0.3\nexpect button OpenBtn\naway 3600\nexpect scene Demo\n");
    EXPECT_EQ(r.status, 0) << r.out;
}

TEST(FrontendTest, OptionsAreCheckedAndSetTheDevice) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
    };
    const Case cases[] = {
        {{"--screen", "1080x2340", "--platform", "ios", "--language", "zh-CN", "--seed", "7"}, true},
        {{"--screen", "wide"}, false},
        {{"--platform", "windows"}, false},
        {{"--seed"}, false},
        {{"--colour"}, false},
    };
    for (const auto& c : cases) {
        FrontendOptions o;
        std::string error;
        EXPECT_EQ(ParseOptions(c.args, o, error), c.ok) << c.args[0] << ": " << error;
    }
    FrontendOptions o;
    std::string error;
    ASSERT_TRUE(ParseOptions({"--screen", "1080x2340", "--language", "zh-CN"}, o, error));
    EXPECT_EQ(o.screenWidth, 1080);
    EXPECT_EQ(LanguageName(o.language), "ChineseSimplified");
    const Outcome r = Script("expect scene Demo\n", o);
    EXPECT_TRUE(Has(r.out, "screen 1080x2340")) << r.out;
    EXPECT_TRUE(Has(r.out, "OpenBtn \"Open panel\" @ 540 1170")) << r.out;
}

TEST(FrontendTest, ShotsAreWrittenAndAFailedShotDoesNotStopTheGame) {
    engine::testing::TempDir dir;
    const std::string file = dir.path() + "/screen.png";
    const Outcome r = Script("shot " + file + "\nshot /nonexistent-dir/x.png\nexpect scene Demo\n");
    EXPECT_EQ(r.status, 0) << r.out;
    std::ifstream png(file, std::ios::binary);
    char magic[4] = {};
    png.read(magic, 4);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    EXPECT_TRUE(Has(r.out, "could not be written")) << r.out;
}

TEST(FrontendTest, TheGameAddsDescribersAndCommands) {
    UseDemo();
    Hooks::AddDescriber([](Screen& s) { s.lines.push_back("Gold: 42"); });
    Hooks::AddCommand("ping", "ping  -- answers pong",
                      [](Session& session, const std::vector<std::string>&, std::string&) {
                          session.out() << "pong\n";
                          return true;
                      });
    const Outcome r = Script("ping\nhelp\n");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(Has(r.out, "Gold: 42")) << r.out;
    EXPECT_TRUE(Has(r.out, "pong")) << r.out;
    EXPECT_TRUE(Has(r.out, "ping  -- answers pong")) << r.out;
}

// The real program, whatever it boots: a passing script exits 0, a failing expect exits 1.
TEST(FrontendTest, TheProgramRunsAScriptFromStandardInput) {
    engine::testing::TempDir dir;
    auto run = [&](const std::string& text) {
        const std::string script = dir.path() + "/s.txt";
        std::ofstream(script) << text;
        const std::string cmd = std::string(BREVALTO_APP) + " --fast --data-dir " + dir.path() +
                                " --script - < " + script + " > /dev/null 2>&1";
        const int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(run("wait 0.1\nlook\nquit\n"), 0);
    EXPECT_EQ(run("wait 0.1\nexpect scene NoSuchScene\nquit\n"), 1);
}

}  // namespace
