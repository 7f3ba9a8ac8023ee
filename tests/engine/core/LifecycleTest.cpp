/*
 * Pins down the order in which components are woken, started, updated and destroyed, and how
 * objects are found and reparented. Probe components append each hook call to one shared trace,
 * which tests clear just before the stretch they want to see and then compare as a whole.
 * Templates hold back waking until their builder has finished, and Destroy only marks an object
 * until the frame ends. Further component types exist to try base classes, interfaces and unusual
 * overrides of the frame hooks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// Shared by all probes, so it shows the order between objects as well as within one.
std::vector<std::string> g_trace;

class Probe : public Component {
public:
    // Read when a hook fires, not when the probe is added. A hook that ran before the label was
    // set would show up in the trace as "?".
    std::string label = "?";
    // Stays -1 until Start runs, which tells "never started" apart from a start that saw the
    // default 0.
    int valueAtStart = -1;
    int value = 0;
    void Awake() override { g_trace.push_back(label + ".Awake"); }
    void OnEnable() override { g_trace.push_back(label + ".OnEnable"); }
    void Start() override {
        valueAtStart = value;
        g_trace.push_back(label + ".Start");
    }
    void Update() override { g_trace.push_back(label + ".Update"); }
    void LateUpdate() override { g_trace.push_back(label + ".LateUpdate"); }
    void OnDisable() override { g_trace.push_back(label + ".OnDisable"); }
    void OnDestroy() override { g_trace.push_back(label + ".OnDestroy"); }
};

// Has no tie to Component, so a query for it must find the second base of a component.
struct IMarker {
    virtual ~IMarker() = default;
    virtual int Mark() const = 0;
};
class Marked : public Component, public IMarker {
public:
    int Mark() const override { return 7; }
};
class MarkedMore : public Marked {};

// Frame hooks reached every way a type can override them: inherited from a base that overrides, kept
// out of reach, or overloaded.
class Ticks : public Component {
public:
    int fixed = 0, updates = 0, late = 0, gui = 0;
    void FixedUpdate() override { ++fixed; }
    void Update() override { ++updates; }
};
// Overrides nothing itself; its hooks count as overridden only if the inherited ones are taken
// into account.
class TicksToo : public Ticks {};
// Private overrides still run through a virtual call on the base, but code outside the class
// cannot name them directly.
class HiddenTicks : public Component {
public:
    int late = 0, gui = 0;

private:
    void LateUpdate() override { ++late; }
    void OnGUI() override { ++gui; }
};
// Two functions share the name Update, so the name alone does not say which is meant; only the one
// without parameters is the hook.
class OverloadedTicks : public Component {
public:
    int updates = 0;
    void Update() override { ++updates; }
    void Update(int times) { updates += times; }
};
class Still : public Component {};

class LifecycleTest : public ::testing::Test {
protected:
    // The trace is global and would otherwise carry entries over from the test before.
    void SetUp() override { g_trace.clear(); }
    engine::testing::Harness h;
};

// Labels are set after AddComponent, which works because waking waits until the builder is done.
GameObject* BuildTwoNodeTemplate() {
    auto* root = GameObject::Create("Root");
    auto* p = root->AddComponent<Probe>();
    p->label = "root";
    auto* child = GameObject::Create("Child", root->transform());
    auto* c = child->AddComponent<Probe>();
    c->label = "child";
    return root;
}

}  // namespace

TEST_F(LifecycleTest, AwakeRunsInsideInstantiateStartWaitsForNextFrame) {
    Template tpl(BuildTwoNodeTemplate);
    GameObject* root = Instantiate(&tpl);
    // Fields set by the builder exist before Awake; Awake ran in tree order before Instantiate returned.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
    auto* probe = root->GetComponent<Probe>();
    probe->value = 42;  // the caller sets fields between Instantiate and Start
    g_trace.clear();
    h.Step();
    EXPECT_EQ(probe->valueAtStart, 42);
    // Each phase covers the whole tree, parent first, before the next begins: the child has
    // started before the root gets its first Update.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"root.Start", "child.Start", "root.Update", "child.Update",
                                                 "root.LateUpdate", "child.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredChildrenFirstAndHandlesGoFalse) {
    Template tpl(BuildTwoNodeTemplate);
    GameObject* root = Instantiate(&tpl);
    // One full frame first, so that Start and the first updates are over and the trace holds only
    // what destruction causes.
    h.Step();
    Ref<Probe> rootRef(root->GetComponent<Probe>());
    Ref<GameObject> childRef(root->Find("Child"));
    g_trace.clear();
    Destroy(root);
    EXPECT_TRUE(rootRef);  // still there until the end of the frame
    EXPECT_TRUE(root->PendingDestroy());
    h.Step();
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(childRef);
    // No update after the destroy call; hooks at the end of the frame, children first.
    EXPECT_EQ(g_trace,
              (std::vector<std::string>{"child.OnDisable", "child.OnDestroy", "root.OnDisable", "root.OnDestroy"}));
}

TEST_F(LifecycleTest, DelayedDestroyAndInactiveObjects) {
    auto* go = GameObject::Create("Timed");
    Ref<GameObject> ref(go);
    Destroy(go, 0.5);
    // 0.4 s is short of the 0.5 s delay; 0.2 s more makes 0.6 s and passes it.
    h.Advance(0.4);
    EXPECT_TRUE(ref);
    h.Advance(0.2);
    EXPECT_FALSE(ref);

    auto* hidden = GameObject::Create("Hidden");
    // Hidden before the probe is added, so Awake is held back as well, not only the updates.
    hidden->SetActive(false);
    auto* p = hidden->AddComponent<Probe>();
    p->label = "hidden";
    h.Step(2);
    EXPECT_TRUE(g_trace.empty()) << "an inactive object neither wakes nor updates";
    hidden->SetActive(true);
    h.Step();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"hidden.Awake", "hidden.OnEnable", "hidden.Start", "hidden.Update",
                                                 "hidden.LateUpdate"}));
}

TEST_F(LifecycleTest, QueriesMatchBaseClassesAndInterfacesInOrder) {
    auto* go = GameObject::Create("Q");
    go->AddComponent<Probe>();
    auto* a = go->AddComponent<MarkedMore>();
    auto* b = go->AddComponent<Marked>();
    auto* child = GameObject::Create("Kid", go->transform());
    auto* c = child->AddComponent<Marked>();
    // The first match in the order of adding wins, and a derived type counts. The compared pointer
    // is converted to the interface type, so a differing base address does not matter.
    EXPECT_EQ(go->GetComponent<IMarker>(), a);
    EXPECT_EQ(go->GetComponents<Marked>(), (std::vector<Marked*>{a, b}));
    // The search includes the object itself: two markers on it and one on the child.
    EXPECT_EQ(go->GetComponentsInChildren<IMarker>().size(), 3u);
    EXPECT_EQ(child->GetComponentInParent<Probe>(), go->GetComponent<Probe>());
    child->SetActive(false);
    // The inactive child drops out of the search unless true is passed, but Find still returns it.
    EXPECT_EQ(go->GetComponentsInChildren<Marked>().size(), 2u);
    EXPECT_EQ(go->GetComponentsInChildren<Marked>(true).size(), 3u);
    EXPECT_EQ(go->Find("Kid"), child);
    // The handle is typed on the interface, yet must still notice that the component behind it was
    // destroyed.
    Ref<IMarker> iref(c);
    EXPECT_TRUE(iref);
    Destroy(child);
    h.Step();
    EXPECT_FALSE(iref);
}

TEST_F(LifecycleTest, SetParentKeepsWorldPose) {
    auto* a = GameObject::Create("A");
    a->transform()->SetPosition({1, 2, 3});
    a->transform()->SetLocalEulerAngles({0, 90, 0});
    a->transform()->SetLocalScale({2, 2, 2});
    auto* b = GameObject::Create("B");
    b->transform()->SetPosition({5, 0, 0});
    // Keeping the world pose means the local one is recomputed: under a parent scaled by 2, the
    // local scale becomes 0.5 so that the world scale stays 1.
    b->transform()->SetParent(a->transform(), true);
    const glm::vec3 w = b->transform()->position();
    EXPECT_NEAR(w.x, 5, 1e-4);
    EXPECT_NEAR(w.y, 0, 1e-4);
    EXPECT_NEAR(w.z, 0, 1e-4);
    EXPECT_NEAR(b->transform()->lossyScale().x, 1, 1e-4);
    auto* c = GameObject::Create("C");
    // Without it the local pose stays at the origin, so the object lands on its new parent, at x =
    // 1.
    c->transform()->SetParent(a->transform(), false);
    EXPECT_NEAR(c->transform()->position().x, 1, 1e-4);
    EXPECT_EQ(a->transform()->childCount(), 2);
    EXPECT_EQ(c->transform()->GetSiblingIndex(), 1);
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(a->transform()->GetChild(0), c->transform());
}

TEST_F(LifecycleTest, EveryOverriddenFrameHookRunsAndOnlyThoseAreCalled) {
    // The mask is worked out from the type alone, so a wrong one stops the build before any test
    // runs.
    static_assert(FrameHooksOf<Still>() == 0);
    static_assert(FrameHooksOf<TicksToo>() == (kFixedUpdateHook | kUpdateHook));
    static_assert(FrameHooksOf<HiddenTicks>() == (kLateUpdateHook | kOnGuiHook));
    auto* go = GameObject::Create("Ticking");
    auto* inherited = go->AddComponent<TicksToo>();
    auto* hidden = go->AddComponent<HiddenTicks>();
    auto* overloaded = go->AddComponent<OverloadedTicks>();
    go->AddComponent<Still>();
    h.Step();
    h.Step();
    // Only some fixed updates are asked for, not an exact number; the per-frame hooks must run
    // once per step, so twice here.
    EXPECT_GT(inherited->fixed, 0);
    EXPECT_EQ(inherited->updates, 2);
    EXPECT_EQ(hidden->late, 2);
    EXPECT_EQ(hidden->gui, 2);
    EXPECT_EQ(overloaded->updates, 2);
}
