/*
 * Plays short command scripts against the front end and checks the exit status, the printed
 * screens and the files written. In-process tests go through Script, or RunSession where the input
 * must look typed; the last two tests start the built program through the shell and judge a real
 * process. The installed hooks and g_demoInstalled outlive a test, so a test that adds a describer
 * or a command calls UseDemo first, and its additions stay until the next UseDemo.
 */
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
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiQuery.h"
#include "tests/app/GameScriptSupport.h"

using namespace brevalto::app;

namespace {

using brevalto::app::testing::Outcome;

// These tests drive the demo, whatever the game installed.
bool g_demoInstalled = false;

// The order matters: Clear has to follow EnsureGameHooks to remove what that installed, and has to
// precede InstallDemo or it would remove the demo as well.
void UseDemo() {
    EnsureGameHooks();
    Hooks::Clear();
    InstallDemo();
    g_demoInstalled = true;
}

Outcome Script(const std::string& script, FrontendOptions o = {}) {
    // Each test may run in a process of its own: install the demo once, keeping what a test added.
    if (!g_demoInstalled) UseDemo();
    return brevalto::app::testing::PlayScript(script, std::move(o));
}

bool Has(const std::string& s, const std::string& part) {
    return s.find(part) != std::string::npos;
}

TEST(FrontendTest, ADemoScriptWithExpectsPasses) {
    // `tap 1` counts in the list of the moment: with the panel open, 1 is CloseBtn, while on the
    // bare demo screen 1 is OpenBtn. The waits let the panel finish opening and closing before the
    // next command looks.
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
    // Commands are echoed with "> " as they run, so the missing echo shows that the run stopped at
    // the failed expect and did not merely report it.
    EXPECT_FALSE(Has(r.out, "> tap CloseBtn")) << r.out;
}

TEST(FrontendTest, ACoveredOrMissingButtonExplainsAndListsWhatIsTappable) {
    // The first tap opens the panel over OpenBtn, so the second finds the button present but out
    // of reach.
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
    // A failed expect would give status 1, so 0 alone proves that OpenBtn was back after `back`
    // and that the Demo scene survived `away`.
    EXPECT_EQ(r.status, 0) << r.out;
}

TEST(FrontendTest, OptionsAreCheckedAndSetTheDevice) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
    };
    // Each rejected case breaks one thing: a size without numbers, a platform not offered, an
    // option lacking its value, an unknown option. The failure message prints args[0], so a case
    // needs at least one argument.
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
    // The button sits in the middle of the screen: half of 1080x2340 is 540, 1170. A size that was
    // parsed but not passed on to the device would show other numbers.
    EXPECT_TRUE(Has(r.out, "OpenBtn \"Open panel\" @ 540 1170")) << r.out;
}

TEST(FrontendTest, ShotsAreWrittenAndAFailedShotDoesNotStopTheGame) {
    engine::testing::TempDir dir;
    const std::string file = dir.path() + "/screen.png";
    // The second shot goes to a directory that does not exist; the expect after it runs only if
    // the game carried on.
    const Outcome r = Script("shot " + file + "\nshot /nonexistent-dir/x.png\nexpect scene Demo\n");
    EXPECT_EQ(r.status, 0) << r.out;
    std::ifstream png(file, std::ios::binary);
    char magic[4] = {};
    png.read(magic, 4);
    // A PNG file begins with the byte 0x89 and then the letters "PNG", hence the start at the
    // second byte. The zeroed array makes a missing or short file fail the comparison instead of
    // reading garbage.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    EXPECT_TRUE(Has(r.out, "could not be written")) << r.out;
}

