// The on-screen console and the frame-rate counter.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/devtools/ComFPSCounter.h"
#include "game/devtools/JubOnGUIDebug.h"
#include "game/frame/GlobalSettingData.h"

namespace {

// Sends lines to the on-screen console and reads back the labels drawn in the next frame, then
// runs the frame-rate counter at several time scales. With EnableGUIDebug on, a line becomes a
// label; with it off, it goes to the error log. The switch lives in a shared settings object, so
// the fixture's destructor turns it off again for the tests that follow.
class OnScreenLog : public ::testing::Test {
protected:
    void Switch(bool on) { JubFramework::GlobalSettingData::Instance()->EnableGUIDebug = on; }
    ~OnScreenLog() override { Switch(false); }
    std::vector<std::string> Drawn() {
        std::vector<std::string> out;
        for (const auto& l : engine::ImmediateGui::Get().labels()) out.push_back(l.text);
        return out;
    }
    engine::testing::Harness h_;
};

TEST_F(OnScreenLog, LinesAreDrawnBelowASpaceAndTheTwentySecondDropsTheFirst) {
    Switch(true);
    for (int i = 1; i <= 22; ++i) JubOnGUIDebug::Log("line " + std::to_string(i));
    JubOnGUIDebug::Log("");
    h_.Step(1);
    auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 20u) << "21 kept, the empty one not drawn";
    EXPECT_EQ(drawn.front(), "line 3");
    EXPECT_EQ(drawn.back(), "line 22");
    EXPECT_FLOAT_EQ(engine::ImmediateGui::Get().labels().front().top, JubOnGUIDebug::TopSpace);
    EXPECT_EQ(JubOnGUIDebug::Current()->gameObject()->name(), "JubOnGUIDebug");

    JubOnGUIDebug::HideLog();
    JubOnGUIDebug::Log("fresh");
    h_.Step(1);
    EXPECT_EQ(Drawn(), std::vector<std::string>{"fresh"}) << "a new console with only the new line";
}

TEST_F(OnScreenLog, WithTheSwitchOffLinesGoToTheErrorLog) {
    Switch(false);
    JubOnGUIDebug::Log("to the log");
    JubOnGUIDebug::Log(42);
    h_.Step(1);
    EXPECT_FALSE(JubOnGUIDebug::Current());
    EXPECT_TRUE(Drawn().empty());
    EXPECT_TRUE(h_.log().Contains("to the log"));
    EXPECT_TRUE(h_.log().Contains("42"));
}

TEST_F(OnScreenLog, TheCounterShowsTheAveragedRateClampedAndPreformatted) {
    engine::ui::Node text = engine::ui::Text("Fps", "", 20);
    auto* counter = text.go()->AddComponent<ComFPSCounter>();
    h_.Advance(1.0);
    EXPECT_EQ(text.Get<engine::Text>()->text(), "60");
    EXPECT_EQ(counter->_currentFPS, 60);
    engine::Time::SetTimeScale(0.0f);
    h_.Advance(1.0);
    EXPECT_EQ(text.Get<engine::Text>()->text(), "00");
    // Six times the normal 60 would be 360, so the counter stops at its upper limit of 300.
    engine::Time::SetTimeScale(6.0f);
    h_.Advance(1.0);
    EXPECT_EQ(text.Get<engine::Text>()->text(), "300");
    // The time scale is global, so it goes back to 1 before anything else runs.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(ComFPSCounter::StringsFrom00To300()[7], "07");
    EXPECT_EQ(ComFPSCounter::StringsFrom00To300()[123], "123");

    // Without a text component the counter must survive its updates and log the problem.
    auto* bare = engine::GameObject::Create("NoText")->AddComponent<ComFPSCounter>();
    h_.Step(2);
    EXPECT_FALSE(bare->_text);
    EXPECT_TRUE(h_.log().Contains("needs a text component"));
}

}  // namespace
