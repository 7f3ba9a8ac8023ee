// The component gallery played as a tester would: its list set up once shown and stepped by its buttons,
// the haptic presets felt or silenced by the vibration switch, the covered button out of reach, the
// typewriter, the timed effect kept for reuse, and the bar and camera moved by the phone's tilt.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/Input.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "game/frame/ComponentGalleryPanel.h"
#include "game/frame/GameEiffectControl.h"
#include "game/frame/GameLoadingPopup.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameProgressBar.h"
#include "game/frame/GameScenes.h"
#include "game/frame/GameVibrationTool.h"
#include "game/frame/GyroCamera.h"
#include "game/frame/TextWriterTool.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubScrollRectHelper.h"
#include "tests/game/TutorialDone.h"

using engine::HapticKind;
using engine::HapticPreset;
using engine::testing::Harness;
using engine::testing::UiDriver;

namespace {

// Each test gets its own running game with the gallery just opened. The checks in the constructor
// are non-fatal because a fatal gtest assertion cannot be used there, so a failed start still
// reaches the test body.
class Gallery : public ::testing::Test {
protected:
    Gallery()
        : h_({},
             [](engine::Runtime& rt) {
                 test_player::TutorialDone();
                 GameScenes::Boot(rt);
             }),
          ui_(h_) {
        EXPECT_TRUE(h_.StepUntil([this] { return ui_.IsTappable(GameLoadingPopup::StartBtn); }, 20.0));
        EXPECT_TRUE(ui_.Tap(GameLoadingPopup::StartBtn));
        EXPECT_TRUE(h_.StepUntil([] { return !GameManager::InLoading; }, 10.0));
        JubDialogManager::CreateNewDialog(ComponentGalleryPanel::PrefabPath);
        // One step only: the first test has to see the panel before its list is set up.
        h_.Step(1);
        // A raw pointer, good only while the panel is open. After CloseBtn a test asks
        // ComponentGalleryPanel::Instance instead.
        gallery_ = ComponentGalleryPanel::Instance.Get();
    }
    bool Tap(const std::string& name) {
        // The pause comes before the tap, so a test that looks for the result of a tap takes its
        // own step or wait afterwards.
        h_.Advance(0.2);
        return static_cast<bool>(ui_.Tap(name));
    }
    // Blends gravity in a straight line from the current sample to the target, one new sample per
    // step. The copied sample keeps its other fields, so a rotation rate set earlier stays in
    // force.
    void Tilt(glm::vec3 gravity, float seconds) {
        engine::GyroSample s = engine::Input::gyro().sample;
        const glm::vec3 from = s.gravity;
        // Counted at 60 frames a second: 0.5 s gives 30 samples, and the 30th has a blend factor
        // of exactly 1, so it lands on the target. Less than one frame's worth of time gives 0 and
        // leaves gravity alone.
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 1; i <= frames; ++i) {
            s.gravity = glm::mix(from, gravity, static_cast<float>(i) / static_cast<float>(frames));
            engine::Input::SetGyro(s);
            h_.Step(1);
        }
    }
    Harness h_;
    UiDriver ui_;
    ComponentGalleryPanel* gallery_ = nullptr;
};

}  // namespace

TEST_F(Gallery, TheListIsSetUpOnceShownAndItsButtonsStepIt) {
    ASSERT_NE(gallery_, nullptr);
    EXPECT_EQ(gallery_->ListIndex, -1) << "not while the panel still grows";
    // handleBackEvent turning true serves in these tests as the sign that the panel has finished
    // opening.
    ASSERT_TRUE(h_.StepUntil([this] { return gallery_->handleBackEvent; }, 2.0));
    EXPECT_EQ(gallery_->ListIndex, 0);
    // Two taps more than the list can use: the index climbs from 0 to 10 and the last two leave it
    // there.
    for (int i = 0; i < 12; ++i) ASSERT_TRUE(Tap("NextBtn")) << ui_.last();
    EXPECT_EQ(gallery_->ListIndex, 10);
    ASSERT_TRUE(Tap("PrevBtn"));
    // Lets the scroll come to rest, as the position is measured below.
    h_.Advance(2.0);
    EXPECT_EQ(gallery_->ListIndex, 9);
    JubScrollRectHelper* list = gallery_->ListHelper.Get();
    // Children count from 0, so child 9 is the tenth item, matching ListIndex 9.
    const glm::vec3 item = list->gridTrans->GetChild(9)->position();
    EXPECT_NEAR(glm::length(item - list->transform()->position()), 0.0f, 1e-4f) << "item 10 sits in the middle";
}

