/*
 * Checks the haptics service through the log of calls it keeps, where each entry records what was
 * asked and whether it was felt. The first test turns the global switch off and on between calls.
 * The second follows a continuous effect over simulated time and looks at how arguments are
 * limited and stored.
 */
#include <gtest/gtest.h>

#include "engine/haptics/Haptics.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;

TEST(HapticsTest, TheGlobalSwitchDecidesWhatIsFelt) {
    Harness h;
    Haptics& hp = Haptics::Get();
    // Switching vibration off: the warning is felt before the switch goes.
    hp.PlayPreset(HapticPreset::Warning);
    hp.SetHapticsActive(false);
    hp.PlayContinuous(1, 1, 1, HapticPreset::LightImpact);
    EXPECT_FALSE(hp.IsContinuousPlaying());
    hp.SetHapticsActive(true);
    hp.PlayPreset(HapticPreset::Success);

    // A call made while the switch is off is still logged, but as not felt, so the log holds all
    // three.
    ASSERT_EQ(hp.calls().size(), 3u);
    EXPECT_TRUE(hp.calls()[0].felt);
    EXPECT_EQ(hp.calls()[0].preset, HapticPreset::Warning);
    EXPECT_FALSE(hp.calls()[1].felt);
    EXPECT_EQ(hp.calls()[1].preset, HapticPreset::LightImpact);  // the fallback is kept
    EXPECT_TRUE(hp.calls()[2].felt);
    // The first and third calls were felt presets; the muted one in between is a continuous
    // effect.
    EXPECT_EQ(hp.FeltCount(HapticKind::Preset), 2);
    EXPECT_STREQ(HapticPresetName(HapticPreset::SoftImpact), "SoftImpact");
}

TEST(HapticsTest, ContinuousRunsItsDurationAndAndroidVibrationIsClamped) {
    Harness h;
    Haptics& hp = Haptics::Get();
    hp.PlayContinuous(1.5f, 1, 1);
    // An intensity of 1.5 is brought down to 1.
    EXPECT_FLOAT_EQ(hp.calls().back().intensity, 1.0f);
    h.Advance(0.5);
    EXPECT_TRUE(hp.IsContinuousPlaying());
    // At 1.1 s in total the effect has outlasted its duration of 1 s and ends by itself.
    h.Advance(0.6);
    EXPECT_FALSE(hp.IsContinuousPlaying());
    hp.PlayContinuous(1, 1, 1);
    hp.StopContinuous();
    EXPECT_FALSE(hp.IsContinuousPlaying());

    hp.AndroidVibrate(1000, 255);
    EXPECT_EQ(hp.calls().back().milliseconds, 1000);
    EXPECT_EQ(hp.calls().back().amplitude, 255);
    hp.AndroidVibrate(-5, 300);
    // The negative time becomes 0 and the amplitude 300 becomes 255, while the log message quotes
    // the numbers as they were passed in.
    EXPECT_EQ(hp.calls().back().milliseconds, 0);
    EXPECT_EQ(hp.calls().back().amplitude, 255);
    EXPECT_TRUE(h.log().Contains("Haptics -> AndroidVibrate: -5 ms at amplitude 300 is out of range"));

    hp.PlayPattern("{\"Pattern\":[]}", {{0, 100}, {255, 0}, {0, 128}});
    // The braces above hold separate lists of two entries, not three pairs, hence a size of 2.
    EXPECT_EQ(hp.calls().back().waveForm.timings.size(), 2u);
    // No fallback was named in the call, so the default preset is recorded.
    EXPECT_EQ(hp.calls().back().preset, HapticPreset::LightImpact);
}
