// The `dev repair` aid: a repair of any car type from the lot, and one clear line (status 1) for what it
// cannot do.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/testing/Harness.h"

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

// The picture a player sees: the foam wash's bar, half swept, is about half green in the shot, as its line
// says (a filled bar without a sprite once drew full whatever its fill).
TEST(RepairHooksTest, AHalfSweptBarIsHalfFilledInThePicture) {
    engine::testing::TempDir dir;
    const std::string file = dir.path() + "/bar.png";
    const Outcome r = GameScript(std::string(kToLot) +
                                 "dev repair 1009000 Bubble Water\nwait 10\nsweep 0.5\nlook\nshot " + file + "\n");
    ASSERT_EQ(r.status, 0) << r.out.substr(r.out.size() > 3000 ? r.out.size() - 3000 : 0);
    // The bar's line on the last screen, after the sweep.
    const std::string line = "tool Bubble: working, bar ";
    const size_t at = r.out.rfind(line);
    ASSERT_NE(at, std::string::npos) << r.out;
    const float said = std::stof(r.out.substr(at + line.size())) / 100.0f;
    EXPECT_GT(said, 0.3f);
    EXPECT_LT(said, 0.8f);

    std::ifstream png(file, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(png), std::istreambuf_iterator<char>()};
    engine::Texture2D picture(1, 1);
    ASSERT_TRUE(picture.LoadImage(bytes));
    // The bar's fill colour, #5BD16A: the widest green row is the bar.
    int widest = 0;
    for (int y = 0; y < picture.height(); ++y) {
        int run = 0;
        for (int x = 0; x < picture.width(); ++x) {
            const auto c = picture.GetPixel32(x, y);
            run += std::abs(c.r - 0x5B) < 12 && std::abs(c.g - 0xD1) < 12 && std::abs(c.b - 0x6A) < 12;
        }
        widest = std::max(widest, run);
    }
    const float drawn = static_cast<float>(widest) / 520.0f;
    EXPECT_NEAR(drawn, said, 0.06f) << "bar " << said << ", green over " << widest << " px of 520";
}

}  // namespace
