// The game's haptics entry: the presets under the package's switch, transients and patterns as the package
// receives them, the AHAP to rumble conversion, and the named presets asset.

#include <gtest/gtest.h>

#include <string>

#include "engine/haptics/Haptics.h"
#include "engine/testing/Harness.h"
#include "game/frame/GameVibrationConfig.h"
#include "game/frame/GameVibrationTool.h"

using engine::HapticKind;
using engine::HapticPreset;
using engine::testing::Harness;

namespace {

// Builds an AHAP document whose pattern starts with one plain transient event. The curves text
// lands straight after that event inside the same array, so it must be empty or begin with a
// comma, or the JSON no longer parses.
std::string Ahap(const std::string& curves) {
    return R"({"Version": 1.0, "Pattern": [{"Event": {"Time": 0.0, "EventType": "HapticTransient"}})" + curves + "]}";
}

// The leading comma is what lets the results of several calls be joined with + and handed to
// Ahap() as one string. The points are comma-separated JSON objects and bring no brackets of their
// own.
std::string Curve(const char* id, const std::string& points) {
    return std::string(R"(, {"ParameterCurve": {"ParameterID": ")") + id + R"(", "ParameterCurveControlPoints": [)" +
           points + "]}}";
}

}  // namespace

TEST(HapticsToolTest, EachPresetPlaysItsKindAndIsSilencedWhileTheSwitchIsOff) {
    Harness h;
    GameVibrationTool* tool = GameVibrationTool::Instance();
    auto& haptics = engine::Haptics::Get();
    const struct {
        // A pointer to member, so that one loop body can run the four shake methods against the
        // presets they must produce.
        void (GameVibrationTool::*shake)();
        HapticPreset preset;
    } cases[] = {{&GameVibrationTool::ShakeSoft, HapticPreset::SoftImpact},
                 {&GameVibrationTool::ShakeSuccess, HapticPreset::Success},
                 {&GameVibrationTool::ShakeMedium, HapticPreset::MediumImpact},
                 {&GameVibrationTool::ShakeHeavy, HapticPreset::HeavyImpact}};
    // A silenced shake is still recorded: both passes expect exactly one call with the right
    // preset, and only its felt flag follows the switch. The calls must therefore be told apart by
    // felt, not by counting them.
    for (bool on : {true, false}) {
        tool->SetShakeToggle(on, false);
        for (const auto& c : cases) {
            haptics.Clear();
            (tool->*c.shake)();
            ASSERT_EQ(haptics.calls().size(), 1u);
            EXPECT_EQ(haptics.calls()[0].kind, HapticKind::Preset);
            EXPECT_EQ(haptics.calls()[0].preset, c.preset) << engine::HapticPresetName(c.preset);
            EXPECT_EQ(haptics.calls()[0].felt, on) << engine::HapticPresetName(c.preset);
        }
    }
    // The loop above ends with the switch off, so it is turned on again before the next check.
    tool->SetShakeToggle(true, false);
    haptics.Clear();
    tool->ShakeByType(HapticPreset::RigidImpact);
    EXPECT_EQ(haptics.calls().at(0).preset, HapticPreset::RigidImpact);
}

TEST(HapticsToolTest, TransientsKeepRumbleAndControllerAndPatternsFallBackToALightImpact) {
    Harness h;
    GameVibrationTool* tool = GameVibrationTool::Instance();
    auto& haptics = engine::Haptics::Get();
    tool->ShakeByParas(0.9f, 0.3f, true, tool, 2);
    const engine::HapticCall& t = haptics.calls().at(0);
    EXPECT_EQ(t.kind, HapticKind::Transient);
    EXPECT_FLOAT_EQ(t.intensity, 0.9f);
    EXPECT_FLOAT_EQ(t.sharpness, 0.3f);
    EXPECT_TRUE(t.rumble);
    EXPECT_EQ(t.controllerId, 2);

    // A single point at time 0 gives a single rumble step: 1.0 x multiplier 1 x 255 = 255, the
    // only low-frequency value expected below.
    const std::string text = Ahap(Curve(GameVibrationTool::IntensityCurve, R"({"Time": 0.0, "ParameterValue": 1.0})"));
    tool->PlayVibration(text, GameVibrationTool::AHAPtoRumbleWaveForm(text, 1, 1));
    // Nothing was cleared since the transient, which holds index 0, so the pattern is the second
    // call.
    const engine::HapticCall& p = haptics.calls().at(1);
    EXPECT_EQ(p.kind, HapticKind::Pattern);
    EXPECT_EQ(p.pattern, text);
    EXPECT_EQ(p.preset, HapticPreset::LightImpact);
    EXPECT_EQ(p.waveForm.lowFrequency, std::vector<int>{255});
}

TEST(HapticsToolTest, AnAhapBecomesRumbleStepsWithScaledAmplitudes) {
    Harness h;
    const std::string points = R"({"Time": 0.0, "ParameterValue": 0.5}, {"Time": 0.1, "ParameterValue": 1.0},
                                  {"Time": 0.25, "ParameterValue": 0.2})";
    // One intensity curve: steps between its points, values x multiplier x 255, truncated.
    auto form = GameVibrationTool::AHAPtoRumbleWaveForm(Ahap(Curve(GameVibrationTool::IntensityCurve, points)), 0.5f, 1.0f);
    // Timings are the gaps between points in milliseconds, not their absolute times: 0, then 0.1 -
    // 0 = 100, then 0.25 - 0.1 = 150.
    EXPECT_EQ(form.timings, (std::vector<int64_t>{0, 100, 150}));
    // The multiplier is 0.5: 0.5 x 0.5 x 255 = 63.75 gives 63, 1.0 gives 127.5 and so 127, and 0.2
    // gives 25.5 and so 25. Rounding to nearest would fail here.
    EXPECT_EQ(form.lowFrequency, (std::vector<int>{63, 127, 25}));
    EXPECT_TRUE(form.highFrequency.empty());

