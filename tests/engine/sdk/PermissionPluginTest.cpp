// The permission plug-in stand-in: what answers a request (the player, a preset, the setting, or what the
// system already knows), and that callbacks come inside the call.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdk/PermissionPlugin.h"
#include "engine/testing/Harness.h"

namespace {

struct Heard {
    std::vector<std::string> all;
    engine::PermissionCallbacks callbacks() {
        return {[this](const std::string& n) { all.push_back("granted " + n); },
                [this](const std::string& n) { all.push_back("denied " + n); },
                [this](const std::string& n) { all.push_back("never " + n); }};
    }
};

TEST(PermissionPlugin, APresetAnswersOnceThenTheSettingAndWhatTheSystemKnowsAnswersAtOnce) {
    engine::testing::Harness h;
    auto& plugin = engine::PermissionPlugin::Get();
    plugin.settings.answer = engine::PermissionAnswer::Hold;
    Heard heard;

    plugin.PresetNext(engine::PermissionAnswer::Deny);
    plugin.Request({"a"}, heard.callbacks());
    EXPECT_EQ(heard.all, (std::vector<std::string>{"denied a"})) << "answered inside the call";
    EXPECT_FALSE(plugin.Preset());

    plugin.Request({"a", "b"}, heard.callbacks());
    EXPECT_EQ(plugin.Held(), (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(plugin.Answer(engine::PermissionAnswer::Hold));
    ASSERT_TRUE(plugin.Answer(engine::PermissionAnswer::Grant));
    EXPECT_FALSE(plugin.Answer(engine::PermissionAnswer::Grant)) << "nothing waits any more";

    // Granted names are not asked again; a name refused for good answers "never" until granted.
    plugin.SetGranted("c", false);
    plugin.Request({"b"}, heard.callbacks());
    plugin.PresetNext(engine::PermissionAnswer::Never);
    plugin.Request({"c"}, heard.callbacks());
    plugin.Request({"c"}, heard.callbacks());
    EXPECT_TRUE(plugin.Held().empty());
    plugin.SetGranted("c", true);
    plugin.Request({"c"}, heard.callbacks());
    EXPECT_EQ(heard.all, (std::vector<std::string>{"denied a", "granted a", "granted b", "granted b", "never c",
                                                   "never c", "granted c"}));
    EXPECT_EQ(plugin.Asked(), (std::vector<std::string>{"a", "a", "b", "b", "c", "c", "c"}));
}

}  // namespace
