/*
 * Drives one Harness through a store write, a restart, a pause with time away and a quit. The
 * steps build on each other: the clock set before the restart is the base for the time checked
 * after the absence. Quits are counted in a global, outside the probe component itself.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {
int g_quits = 0;
class QuitProbe : public Component {
public:
    bool paused = false;
    void OnApplicationPause(bool p) override { paused = p; }
    void OnApplicationQuit() override { ++g_quits; }
};
}  // namespace

TEST(HarnessTest, RestartKeepsTheStoreAndClockPauseAndQuitReachComponents) {
    int boots = 0;
    engine::testing::Harness h({}, [&](Runtime&) { ++boots; });
    const std::string dir = h.dataDir();
    Prefs::SetInt("coins", 12);
    Prefs::SetFloat("ratio", 0.1f);
    h.Step();  // the store reaches its file at the end of the frame
    EXPECT_TRUE(Files::Exists(dir + "/prefs.json"));

    h.SetClock(DateTime(2026, 3, 1, 8, 0, 0));
    h.Restart();
    EXPECT_EQ(boots, 2);
    EXPECT_EQ(h.dataDir(), dir);
    EXPECT_EQ(Prefs::GetInt("coins"), 12);
    EXPECT_EQ(Prefs::GetFloat("ratio"), 0.1f);
    EXPECT_EQ(Clock::Now(), DateTime(2026, 3, 1, 8, 0, 0));

    auto* probe = GameObject::Create("p")->AddComponent<QuitProbe>();
    h.Step();
    h.Pause();
    EXPECT_TRUE(probe->paused);
    h.Away(600);
    EXPECT_FALSE(probe->paused);
    // The 600 s turn 8:00 into 8:10; the extra 2/60 s are two frames, one of them the Step before
    // the pause.
    EXPECT_NEAR((Clock::Now() - DateTime(2026, 3, 1, 8, 10, 0)).TotalSeconds(), 2.0 / 60.0, 1e-4);
    g_quits = 0;
    h.Quit();
    EXPECT_EQ(g_quits, 1);
    EXPECT_TRUE(h.runtime().QuitRequested());
}