TEST(FrontendTest, TheGameAddsDescribersAndCommands) {
    // Called directly to drop what earlier tests added. It also sets the flag, so the Script calls
    // below do not reinstall the demo and lose this test's additions.
    UseDemo();
    Hooks::AddDescriber([](Screen& s) { s.lines.push_back("Gold: 42"); });
    // A game line is read by `expect text`, never by `expect visible text`, which wants what is drawn.
    EXPECT_EQ(Script("expect text Gold: 42\nexpect visible text Brevalto demo\n").status, 0);
    EXPECT_EQ(Script("expect visible text Gold: 42\n").status, 1);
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

// Same-named buttons in same-named rows share a path: `tap 2` must press the one listed second, not the topmost namesake, and
// the help text lists the options.
TEST(FrontendTest, TapByNumberPressesTheVeryButtonListed) {
    UseDemo();
    // Static because the command stays registered after the test returns, and its click handlers
    // write here. Cleared since a repeated run in the same process would find the old value.
    static std::string pressed;
    pressed.clear();
    Hooks::AddCommand("twins", "twins  -- two same-named buttons",
                      [](Session&, const std::vector<std::string>&, std::string&) {
                          namespace ui = engine::ui;
                          ui::Node root(engine::UiQuery::Find("UIRoot"));
                          for (const char* which : {"left", "right"}) {
                              // The rows are 400 apart and 300 wide, which leaves a gap of 100, so
                              // neither twin covers the other.
                              const float x = std::string(which) == "left" ? -200.0f : 200.0f;
                              // `which` is captured by value: the loop variable is gone when the
                              // tap comes, but the literal it points to lives on.
                              root.Add(ui::Panel("Row").Size(300, 100).Pos(x, -400).Add(
                                  ui::Button("IndexBtn", which).Size(200, 80).OnClick([which] { pressed = which; })));
                          }
                          return true;
                      });
    const Outcome r = Script("twins\nexpect visible text left\ntap 2\nwait 0.1\n");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(Has(r.out, "2 IndexBtn \"left\"")) << r.out;
    // Only the handler can tell the twins apart; a tap that turned its number back into the shared
    // path could press "right" and still succeed.
    EXPECT_EQ(pressed, "left") << r.out;

    std::ostringstream help;
    Session::WriteHelp(help);
    EXPECT_TRUE(Has(help.str(), "tap NAME | tap N | tap X Y")) << help.str();
    FrontendOptions o;
    std::string error;
    ASSERT_TRUE(ParseOptions({"--help"}, o, error)) << error;
    EXPECT_TRUE(o.help);
}

// At the terminal the screen is printed once the tap's effect has settled; a script keeps its frames.
TEST(FrontendTest, InteractivePlayPrintsTheScreenOnceTheTapHasSettled) {
    // RunSession is called without Script here, so the demo has to be installed by hand.
    if (!g_demoInstalled) UseDemo();
    engine::testing::TempDir dir;
    FrontendOptions o;
    o.fast = true;
    o.dataDir = dir.path();
    std::istringstream in("tap OpenBtn\nquit\n");
    std::ostringstream out;
    // The echo setting outlives this test, so it is restored after the run. The check between is
    // an EXPECT because a failed ASSERT would return before the restore.
    engine::logging::SetEcho(false);
    EXPECT_EQ(RunSession(o, in, out), 0);
    engine::logging::SetEcho(true);
    EXPECT_TRUE(Has(out.str(), "\"Hello from the panel\"")) << out.str();

    // The same tap with `look` straight after it and no wait: the panel's text must not be there
    // yet.
    const Outcome scripted = Script("tap OpenBtn\nlook\n");
    EXPECT_FALSE(Has(scripted.out, "\"Hello from the panel\"")) << "a script sees the frame of the tap";
}

// The real program, whatever it boots: a passing script exits 0, a failing expect exits 1.
TEST(FrontendTest, TheProgramRunsAScriptFromStandardInput) {
    engine::testing::TempDir dir;
    auto run = [&](const std::string& text) {
        const std::string script = dir.path() + "/s.txt";
        // The temporary stream closes at the end of the statement, so the script is fully on disk
        // before the shell opens it.
        std::ofstream(script) << text;
        const std::string cmd = std::string(BREVALTO_APP) + " --fast --data-dir " + dir.path() +
                                " --script - < " + script + " > /dev/null 2>&1";
        const int status = std::system(cmd.c_str());
        // std::system gives a wait status, not the exit code: exit 1 usually arrives as 256. A
        // program ended by a signal gives -1, which matches neither expected value.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(run("wait 0.1\nlook\nquit\n"), 0);
    EXPECT_EQ(run("wait 0.1\nexpect scene NoSuchScene\nquit\n"), 1);
}

// Log lines go to game.log; the terminal shows them only with --verbose, on `log` and after a failed expect.
TEST(FrontendTest, LogLinesStayOffTheTerminalUnlessAskedFor) {
    struct Case {
        const char* options;
        const char* script;
        int status;
        bool echoed;           // log lines between the screens
        const char* printed;   // what the terminal shows besides
    };
    const Case cases[] = {
        {"", "wait 1\nlook\nquit\n", 0, false, "== frame"},
        {"--verbose", "wait 1\nlook\nquit\n", 0, true, "== frame"},
        {"", "wait 1\nlog 3\nquit\n", 0, false, "log, last 3 lines:"},
        {"", "wait 1\nlog zero\nquit\n", 1, false, "usage: log [N]"},
        {"", "wait 1\nexpect popup NoSuchPopup\n", 1, false, "log, last 20 lines:"},
    };
    for (const auto& c : cases) {
        // A new directory for each case, so game.log can only come from this run.
        engine::testing::TempDir dir;
        const std::string script = dir.path() + "/s.txt", out = dir.path() + "/out.txt";
        std::ofstream(script) << c.script;
        // `2>&1` has to follow the redirect to the file; before it, error output would still go to
        // the terminal and escape the checks.
        const std::string cmd = std::string(BREVALTO_APP) + " --fast " + c.options + " --data-dir " + dir.path() +
                                " --script " + script + " > " + out + " 2>&1";
        const int status = std::system(cmd.c_str());
        // WEXITSTATUS means something only after a normal exit, so a crash ends the test here.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.status) << c.options << " " << c.script;
        std::ifstream in(out);
        std::stringstream text;
        text << in.rdbuf();
        const std::string printed = text.str();
        // Log lines as the terminal echoes them start the line; `log` indents them.
        const bool echoed = Has(printed, "\n[info] ") || Has(printed, "\n[warning] ") || Has(printed, "\n[error] ");
        // The leading newline in the patterns does the sorting: an indented line from `log` or a
        // failed expect does not match, so those cases expect false although they print log lines.
        EXPECT_EQ(echoed, c.echoed) << c.options << " " << c.script << printed;
        EXPECT_TRUE(Has(printed, c.printed)) << printed;
        std::ifstream log(dir.path() + "/game.log");
        std::string first;
        // Checked in each case, so the lines must reach the file with and without --verbose.
        EXPECT_TRUE(std::getline(log, first) && !first.empty()) << "game.log holds every line";
    }
}

}  // namespace
