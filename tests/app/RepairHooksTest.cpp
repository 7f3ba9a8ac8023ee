// The `dev repair` aid: a repair of any car type from the lot, and one clear line (status 1) for what it
// cannot do.

#include <gtest/gtest.h>

#include <string>

#include "tests/app/GameScriptSupport.h"

using namespace brevalto::app;

namespace {

using brevalto::app::testing::GameScript;
using brevalto::app::testing::Outcome;

constexpr const char* kToLot = "wait 3\ntap StartBtn\nwait 5\n";

TEST(RepairHooksTest, TheAidRefusesWhatItCannotRepairWithOneLine) {
    const struct {
        const char* command;
        const char* line;
    } cases[] = {
        {"dev repair 9999999", "error: unknown car type 9999999"},
        {"dev repair 1009000 Bubble Polish", "error: unknown operation Polish"},
        {"dev repair 1009000 Decal", "error: unknown operation Decal"},
        {"dev repair 1003000 Water AddOil", "error: an electric car has no engine bay for AddOil"},
        {"dev repair", "error: usage: dev repair TYPE"},
    };
    for (const auto& c : cases) {
        const Outcome r = GameScript(std::string(kToLot) + c.command + "\n");
        EXPECT_EQ(r.status, 1) << c.command;
        EXPECT_NE(r.out.find(c.line), std::string::npos) << r.out.substr(r.out.size() > 2000 ? r.out.size() - 2000 : 0);
    }
    const Outcome loading = GameScript("dev repair 1009000\n");
    EXPECT_EQ(loading.status, 1);
    EXPECT_NE(loading.out.find("error: a scene is loading"), std::string::npos);
}

TEST(RepairHooksTest, TheAidStartsARepairOfTheGivenOperations) {
    const Outcome r = GameScript(std::string(kToLot) +
                                 "dev repair 1009000 Water Ignition\nwait 10\n"
                                 "expect text repair 1009000 #1, operation 1/2 Water\n"
                                 "expect text list: > Water | Ignition\n");
    EXPECT_EQ(r.status, 0) << r.out.substr(r.out.size() > 3000 ? r.out.size() - 3000 : 0);
}

}  // namespace
