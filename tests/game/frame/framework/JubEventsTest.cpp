/*
 * Checks the static event bus in three states: as a fresh process has it, with a handler attached,
 * and after an app restart. The state belongs to the process and not to an object, so the restart
 * has to restore it.
 */
#include "game/frame/framework/JubEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/Harness.h"

TEST(JubEventsTest, FreshProcessStateAndTheCanvasAlphaShortcut) {
    engine::testing::Harness h;
    // Fields that start with one empty handler, and fields that start with none.
    EXPECT_EQ(JubEvents::uiButtonClickEvent.Count(), 1u);
    EXPECT_EQ(JubEvents::rewardVideoResultEvent.Count(), 1u);
    EXPECT_EQ(JubEvents::SetCanvasAlphaAc.Count(), 0u);
    EXPECT_EQ(JubEvents::OpeToolFinishedAc.Count(), 0u);
    EXPECT_TRUE(JubEvents::enableUiTouch);
    EXPECT_FLOAT_EQ(JubEvents::RvFailedTimeLimit, 15.0f);
    EXPECT_EQ(JubEvents::AdsNotInit, "NotInit");

    JubEvents::uiButtonClickEvent.Raise("NobodyListens");
    // SetCanvasAlphaAc has no handler at this point, so the shortcut must get by without one.
    JubEvents::SetCanvasAlpha("AllCanvas", true, 0.5f, 0.2f);

    std::vector<std::string> got;
    // Only the address of this variable matters: it identifies who registered the handler.
    int owner = 0;
    JubEvents::SetCanvasAlphaAc.Add(&owner,
                                    [&](const std::string& name, bool raycast, float alpha, float seconds) {
                                        got.push_back(name + (raycast ? " on " : " off ") +
                                                      std::to_string(alpha) + " " + std::to_string(seconds));
                                    });
    JubEvents::SetCanvasAlpha("RepairList", false, 0.25f, 1.5f);
    // std::to_string prints six decimals, so 0.25 arrives as 0.250000.
    EXPECT_EQ(got, (std::vector<std::string>{"RepairList off 0.250000 1.500000"}));

    // An app restart gives the bus back as a fresh process has it.
    JubEvents::enableUiTouch = false;
    // The handler is still attached and the flag differs from its starting value, so both checks
    // below depend on the restart.
    h.Restart();
    EXPECT_FALSE(JubEvents::SetCanvasAlphaAc.HasHandlers());
    EXPECT_TRUE(JubEvents::enableUiTouch);
}
