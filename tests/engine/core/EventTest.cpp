#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Runtime.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

std::vector<int> g_calls;

class Listener : public Component {
public:
    int id = 0;
    Event<int>* event = nullptr;
    void OnValue(int v) { g_calls.push_back(id * 100 + v); }
    void RemoveSelfAndOther(int v) {
        g_calls.push_back(id * 100 + v);
        event->Remove(this, &Listener::RemoveSelfAndOther);
    }
};

void Global(int v) { g_calls.push_back(v); }

}  // namespace

TEST(EventTest, SnapshotRemovalOfMostRecentAndDeadOwners) {
    engine::testing::Harness h;
    g_calls.clear();
    Event<int> ev;
    auto* a = GameObject::Create("a")->AddComponent<Listener>();
    a->id = 1;
    a->event = &ev;
    auto* b = GameObject::Create("b")->AddComponent<Listener>();
    b->id = 2;

    // Same registration twice: removing drops only the most recent.
    ev.Add(a, &Listener::OnValue);
    ev.Add(b, &Listener::OnValue);
    ev.Add(a, &Listener::OnValue);
    ev.Remove(a, &Listener::OnValue);
    ev.Remove(b, &Listener::RemoveSelfAndOther);  // absent: nothing happens
    ev.Raise(5);
    EXPECT_EQ(g_calls, (std::vector<int>{105, 205}));

    // A handler removing itself during a raise still sees this raise's snapshot, not the next.
    g_calls.clear();
    ev.Clear();
    ev.Add(a, &Listener::RemoveSelfAndOther);
    ev.Add(Global);
    ev.Raise(1);
    ev.Raise(2);
    EXPECT_EQ(g_calls, (std::vector<int>{101, 1, 2}));

    // A destroyed owner is skipped and logged once.
    g_calls.clear();
    ev.Add(b, &Listener::OnValue);
    Destroy(b->gameObject());
    h.Step();
    ev.Raise(3);
    ev.Raise(4);
    EXPECT_EQ(g_calls, (std::vector<int>{3, 4}));
    EXPECT_EQ(h.log().Count("owner was destroyed"), 1);

    ev.Set([](int v) { g_calls.push_back(-v); });
    EXPECT_EQ(ev.Count(), 1u);
    ev.Raise(9);
    EXPECT_EQ(g_calls.back(), -9);
}