TEST_F(Gallery, HapticButtonsPlayTheirPresetsFeltOrSilencedByTheSwitch) {
    ASSERT_TRUE(h_.StepUntil([this] { return gallery_->handleBackEvent; }, 2.0));
    auto& haptics = engine::Haptics::Get();
    const struct {
        const char* button;
        HapticKind kind;
        // The preset is compared for the other kinds too: a transient call carries None and a
        // pattern call LightImpact.
        HapticPreset preset;
    } cases[] = {{"SoftBtn", HapticKind::Preset, HapticPreset::SoftImpact},
                 {"SuccessBtn", HapticKind::Preset, HapticPreset::Success},
                 {"MediumBtn", HapticKind::Preset, HapticPreset::MediumImpact},
                 {"HeavyBtn", HapticKind::Preset, HapticPreset::HeavyImpact},
                 {"ParasBtn", HapticKind::Transient, HapticPreset::None},
                 {"PatternBtn", HapticKind::Pattern, HapticPreset::LightImpact}};
    // With the switch off the call is still recorded, and only its felt flag changes, so both
    // rounds expect the same kind and preset.
    for (bool on : {true, false}) {
        GameVibrationTool::Instance()->SetShakeToggle(on, false);
        for (const auto& c : cases) {
            // Emptied before each tap so that the size check proves one tap makes exactly one
            // call.
            haptics.Clear();
            ASSERT_TRUE(Tap(c.button)) << ui_.last();
            ASSERT_EQ(haptics.calls().size(), 1u) << c.button;
            const auto& call = haptics.calls()[0];
            EXPECT_EQ(call.kind, c.kind) << c.button;
            EXPECT_EQ(call.preset, c.preset) << c.button;
            EXPECT_EQ(call.felt, on) << c.button;
        }
    }
    // The record still holds the last tap of the loops, PatternBtn with the switch off, so a
    // silenced pattern keeps its timings as well.
    EXPECT_EQ(haptics.calls()[0].waveForm.timings, (std::vector<int64_t>{0, 100, 150}));
}

TEST_F(Gallery, TheCoveredButtonTakesNoTapAndTheTypewriterAndEffectWork) {
    ASSERT_TRUE(h_.StepUntil([this] { return gallery_->handleBackEvent; }, 2.0));
    int covered = 0;
    // The address of the counter is the listener's key, and Remove below has to be given the same
    // one.
    JubEvents::uiButtonClickEvent.Add(&covered, [&covered](const std::string& name) { covered += name == "CoveredBtn"; });
    EXPECT_FALSE(ui_.IsTappable("CoveredBtn"));
    // Touches the screen at the button's centre, because a tap by name is not expected to work on
    // a covered button.
    ui_.TapAt(ui_.CenterOf("CoveredBtn"));
    h_.Step(2);
    EXPECT_EQ(covered, 0) << "the catcher takes the touch";
    // Removed before the counter goes out of scope, since the handler holds a reference to it.
    JubEvents::uiButtonClickEvent.Remove(&covered);

    // 24 characters, five more a tap; once all are shown the next tap starts over.
    EXPECT_EQ(gallery_->TypewriterLength(), 24);
    EXPECT_EQ(gallery_->TypewriterShown(), 0);
    // The fifth tap has only four characters left to add, so it goes from 20 to 24 and not to 25.
    for (int shown : {5, 10, 15, 20, 24}) {
        ASSERT_TRUE(Tap("MoreBtn"));
        h_.Step(1);
        EXPECT_EQ(gallery_->TypewriterShown(), shown);
    }
    EXPECT_TRUE(gallery_->Writer->Finished);
    // The sixth tap only clears the text: it shows 0 characters, not the first five.
    ASSERT_TRUE(Tap("MoreBtn"));
    h_.Step(1);
    EXPECT_EQ(gallery_->TypewriterShown(), 0);
    EXPECT_FALSE(gallery_->Writer->Finished);

    ASSERT_TRUE(Tap("EffectBtn"));
    GameEiffectControl* effect = gallery_->Effect.Get();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->InUse);
    EXPECT_NEAR(glm::length(effect->transform()->position() - gallery_->EffectAnchor->position()), 0.0f, 1e-4f);
    // Longer than the effect runs. When it ends the object is switched off but not destroyed,
    // which is why the pointer can be compared after the next tap.
    h_.Advance(0.6);
    EXPECT_FALSE(effect->InUse);
    EXPECT_FALSE(effect->gameObject()->activeSelf());
    ASSERT_TRUE(Tap("EffectBtn"));
    EXPECT_EQ(gallery_->Effect.Get(), effect) << "the same effect plays again";
    EXPECT_TRUE(effect->InUse);
}

TEST_F(Gallery, TheTiltFillsTheBarAndTurnsTheCamera) {
    ASSERT_TRUE(h_.StepUntil([this] { return gallery_->handleBackEvent; }, 2.0));
    Tilt({1, -1, 0}, 0.5f);
    EXPECT_FLOAT_EQ(gallery_->BarValue.mCurrentValue, 1.0f);
    EXPECT_FLOAT_EQ(gallery_->GyroBar->Progress(), 1.0f);
    // Gravity stays tilted during this wait, so the value falls back although the phone is not
    // turned back.
    h_.Advance(5.0);
    // An exact comparison: the value has to arrive at 0, not just come close to it.
    EXPECT_EQ(gallery_->BarValue.mCurrentValue, 0.0f);
    EXPECT_FLOAT_EQ(gallery_->GyroBar->Progress(), 0.0f);

    engine::GyroSample s = engine::Input::gyro().sample;
    s.rotationRate = {0, 40, 0};
    // The sample is a copy of the current one, so gravity does not change and only the rotation
    // rate is new.
    engine::Input::SetGyro(s);
    h_.Step(2);
    EXPECT_NEAR(gallery_->Camera->transform()->localEulerAngles().y, 15.0f, 1e-3f);

    ASSERT_TRUE(Tap("CloseBtn"));
    h_.Advance(1.0);
    // The panel is gone from here on and gallery_ must not be used. The tilt that follows has no
    // expectation of its own; it passes by running through.
    EXPECT_FALSE(ComponentGalleryPanel::Instance);
    Tilt({0, -1, 0}, 0.5f);  // nothing listens to a closed gallery's manager
}
