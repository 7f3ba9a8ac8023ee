/*
 * Walks one runtime through its scene operations in order: a direct load, an asynchronous single
 * load, an additive load, an unload and a repeated load. Each registered scene builds one root
 * with a Marker, whose destroy hook raises a shared counter, so the counter tells how many scenes
 * were really torn down. Later checks build on the state left by earlier ones, so the order
 * matters.
 */
#include <gtest/gtest.h>

#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

int g_destroyed = 0;
class Marker : public Component {
public:
    void OnDestroy() override { ++g_destroyed; }
};

void RegisterScenes() {
    SceneManager::Register(0, "Boot", [] { GameObject::Create("BootRoot")->AddComponent<Marker>(); });
    SceneManager::Register(1, "Hub", [] { GameObject::Create("HubRoot")->AddComponent<Marker>(); });
    SceneManager::Register(2, "Extra", [] { GameObject::Create("ExtraRoot")->AddComponent<Marker>(); });
}

}  // namespace

TEST(SceneTest, SingleAndAdditiveLoadsUnloadsAndThePersistentScene) {
    RegisterScenes();
    engine::testing::Harness h;
    // The counter is a global, so it starts from zero here whatever ran before.
    g_destroyed = 0;
    auto& sm = h.runtime().scenes();
    sm.LoadScene(0);
    auto* keeper = GameObject::Create("Keeper");
    DontDestroyOnLoad(keeper);
    EXPECT_EQ(sm.GetActiveScene()->name(), "Boot");

    auto op = sm.LoadSceneAsync(1, LoadSceneMode::Single);
    EXPECT_FALSE(op->isDone);
    // Starting at -1 keeps the first reading from counting as a rise; progress must grow between
    // two polled frames while the load is still being followed.
    float last = -1;
    bool rose = false;
    while (!op->isDone) {
        h.Step();
        if (op->progress > last && last >= 0) rose = true;
        last = op->progress;
    }
    EXPECT_TRUE(rose);
    h.Step();
    EXPECT_EQ(sm.GetActiveScene()->name(), "Hub");
    // The keeper carries no Marker, so the count of 1 comes from BootRoot alone.
    EXPECT_EQ(g_destroyed, 1);  // the boot scene went with its hooks
    EXPECT_TRUE(Ref<GameObject>(keeper));
    // New roots belong to the active scene.
    EXPECT_EQ(GameObject::Create("Later")->scene(), sm.GetActiveScene());

    auto add = sm.LoadSceneAsync(2, LoadSceneMode::Additive);
    h.StepUntil([&] { return add->isDone; });
    // Hub and Extra make 2; the persistent scene that holds the keeper is not counted.
    EXPECT_EQ(sm.sceneCount(), 2);
    EXPECT_EQ(sm.GetActiveScene()->name(), "Hub");
    auto un = sm.UnloadSceneAsync(2);
    h.StepUntil([&] { return un->isDone; });
    h.Step();
    EXPECT_EQ(sm.sceneCount(), 1);
    EXPECT_EQ(g_destroyed, 2);
    // BootRoot and ExtraRoot are gone by now, so the search has a single Marker left to find.
    EXPECT_EQ(h.runtime().FindObjectOfType<Marker>()->gameObject()->name(), "HubRoot");

    // Loading a loaded scene again warns (the game unloads first).
    sm.LoadScene(1, LoadSceneMode::Additive);
    EXPECT_TRUE(h.log().Contains("already loaded"));
}
