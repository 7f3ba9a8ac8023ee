// The repair tools' commands: `turn` round a cap's ring, `hold` of a named button, and one clear line
// (status 1) for what they cannot do.

#include <gtest/gtest.h>

#include <string>

#include "tests/app/GameScriptSupport.h"

using namespace brevalto::app;

namespace {

using brevalto::app::testing::GameScript;
using brevalto::app::testing::Outcome;

// Every row starts a new game and runs its command after a three-second wait. `turn left 3` meets
// the same screen as the first row, with no ring on it, yet gets the usage line: the direction
// word is judged before the ring is looked for.
TEST(OperationsHooksTest, TurnAndHoldRefuseWhatTheyCannotDoWithOneLine) {
    const struct {
        const char* command;
        const char* line;
    } cases[] = {
        {"turn ccw 3", "error: no ring on screen to turn"},
        {"turn left 3", "error: usage: turn ccw|cw TURNS"},
        {"hold NoSuchBtn 1", "error: no element named \"NoSuchBtn\""},
        {"hold StartBtn x", "error: usage: hold NAME SECONDS"},
    };
    for (const auto& c : cases) {
        const Outcome r = GameScript(std::string("wait 3\n") + c.command + "\n");
        EXPECT_EQ(r.status, 1) << c.command;
        EXPECT_NE(r.out.find(c.line), std::string::npos) << c.command << "\n" << r.out;
    }
}

TEST(OperationsHooksTest, ACapIsUnscrewedWithTurnAndTheLevelShows) {
    // Status 0 needs every `expect` to hold. The same cap line is expected before and after `turn
    // cw 1`, so a turn the wrong way must leave the count at 0.0.
    const Outcome r = GameScript(
        "wait 3\ntap StartBtn\nwait 5\ndev repair 1009000 AddOil\nwait 14\n"
        "expect text cap 0.0/3 turns ccw\nturn cw 1\nexpect text cap 0.0/3 turns ccw\nturn ccw 3\nwait 3\n"
        "expect text level 0/600, green 375-525\n");
    EXPECT_EQ(r.status, 0) << r.out;
}

}  // namespace
