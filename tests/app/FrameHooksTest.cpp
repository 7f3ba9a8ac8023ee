// The frame's lines and device actions in the front end: a haptic is listed on the screen after it, with
// whether it was felt, and the device actions refuse what they cannot do with one clear line.

#include <gtest/gtest.h>

#include <string>

#include "tests/app/GameScriptSupport.h"

using namespace brevalto::app;

namespace {

using brevalto::app::testing::GameScript;
using brevalto::app::testing::Outcome;

constexpr const char* kToLot = "wait 3\ndev step 100000\ntap StartBtn\nwait 5\ntap CloseBtn\nwait 1\n";

std::string Tail(const std::string& out) {
    return out.substr(out.size() > 3000 ? out.size() - 3000 : 0);
}

}  // namespace

TEST(FrameHooksTest, HapticsShowOnTheScreenAfterThemFeltOrSilenced) {
    const Outcome r = GameScript(std::string(kToLot) +
                                 "dev open ComponentGalleryPanel\nwait 1\n"
                                 "tap ParasBtn\n"
                                 "expect text haptic transient 0.90/0.30, rumble on controller 1, felt\n"
                                 "wait 0.5\n"
                                 "tap CloseBtn\nwait 1\ntap SettingBtn\nwait 1\ntap ShakeBtn\nwait 0.5\ntap CloseBtn\nwait 1\n"
                                 "dev open ComponentGalleryPanel\nwait 1\n"
                                 "tap HeavyBtn\n"
                                 "expect text haptic HeavyImpact silenced\n"
                                 "wait 0.5\n"
                                 "expect text gyro bar 0.00\n");
    ASSERT_EQ(r.status, 0) << Tail(r.out);
    // Listed on the screen after the tap, and not on the one after the next command.
    const size_t heavy = r.out.find("haptic HeavyImpact silenced");
    const size_t next = r.out.find("> wait 0.5", heavy);
    ASSERT_NE(next, std::string::npos);
    EXPECT_EQ(r.out.find("haptic HeavyImpact silenced", next), std::string::npos) << Tail(r.out);
}

TEST(FrameHooksTest, DeviceActionsRefuseWhatTheyCannotDo) {
    const struct {
        const char* command;
        const char* line;
    } cases[] = {
        {"tilt", "error: usage: tilt gravity X Y Z [SECONDS] | tilt rate X Y Z"},
        {"tilt gravity 1 2", "error: usage: tilt gravity X Y Z [SECONDS]"},
        {"tilt rate 0 40 0 1", "error: usage: tilt gravity X Y Z [SECONDS]"},
        {"tilt spin 0 0 0", "error: usage: tilt gravity X Y Z [SECONDS]"},
        {"taps StartBtn", "error: usage: taps NAME N [SECONDS]"},
        {"taps StartBtn 0", "error: usage: taps NAME N [SECONDS]"},
        {"taps NoSuchBtn 3", "error: tap 1 of 3: no element named \"NoSuchBtn\""},
    };
    for (const auto& c : cases) {
        const Outcome r = GameScript(std::string("wait 3\n") + c.command + "\n");
        EXPECT_EQ(r.status, 1) << c.command;
        EXPECT_NE(r.out.find(c.line), std::string::npos) << c.command << "\n" << Tail(r.out);
    }
}
