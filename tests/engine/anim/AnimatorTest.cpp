/*
 * Drives an animator frame by frame through the test harness and checks its state, clip time and
 * fired events. Play calls and parameter changes are only requests until the next step, so the
 * tests step before they expect a new state. A small component on the same object records the
 * events, which lets the order and the frame of each one be compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;

namespace {

class EventLog : public Component {
public:
    std::vector<std::string> seen;
    void OnAnimationEvent(const std::string& function, const std::string& argument) override {
        // The frame number is part of each entry, so an event fired early or late fails the
        // comparison as surely as a missing one.
        seen.push_back(function + "(" + argument + ")@" + std::to_string(Time::frameCount()));
    }
};

}  // namespace

TEST(AnimatorTest, PlayShowsTheNewStateAndItsClipLengthOneFrameLater) {
    Harness h;
    GameObject* go = GameObject::Create("GameLoadingPopup");
    auto* anim = go->AddComponent<Animator>();
    auto* log = go->AddComponent<EventLog>();
    anim->AddState("Start", 1.0f).AddEvent(0.0f, "OnAnimEvents", "begin");
    anim->AddState("End", 0.75f)
        .AddEvent(0.5f, "OnAnimEvents", "half")
        .AddEvent(0.75f, "OnAnimEvents", "done");
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(0).name, "Start");
    h.Step();
    EXPECT_EQ(log->seen, (std::vector<std::string>{"OnAnimEvents(begin)@1"}));

    anim->Play("End");
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Start"));  // not before the animators tick
    h.Step();
    AnimatorStateInfo info = anim->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.name, "End");
    EXPECT_FLOAT_EQ(info.length, 0.75f);
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.0f);
    h.Step(30);  // 0.5 s into the clip
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo().normalizedTime, 2.0f / 3.0f, 1e-3f);
    h.Step(30);
    // `End` is entered on frame 2 at time 0. At 60 frames a second, 0.5 s is 30 frames, giving
    // frame 32, and 0.75 s is 45 frames, giving frame 47.
    EXPECT_EQ(log->seen, (std::vector<std::string>{"OnAnimEvents(begin)@1", "OnAnimEvents(half)@32",
                                                   "OnAnimEvents(done)@47"}));
    EXPECT_GT(anim->GetCurrentAnimatorStateInfo().normalizedTime, 1.0f);  // ended, no loop, no more events

    anim->Play("Missing");
    EXPECT_TRUE(h.log().Contains("Animator -> Play: no state \"Missing\" on GameLoadingPopup"));
}

TEST(AnimatorTest, ParametersDriveTransitionsAndDisablingStartsOver) {
    Harness h;
    GameObject* go = GameObject::Create("ComHandTip");
    auto* anim = go->AddComponent<Animator>();
    auto* log = go->AddComponent<EventLog>();
    anim->AddState("Tap", 0.5f, true).AddEvent(0.25f, "Press");
    anim->AddState("Idle", 1.0f, true);
    anim->AddState("Pop", 0.2f);
    anim->AddParameter("IsIdle", AnimatorParameterType::Bool);
    anim->AddParameter("Pop", AnimatorParameterType::Trigger);
    anim->AddTransition({"Tap", "Idle", {{"IsIdle", AnimatorConditionMode::If}}});
    anim->AddTransition({"Idle", "Tap", {{"IsIdle", AnimatorConditionMode::IfNot}}});
    anim->AddTransition({"", "Pop", {{"Pop", AnimatorConditionMode::If}}});
    // No condition, only an exit time of 1.0: `Pop` is left once its 0.2 s clip has played
    // through.
    anim->AddTransition({"Pop", "Idle", {}, 1.0f});

    h.Advance(1.0);
    // One second covers the 0.5 s clip twice, so the event at 0.25 s fires at 0.25 and 0.75.
    EXPECT_EQ(log->seen.size(), 2u);  // a looping clip fires its event every pass
    anim->SetBool("IsIdle", true);
    h.Step();
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, "Idle");
    EXPECT_TRUE(anim->GetBool("IsIdle"));

    anim->SetTrigger("Pop");
    h.Step();
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, "Pop");
    // A trigger still set could start the transition again; the next check finds the animator
    // simply staying in `Pop`, as 0.2 s is about 12 frames.
    h.Step();
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, "Pop");  // the trigger was used up
    h.Advance(0.25);
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, "Idle");  // left on its exit time

    anim->SetBool("isIdle", false);  // misspelt: logged, nothing changes
    EXPECT_TRUE(h.log().Contains("Animator -> SetBool: no bool parameter \"isIdle\" on ComHandTip"));
    EXPECT_TRUE(anim->GetBool("IsIdle"));
    // Said once: a caller that sets it every frame does not fill the log.
    for (int i = 0; i < 5; ++i) anim->SetBool("isIdle", false);
    int said = 0;
    // Six calls used the misspelt name, one above and five in the loop, and only one log line may
    // hold it.
    for (const auto& line : h.log().Lines()) said += line.text.find("\"isIdle\"") != std::string::npos;
    EXPECT_EQ(said, 1);

    anim->SetEnabled(false);
    // Read after disabling, so the comparison shows that half a second of frames does not move a
    // disabled animator.
    float before = anim->GetCurrentAnimatorStateInfo().normalizedTime;
    h.Advance(0.5);
    EXPECT_FLOAT_EQ(anim->GetCurrentAnimatorStateInfo().normalizedTime, before);
    anim->SetEnabled(true);
    // The state was `Idle` before. No step runs after enabling, so the return to the first state
    // happens in the call itself.
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, "Tap");
}
