#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// The answer by walking the parents, as the cached one must always be.
bool Walked(const GameObject* g) {
    for (; g; g = g->Parent())
        if (!g->activeSelf()) return false;
    return true;
}

class Counter : public Component {
public:
    int enables = 0;
    int disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

TEST(ActiveInHierarchyTest, FollowsEveryAncestorThroughSetActiveAndSetParent) {
    engine::testing::Harness h;
    // Two trees: root0/a/b/c and root1/d/e, plus a child made under an inactive parent.
    std::vector<GameObject*> all;
    GameObject* root0 = GameObject::Create("root0");
    GameObject* root1 = GameObject::Create("root1");
    GameObject* a = GameObject::Create("a", root0->transform());
    GameObject* b = GameObject::Create("b", a->transform());
    GameObject* c = GameObject::Create("c", b->transform());
    GameObject* d = GameObject::Create("d", root1->transform());
    root1->SetActive(false);
    GameObject* e = GameObject::Create("e", d->transform());
    EXPECT_FALSE(e->activeInHierarchy()) << "made under an inactive ancestor";
    all = {root0, root1, a, b, c, d, e};
    auto* counter = c->AddComponent<Counter>();

    std::mt19937 rng(7);
    for (int step = 0; step < 400; ++step) {
        GameObject* g = all[rng() % all.size()];
        if (rng() % 3 == 0) {
            GameObject* p = all[rng() % all.size()];
            // Moving under its own subtree is refused by SetParent; the flags must still agree.
            g->transform()->SetParent(rng() % 4 == 0 ? nullptr : p->transform(), rng() % 2 == 0);
        } else {
            g->SetActive(!g->activeSelf());
        }
        for (const GameObject* x : all)
            ASSERT_EQ(x->activeInHierarchy(), Walked(x)) << x->name() << " after step " << step;
        // The component hears of every flip exactly once.
        ASSERT_EQ(counter->enables - counter->disables, Walked(c) ? 1 : 0) << "after step " << step;
    }
}

}  // namespace
