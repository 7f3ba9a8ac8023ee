/*
 * Drives coroutine routines frame by frame through a test harness and checks in which frame each
 * wait ends. Runner writes the frame number to a trace after each wait, so the trace shows both
 * order and timing. Other tests cover the ways a routine ends with its owner, and which predicates
 * Until accepts. The last one counts the shares held on an object's life record while a predicate
 * waits and after it has finished.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

class Runner : public Component {
public:
    std::vector<std::string> trace;
    bool flag = false;

    Routine Waits() {
        trace.push_back("begin@" + std::to_string(Time::frameCount()));
        co_await NextFrame();
        trace.push_back("next@" + std::to_string(Time::frameCount()));
        co_await EndOfFrame();
        trace.push_back("end@" + std::to_string(Time::frameCount()));
        co_await Seconds(0.5);
        trace.push_back("seconds@" + std::to_string(Time::frameCount()));
        // The lambda captures just a pointer and owns nothing, so it may be passed as a temporary;
        // the static assertions further down state that rule.
        co_await Until([this] { return flag; });
        trace.push_back("until@" + std::to_string(Time::frameCount()));
        co_await Child();
        trace.push_back("child-done@" + std::to_string(Time::frameCount()));
        co_await Instant();
        trace.push_back("instant@" + std::to_string(Time::frameCount()));
    }
    Routine Child() {
        co_await NextFrame();
        trace.push_back("child@" + std::to_string(Time::frameCount()));
    }
    // Finishes without ever suspending, so a caller awaiting it goes on in the same frame.
    Routine Instant() { co_return; }
    Routine Forever() {
        for (;;) {
            trace.push_back("tick");
            co_await NextFrame();
        }
    }
    Routine Unscaled() {
        co_await UnscaledSeconds(0.25);
        trace.push_back("unscaled");
    }
};

}  // namespace

TEST(RoutineTest, EveryAwaitableResumesWhereItShould) {
    engine::testing::Harness h;
    h.Step();  // frame 1
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    auto handle = StartRoutine(r, r->Waits());
    EXPECT_EQ(r->trace, (std::vector<std::string>{"begin@1"}));  // runs at once to its first wait
    h.Step();                                                    // frame 2: next frame, then end of frame
    EXPECT_EQ(r->trace.back(), "end@2");
    // Half a second takes 30 frames, from frame 2 to frame 32, so the harness steps at 60 frames a
    // second.
    h.Advance(0.5);
    EXPECT_EQ(r->trace.back(), "seconds@32");
    // Three frames pass with the flag still false, which shows that Until keeps waiting instead of
    // falling through.
    h.Step(3);
    EXPECT_EQ(r->trace.back(), "seconds@32");
    r->flag = true;
    h.Step();  // condition seen at the first check after it became true
    EXPECT_EQ(r->trace.back(), "until@36");
    h.Step();  // nested routine resumes, and its caller goes on in the same frame
    EXPECT_EQ(r->trace[r->trace.size() - 3], "child@37");
    EXPECT_EQ(r->trace[r->trace.size() - 2], "child-done@37");
    EXPECT_EQ(r->trace.back(), "instant@37");
    EXPECT_FALSE(handle.IsRunning());
}

TEST(RoutineTest, EndsWithItsOwnerAndIgnoresTimeScaleWhenUnscaled) {
    engine::testing::Harness h;
    auto* go = GameObject::Create("owner");
    auto* r = go->AddComponent<Runner>();
    auto forever = StartRoutine(r, r->Forever());
    h.Step(2);
    go->SetActive(false);  // deactivation ends routines too
    EXPECT_FALSE(forever.IsRunning());
    go->SetActive(true);
    // A fresh routine is started here because the one ended by deactivation has a dead handle.
    auto again = StartRoutine(r, r->Forever());
    EXPECT_TRUE(again.IsRunning());
    Destroy(go);
    h.Step();
    EXPECT_FALSE(again.IsRunning());

    auto* u = GameObject::Create("u")->AddComponent<Runner>();
    // With scaled time standing still, a wait on scaled seconds would not end; 0.3 s of real steps
    // still carries the unscaled wait past its 0.25 s.
    Time::SetTimeScale(0);
    StartRoutine(u, u->Unscaled());
    h.Advance(0.3);
    EXPECT_EQ(u->trace, (std::vector<std::string>{"unscaled"}));
    // The scale is static state, so it is put back to 1 before going on.
    Time::SetTimeScale(1);

    auto* off = GameObject::Create("off");
    off->SetActive(false);
    auto* o = off->AddComponent<Runner>();
    // Starting on an inactive owner still returns a handle, but one that is not running, and
    // leaves a message in the log.
    EXPECT_FALSE(StartRoutine(o, o->Forever()).IsRunning());
    EXPECT_TRUE(h.log().Contains("owner is inactive"));
}

namespace {

// Tells whether Until can be called with a T. The cast restores the value category, since pred has
// a name and would otherwise be an lvalue: a plain T is tested as a temporary, a T& as a named
// object.
template <class T>
concept UntilTakes = requires(T&& pred) { Until(static_cast<T&&>(pred)); };

const auto kOwning = [keep = std::make_shared<int>(1)] { return *keep == 1; };
const auto kPlain = [] { return true; };
// The constant is const, so remove_const_t is needed to test the ordinary case of a non-const
// temporary.
static_assert(!UntilTakes<std::remove_const_t<decltype(kOwning)>>, "an owning temporary is refused");
static_assert(UntilTakes<decltype(kOwning)&>, "a named predicate is taken");
static_assert(UntilTakes<std::remove_const_t<decltype(kPlain)>>, "a predicate that owns nothing is taken");
// A std::function is accepted as a temporary too, although it has a destructor of its own.
static_assert(UntilTakes<std::function<bool()>>);

class Watcher : public Component {
public:
    bool sawItGo = false;

    Routine WaitUntilGone(Ref<GameObject> target) {
        // The predicate holds a handle, so it must be a named local: Until refuses an owning
        // temporary. As a local of the coroutine it lives in the coroutine's frame across every
        // suspension.
        auto gone = [target] { return !target; };
        co_await Until(gone);
        sawItGo = true;
    }
};

}  // namespace

TEST(RoutineTest, APredicateHoldingAHandleGivesItsShareBackOnce) {
    engine::testing::Harness h;
    auto* target = GameObject::Create("target");
    // Taken before the destroy so that the record can still be inspected once its object has gone.
    const std::shared_ptr<ObjectLife> life = target->Life();
    auto* w = GameObject::Create("watcher")->AddComponent<Watcher>();
    auto handle = StartRoutine(w, w->WaitUntilGone(Ref<GameObject>(target)));
    h.Step(3);
    EXPECT_FALSE(w->sawItGo);
    EXPECT_GT(life.use_count(), 2) << "the waiting predicate holds a share";
    Destroy(target);
    h.Step(2);
    EXPECT_TRUE(w->sawItGo);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(life->object, nullptr);
    // The one share left is the local above. A leaked copy would leave the count higher, and a
    // double release would drop it too low.
    EXPECT_EQ(life.use_count(), 1) << "every share given back, none twice";
}
