/*
 * Runs tweens, delayed calls and timelines inside a Harness and compares the results with
 * hand-computed values. A frame lasts 1/60 s, so Step(30) is half a second; Advance takes seconds
 * instead. Tweens are started through static Tween functions, and each test declares its own
 * Harness before it creates objects or tweens. Besides values, the tests pin down when callbacks
 * fire, which tweens a kill or a destroyed object takes along, and in what order overlapping
 * tweens write.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

using namespace engine;
using engine::testing::Harness;

namespace {

constexpr float kNear = 1e-3f;

Transform* Make(const char* name) {
    return GameObject::Create(name)->transform();
}

// Makes a delayed call from its own Start, as game code does, to pin down when such a call fires.
class Caller : public Component {
public:
    std::vector<int64_t>* fired = nullptr;
    void Start() override {
        // The lambda holds this, and passing this as the owner ties the call to the component's
        // object. The frame number is recorded rather than the time, so an error of a single frame
        // shows.
        Tween::DelayedCall(this, 0.5f, [this] { fired->push_back(Time::frameCount()); });
    }
};

}  // namespace

TEST(TweenTest, MovesWithItsEaseAndCompletesOnceAtTheEnd) {
    Harness h;
    Transform* t = Make("box");
    int done = 0;
    Tween::MoveLocal(t, {10, 0, 0}, 1.0f).OnComplete([&] { ++done; });
    // Both tweens reach y: MoveLocal heads for 0 there, but the later MoveY decides the result.
    // Halfway, OutQuad gives 0.75, so y is 4 * 0.75 = 3 while the linear x is at 5.
    Tween::MoveY(t, 4.0f, 1.0f).SetEase(Ease::OutQuad);
    h.Step(30);
    EXPECT_NEAR(t->localPosition().x, 5.0f, kNear);
    EXPECT_NEAR(t->localPosition().y, 3.0f, kNear);
    h.Step(30);
    EXPECT_NEAR(t->localPosition().x, 10.0f, kNear);
    EXPECT_NEAR(t->localPosition().y, 4.0f, kNear);
    EXPECT_EQ(done, 1);
    // Further frames after the end must neither repeat the completion call nor leave a tween in
    // the count.
    h.Step(5);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Tween::Count(), 0);
}

TEST(TweenTest, ADelayedTweenTakesItsStartValueWhenItStarts) {
    Harness h;
    Transform* t = Make("tip");
    Tween::MoveLocalX(t, 10.0f, 1.0f).SetDelay(0.5f);
    h.Step(15);
    EXPECT_EQ(t->localPosition().x, 0.0f);
    t->SetLocalPosition({4, 0, 0});  // moved by something else while the tween waits
    // The first 15 frames use up the rest of the delay and the next 30 are half the tween: 4 + (10
    // - 4) * 0.5 = 7. A start value taken at creation would give 5.
    h.Step(15 + 30);
    EXPECT_NEAR(t->localPosition().x, 7.0f, kNear);

    Transform* u = Make("from");
    Tween::Scale(u, 1.0f, 1.0f).From(glm::vec3(0.0f)).SetEase(Ease::OutBack);
    h.Step(30);
    EXPECT_NEAR(u->localScale().x, Evaluate(Ease::OutBack, 0.5f), kNear);
    // OutBack is about 1.088 at its middle, so this fails if the tween clamps eased values to the
    // target.
    EXPECT_GT(u->localScale().x, 1.0f);
}

TEST(TweenTest, YoyoAndRestartLoops) {
    Harness h;
    std::vector<float> seen;
    int done = 0;
    float v = -1;
    // A pass lasts 0.5 s and counts as one loop, so four yoyo loops are two round trips in 2 s,
    // the eight quarters sampled below.
    Tween::Value(nullptr, 0.0f, 1.0f, 0.5f, [&](float x) { v = x; })
        .SetLoops(4, LoopType::Yoyo)
        .OnComplete([&] { ++done; });
    for (int quarter = 0; quarter < 8; ++quarter) {
        h.Step(15);  // 0.25 s
        seen.push_back(v);
    }
    std::vector<float> want = {0.5f, 1, 0.5f, 0, 0.5f, 1, 0.5f, 0};
    ASSERT_EQ(seen.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(seen[i], want[i], kNear) << i;
    EXPECT_EQ(done, 1);

    // Endless: still there and back after many passes, and never complete.
    Transform* t = Make("pulse");
    t->SetLocalScale(glm::vec3(0.9f));
    Tween::Scale(t, 1.0f, 1.0f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++done; });
    Transform* r = Make("hand");
    Tween::MoveLocalY(r, 400.0f, 1.0f).SetLoops(-1);
    // Ten passes are done and the eleventh is half over. The yoyo is on its way up again, 0.9 +
    // 0.1 * 0.5 = 0.95, and the restarting move is at 400 * 0.5 = 200.
    h.Advance(10.5);
    EXPECT_NEAR(t->localScale().x, 0.95f, 2e-3f);
    EXPECT_NEAR(r->localPosition().y, 200.0f, 2.0f);  // each pass starts again from the start
    h.Advance(1.5);                                   // 12 s: back at the start after six round trips
    EXPECT_NEAR(t->localScale().x, 0.9f, 2e-3f);
    // The count is still the one from the finite tween above; an endless tween adds nothing to it.
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(Tween::IsTweening(t));
}

TEST(TweenTest, IgnoringTheTimeScaleKeepsRealTime) {
    Harness h;
    Transform* game = Make("game");
    Transform* real = Make("real");
    bool gameCall = false, realCall = false;
    Tween::MoveLocalX(game, 1.0f, 0.5f);
    Tween::MoveLocalX(real, 1.0f, 0.5f).SetIgnoreTimeScale();
    Tween::DelayedCall(nullptr, 0.2f, [&] { gameCall = true; });
    Tween::DelayedCall(nullptr, 0.2f, [&] { realCall = true; }).SetIgnoreTimeScale();
    Time::SetTimeScale(0.0f);
    // With the scale at zero, a full second of frames moves the scaled tween and its call by
    // nothing, while the unscaled pair runs past both 0.5 s and 0.2 s.
    h.Advance(1.0);
    EXPECT_EQ(game->localPosition().x, 0.0f);
    EXPECT_FALSE(gameCall);
    EXPECT_NEAR(real->localPosition().x, 1.0f, kNear);
    EXPECT_TRUE(realCall);
    Time::SetTimeScale(2.0f);
    h.Step(8);  // 8 frames at double speed: a little over 0.25 s of game time
    // Game time is 8 * 2 / 60 = 0.267 s. That is 16/30 of the 0.5 s move and already past the 0.2
    // s of the delayed call.
    EXPECT_NEAR(game->localPosition().x, 16.0f / 30.0f, kNear);
    EXPECT_TRUE(gameCall);
}

TEST(TweenTest, KillCancelsTheObjectsTweensAndDelayedCallsOnly) {
    Harness h;
    GameObject* hand = GameObject::Create("hand");
    GameObject* other = GameObject::Create("other");
    std::vector<std::string> calls;
    // The returned callback keeps its own copy of the label, since s is gone when note returns,
    // and refers to calls, which outlives the tweens used here.
    auto note = [&](std::string s) { return [&calls, s] { calls.push_back(s); }; };
    Tween::MoveLocalX(hand->transform(), 1.0f, 0.2f).OnComplete(note("hand move"));
    Tween::DelayedCall(hand, 0.1f, note("hand call"));
    Tween::DelayedCall(hand->transform(), 0.1f, note("hand transform call"));
    Tween::DelayedCall(other, 0.1f, note("other call"));
    Tween unowned = Tween::DelayedCall(nullptr, 0.1f, note("unowned by id"));
    Tween::DelayedCall(nullptr, 0.1f, note("unowned"));
    h.Step();
    // Ownership is judged by object, so this also ends the calls made with the GameObject itself
    // as owner. The unowned call can't be reached that way and is killed by its id.
    Tween::Kill(hand->transform());  // a component stands for its object
    Tween::Kill(unowned.id());
    EXPECT_FALSE(Tween::IsTweening(hand));
    EXPECT_FALSE(unowned.IsActive());
    h.Advance(0.5);
    // A kill is not a completion: "hand move" must not appear even though its tween was running.
    EXPECT_EQ(calls, (std::vector<std::string>{"other call", "unowned"}));
    // One frame of a 0.2 s move is 1/12, about 0.083, so any further frame would push x past 0.1.
    EXPECT_LT(hand->transform()->localPosition().x, 0.1f);  // stopped where the kill found it

    Tween::MoveLocalX(other->transform(), 1.0f, 1.0f).OnComplete(note("killed all"));
    Tween::DelayedCall(nullptr, 0.1f, note("killed all"));
    Tween::KillAll();
    h.Advance(1.5);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(Tween::Count(), 0);
}

TEST(TweenTest, DestroyedTargetsAndOwnersDropTheirTweensSilently) {
    Harness h;
    GameObject* popup = GameObject::Create("popup");
    // The content is a child of the popup, so its scale tween has to end although the destroyed
    // object is its parent and not its own target.
    GameObject* child = GameObject::Create("content", popup->transform());
    std::vector<std::string> calls;
    Tween::DelayedCall(popup, 0.3f, [&] { calls.push_back("ProcessShowFinished"); });
    Tween::Scale(child->transform(), 2.0f, 0.3f).OnComplete([&] { calls.push_back("scaled"); });
    Tween::Value(popup, 0.0f, 1.0f, 0.3f, [&](float) { calls.push_back("value"); }).OnComplete([&] {
        calls.push_back("value done");
    });
    Tween::DelayedCall(nullptr, 0.3f, [&] { calls.push_back("nobody's"); });
    h.Step();
    // The Value tween may already have reported during the first frame. Emptying the list here
    // means that any later "value" entry comes from after the Destroy call.
    calls.clear();
    Destroy(popup);  // the content goes with it at the end of the frame
    // A second is well past the 0.3 s of each tween and call, so whatever survived the destroy
    // would have fired by now.
    h.Advance(1.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"nobody's"}));
    EXPECT_EQ(Tween::Count(), 0);
}

TEST(TweenTest, ADelayedCallMadeInAFrameCountsFromThatFrame) {
    Harness h;
    std::vector<int64_t> fired;
    h.Step();
    GameObject::Create("caller")->AddComponent<Caller>()->fired = &fired;
    h.Step();  // Start runs in frame 2 and makes the call
    // This reaches frame 31. A call that counted the delta of the frame it was made in would have
    // fired already.
    h.Step(29);
    EXPECT_TRUE(fired.empty());
    h.Step();
    EXPECT_EQ(fired, (std::vector<int64_t>{32}));  // 30 frames after the one it was made in
}

TEST(TweenTest, TweensOnOnePropertyRunInCreationOrder) {
    Harness h;
    Transform* button = Make("button");
    int ends = 0;
    // The press needs 6 frames and the release begins after 3, so for a while both write the same
    // scale. Neither replaces the other: both must complete, and the release, which was created
    // later and ends later, leaves the final 1.0.
    Tween::Scale(button, 1.2f, 0.1f).OnComplete([&] { ++ends; });  // press
    h.Step(3);
    Tween::Scale(button, 1.0f, 0.1f).OnComplete([&] { ++ends; });  // release before the press ended
    h.Advance(0.3);
    EXPECT_EQ(ends, 2);
    EXPECT_NEAR(button->localScale().x, 1.0f, 1e-5f);
}

TEST(TweenTest, RotateToTurnsTheShortWayAndRotateByKeepsWholeTurns) {
    Harness h;
    Transform* hood = Make("hood");
    hood->SetLocalEulerAngles({-55, 0, 0});
    ASSERT_NEAR(hood->localEulerAngles().x, 305.0f, kNear);
    // The turn goes from -55 up to 0, so halfway is -27.5, read back as 332.5. Blending the raw
    // readings 305 and 0 would pass through 152.5 instead.
    Tween::RotateLocal(hood, {0, 0, 0}, 1.0f);
    h.Step(30);
    EXPECT_NEAR(hood->localEulerAngles().x, 332.5f, 0.01f);
    h.Step(30);
    EXPECT_NEAR(glm::length(hood->localEulerAngles() - glm::vec3(0.0f)), 0.0f, 0.01f);

    Transform* wheel = Make("wheel");
    float lowest = 360;
    // Start and end are the same orientation, so blending between two rotations would not move at
    // all. The tween has to follow the angle: a quarter of -360 is -90, read back as 270.
    Tween::RotateLocalBy(wheel, {0, 0, -360}, 1.0f).OnUpdate([&] {
        lowest = std::min(lowest, wheel->localEulerAngles().z);
    });
    h.Step(15);
    EXPECT_NEAR(wheel->localEulerAngles().z, 270.0f, 0.01f);
    h.Step(45);
    EXPECT_LT(lowest, 10.0f);  // it went all the way round
    // A quaternion and its negative describe the same rotation, hence the absolute value; glm's
    // constructor takes w first, so (1, 0, 0, 0) is no rotation.
    EXPECT_NEAR(std::abs(glm::dot(wheel->localRotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-4f);

    // A pitch past 90 reads back as its twin (60, 180, 180); the turn still moves one axis only.
    Transform* flap = Make("flap");
    flap->SetLocalEulerAngles({120, 0, 0});
    Tween::RotateLocal(flap, {140, 0, 0}, 1.0f);
    h.Step(30);
    // Halfway from 120 to 140 is 130. Comparing orientations avoids the Euler reading, which has
    // more than one form for the same turn.
    glm::quat want = EulerToQuat({130, 0, 0});
    EXPECT_NEAR(std::abs(glm::dot(flap->localRotation(), want)), 1.0f, 1e-4f);
}

TEST(TweenTest, TimelineRunsInsertsAtAbsoluteTimes) {
    Harness h;
    Transform* sale = Make("SaleBtn");
    std::vector<std::string> calls;
    // Append places a tween after what is already there, Insert at a time counted from the start
    // of the timeline. The zero-length scale makes the button vanish at once, so the next tween
    // grows it from 0 to 1. The last insert starts at 2.0 and lasts 0.5, which gives the duration
    // of 2.5.
    auto seq = Tween::Sequence()
                   .Append(Tween::Scale(sale, 0.0f, 0.0f))
                   .Append(Tween::Scale(sale, 1.0f, 0.5f))
                   .Insert(0.67f, Tween::Scale(sale, 1.2f, 0.17f))
                   .Insert(0.84f, Tween::Scale(sale, 1.0f, 0.17f))
                   .InsertCallback(1.0f, [&] { calls.push_back("at 1 s"); })
                   .Insert(2.0f, Tween::MoveY(sale, -1.0f, 0.5f));
    seq.OnComplete([&] { calls.push_back("done"); });
    EXPECT_NEAR(seq.Duration(), 2.5f, 1e-5f);
    h.Step(15);  // 0.25 s
    EXPECT_NEAR(sale->localScale().x, 0.5f, kNear);
    h.Step(30);  // 0.75 s: inside the first pulse
    EXPECT_GT(sale->localScale().x, 1.0f);
    // Frame 59 is 0.983 s, so the callback at 1.0 must still be waiting.
    h.Step(14);
    EXPECT_TRUE(calls.empty());
    h.Step(1);  // 1.0 s
    EXPECT_EQ(calls, (std::vector<std::string>{"at 1 s"}));
    // 2.25 s is halfway through the move, so y is -0.5; the second pulse ended at 1.01 s, so the
    // scale is back at 1.
    h.Step(75);  // 2.25 s
    EXPECT_NEAR(sale->localScale().x, 1.0f, kNear);
    EXPECT_NEAR(sale->position().y, -0.5f, kNear);
    h.Advance(0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"at 1 s", "done"}));

    // Killing the button's tweens ends a timeline that holds one of them, callbacks and all.
    calls.clear();
    Tween::Sequence()
        .Append(Tween::Scale(sale, 2.0f, 0.5f))
        .AppendCallback([&] { calls.push_back("late"); })
        .OnComplete([&] { calls.push_back("done"); });
    // Five frames are 0.083 s, well inside the first scale, so the kill comes before either
    // callback is due.
    h.Step(5);
    Tween::Kill(sale);
    h.Advance(1.0);
    EXPECT_TRUE(calls.empty());
}

TEST(TweenTest, TimelineRestartsFromItsStartValues) {
    Harness h;
    Transform* barn = Make("BarnFull");
    int pulses = 0;
    Tween::Sequence()
        .Append(Tween::Scale(barn, 1.3f, 0.15f))
        .Append(Tween::Scale(barn, 1.0f, 0.15f))
        .InsertCallback(0.0f, [&] { ++pulses; })
        .SetLoops(3);
    // One pass lasts 0.3 s, and its first half ends on frame 9 at the peak of 1.3.
    h.Step(9);  // 0.15 s
    EXPECT_NEAR(barn->localScale().x, 1.3f, kNear);
    h.Advance(1.0);
    // The callback at time 0 must fire again at the start of each of the three passes, which end
    // after 0.9 s.
    EXPECT_EQ(pulses, 3);
    EXPECT_NEAR(barn->localScale().x, 1.0f, kNear);
}

TEST(TweenTest, PathGoesThroughEveryPoint) {
    Harness h;
    Transform* hand = Make("HandTip");
    std::vector<glm::vec3> pts = {{0, 0, 0}, {100, 100, 0}, {200, 0, 0}};
    Tween::Path(hand, pts, 2.0f);
    // Sixty frames are half of the 2 s, where the curve should meet the middle point. The check
    // there allows a whole unit, the one at the end far less.
    h.Step(60);
    EXPECT_NEAR(glm::length(hand->localPosition() - pts[1]), 0.0f, 1.0f);  // symmetric: halfway is the top
    h.Step(60);
    EXPECT_NEAR(glm::length(hand->localPosition() - pts[2]), 0.0f, kNear);
}

TEST(TweenTest, ShakeLeavesAndReturnsAndColoursBlend) {
    Harness h;
    Transform* cam = Make("MainCam");
    cam->SetLocalPosition({0, 1, 0});
    float lowest = 1;
    // Shake returns to 0, so the target of 0.95 is where the swing is aimed and not where the
    // camera stays. Dropping below 0.97 means at least 0.03 / 0.05, or 60 percent, of the swing
    // was seen.
    Tween::MoveLocalY(cam, 1.0f - 0.05f, 0.1f).SetEase(Ease::Shake).OnUpdate([&] {
        lowest = std::min(lowest, cam->localPosition().y);
    });
    h.Advance(0.2);
    EXPECT_LT(lowest, 0.97f);
    EXPECT_NEAR(cam->localPosition().y, 1.0f, 1e-5f);

    Color c;
    Tween::Value(nullptr, Color::white(), Color::black(), 1.0f, [&](const Color& v) { c = v; });
    h.Step(30);
    EXPECT_NEAR(c.r, 0.5f, kNear);
    // Both colours are opaque, so alpha must stay at 1 while the other channels blend.
    EXPECT_NEAR(c.a, 1.0f, kNear);
}

TEST(TweenTest, FadesACanvasGroupAndDestroysAtTheEndOfTheFade) {
    Harness h;
    GameObject* tip = GameObject::Create("JubTipMessage");
    auto* group = tip->AddComponent<CanvasGroup>();
    // The reference can be asked after the object is gone, whereas the raw tip pointer must not be
    // used after the fade.
    Ref<GameObject> alive(tip);
    Tween::Alpha(group, 0.0f, 1.125f).SetDelay(0.375f).SetEase(Ease::InCubic).OnComplete([tip] {
        Destroy(tip);
    });
    h.Step(22);  // 0.367 s: still waiting
    EXPECT_EQ(group->alpha(), 1.0f);
    h.Step(34);  // about halfway through the fade
    // Frame 56 is 0.933 s, less the delay 0.558 s, or 0.496 of the fade. Cubed that is 0.122, so
    // alpha is about 0.878.
    EXPECT_NEAR(group->alpha(), 1.0f - Evaluate(Ease::InCubic, (56.0f / 60.0f - 0.375f) / 1.125f), 1e-4f);
    // Delay and fade end together at 1.5 s; this runs to about 1.53 s, which leaves time for the
    // deferred destroy.
    h.Advance(0.6);
    EXPECT_FALSE(alive);
}