    // Sharpness goes to the high frequencies, and shares the running time with the intensity curve: its
    // points lie before it, so they start at once (logged), rather than stepping backwards.
    engine::LogCapture log;
    form = GameVibrationTool::AHAPtoRumbleWaveForm(
        Ahap(Curve(GameVibrationTool::IntensityCurve, points) +
             Curve(GameVibrationTool::SharpnessCurve, R"({"Time": 0.1, "ParameterValue": 1.0}, {"Time": 0.4, "ParameterValue": 0.5})") +
             Curve("HapticAttackTimeControl", R"({"Time": 9.0, "ParameterValue": 1.0})")),
        1.0f, 2.0f);
    // The intensity curve leaves the running time at 0.25 s. The sharpness point at 0.1 s is
    // earlier, so its step is 0 and the running time stays; the point at 0.4 s then adds 150. The
    // third curve has another parameter ID and adds no step, even with its time of 9.0.
    EXPECT_EQ(form.timings, (std::vector<int64_t>{0, 100, 150, 0, 150}));
    // With the sharpness multiplier 2 the values are 1.0 x 2 x 255 = 510 and 0.5 x 2 x 255 = 255,
    // so amplitudes are not capped at 255.
    EXPECT_EQ(form.highFrequency, (std::vector<int>{510, 255}));
    EXPECT_TRUE(log.Contains("AHAPtoRumbleWaveForm"));

    // The previous conversion logged under the same tag; without this the last check would pass on
    // that old line.
    log.Clear();
    form = GameVibrationTool::AHAPtoRumbleWaveForm("not an ahap", 1, 1);
    EXPECT_TRUE(form.timings.empty() && form.lowFrequency.empty() && form.highFrequency.empty());
    EXPECT_TRUE(log.Contains("AHAPtoRumbleWaveForm"));
}

TEST(HapticsToolTest, RemapMapsRangesAndAnEmptyRangeGivesItsStart) {
    EXPECT_FLOAT_EQ(GameVibrationTool::Remap(5, 0, 10, 100, 200), 150);
    // Values outside the source range are extrapolated, not clamped: -5 lies half a range below 0,
    // which maps to -0.5.
    EXPECT_FLOAT_EQ(GameVibrationTool::Remap(-5, 0, 10, 0, 1), -0.5f);
    EXPECT_FLOAT_EQ(GameVibrationTool::Remap(3, 2, 2, 7, 9), 7);
}

TEST(HapticsToolTest, TheShippedPresetsLoadAndAnameKeepsItsFirstRecord) {
    Harness h;
    GameVibrationConfig* shipped = GameVibrationConfig::Instance();
    ASSERT_NE(shipped, nullptr);
    const auto* soft = shipped->Find("SoftImpact");
    ASSERT_NE(soft, nullptr);
    EXPECT_EQ(soft->preset, HapticPreset::SoftImpact);
    EXPECT_FLOAT_EQ(GameVibrationConfig::ComIntensity, 0.9f);

    GameVibrationConfig config;
    ASSERT_TRUE(config.ReadJson(R"({"AllItems": [{"name": "Tap", "preset": "LightImpact", "intensity": 0.2},
                                                 {"name": "Tap", "preset": "HeavyImpact", "intensity": 1.0},
                                                 {"name": "Odd", "preset": "Wobble"}]})"));
    config.InitForRunning();
    // The duplicate stays in the list, so three records remain, but a lookup by name reaches only
    // the first "Tap".
    EXPECT_EQ(config.AllItems.size(), 3u);
    ASSERT_NE(config.Find("Tap"), nullptr);
    EXPECT_EQ(config.Find("Tap")->preset, HapticPreset::LightImpact);
    EXPECT_FLOAT_EQ(config.Find("Tap")->intensity, 0.2f);
    // A preset name that is not known does not reject the record or the document; it reads as
    // None.
    EXPECT_EQ(config.Find("Odd")->preset, HapticPreset::None);
    EXPECT_EQ(config.Find("Missing"), nullptr);
    engine::LogCapture log;
    EXPECT_FALSE(config.ReadJson("[1, 2"));
    EXPECT_TRUE(log.Contains("GameVibrationConfig"));
}
