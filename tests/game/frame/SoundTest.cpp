// Sounds on the music and main layers: source reuse, mute, pause, stop, delays and missing clips.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "game/frame/GameLoadingPopup.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameScenes.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubSoundManager.h"
#include "game/state/GameData.h"

namespace {

// PlaySound takes this string and the audio system records the same one as the clip, so Played can
// match on it.
constexpr const char* kClick = "_Sounds/click_001";
constexpr const char* kMusic = "_Sounds/bgm_001";

class SoundTest : public ::testing::Test {
protected:
    // Has to come before sound: members are initialised in order, and the manager is asked for
    // once the harness runs.
    engine::testing::Harness app;
    JubSoundManager* sound = JubSoundManager::Instance();

    // Filters the audio system's record of started sounds, keeping its order, so back() is the
    // latest start. The entries are copies and stay valid while more sounds play.
    std::vector<engine::PlayedSound> Played(const std::string& clip) {
        std::vector<engine::PlayedSound> out;
        for (const auto& p : engine::AudioSystem::Get().played())
            if (p.clip == clip) out.push_back(p);
        return out;
    }
};

}  // namespace

TEST_F(SoundTest, TenClicksInARowReuseOneSource) {
    ASSERT_NE(sound, nullptr);
    for (int i = 0; i < 10; ++i) {
        sound->PlaySound(kClick);
        // The gap lets a click end, which frees its source for the next one.
        app.Advance(0.2);
    }
    EXPECT_EQ(sound->allMainLayerAudio.size(), 1u);
    EXPECT_EQ(Played(kClick).size(), 10u);
    // Counts the components as well as the list, since a source dropped from the list could still
    // sit on the manager's object.
    EXPECT_EQ(sound->gameObject()->GetComponents<engine::AudioSource>().size(), 1u);
}

TEST_F(SoundTest, OverlappingSoundsGetASourceEachAndTheTargetHoldsTheNewOne) {
    auto* car = engine::GameObject::Create("Car");
    sound->PlaySound(kClick);
    // No time passes after the click, so its source is still busy and a second one is needed; with
    // a target given, that source is put on the target.
    sound->PlaySound("_Sounds/engine_01", SoundLayer::Main, false, car);
    ASSERT_EQ(sound->allMainLayerAudio.size(), 2u);
    EXPECT_EQ(sound->allMainLayerAudio[1]->gameObject(), car);
    // The car leaves the scene: its source drops out of the list at the next sound.
    engine::Destroy(car);
    // Long enough for the car to be destroyed and the first click to end. The next sound then
    // drops the car's source and reuses the click's, so the list goes from two to one.
    app.Advance(0.5);
    sound->PlaySound(kClick);
    EXPECT_EQ(sound->allMainLayerAudio.size(), 1u);
}

TEST_F(SoundTest, MutingOneLayerLeavesTheOtherAudible) {
    // Its address also serves as the key under which the listener is added and removed.
    std::vector<std::pair<SoundLayer, bool>> heard;
    JubEvents::muteAudiEvent.Add(static_cast<const void*>(&heard),
                                 [&heard](SoundLayer l, bool m) { heard.emplace_back(l, m); });
    sound->PlaySound(kMusic, SoundLayer::Music, true, nullptr, 0.2f);
    // The music is already playing, so the mute has to reach the running source and not just the
    // layer's flag.
    sound->MuteSoundByLayer(SoundLayer::Music, true);
    sound->PlaySound(kClick);
    ASSERT_EQ(sound->allMusicLayerAudio.size(), 1u);
    EXPECT_TRUE(sound->allMusicLayerAudio[0]->mute);
    EXPECT_FALSE(sound->allMainLayerAudio[0]->mute);
    EXPECT_TRUE(sound->IsSoundMuteByLayer(SoundLayer::Music));
    EXPECT_FALSE(sound->IsSoundMuteByLayer(SoundLayer::Main));

    // A sound started on a muted layer starts muted.
    sound->MuteSoundByLayer(SoundLayer::Main, true);
    app.Advance(0.3);
    sound->PlaySound(kClick);
    // back() is the click just started; the earlier one began before the mute.
    EXPECT_TRUE(Played(kClick).back().mute);
    EXPECT_EQ(heard, (std::vector<std::pair<SoundLayer, bool>>{{SoundLayer::Music, true},
                                                               {SoundLayer::Main, true}}));

    // All mutes the main list and changes no flag.
    sound->MuteSoundByLayer(SoundLayer::Main, false);
    // Main was unmuted just before, so a muted source can now only come from All.
    sound->MuteSoundByLayer(SoundLayer::All, true);
    EXPECT_TRUE(sound->allMainLayerAudio[0]->mute);
    EXPECT_FALSE(sound->IsSoundMuteByLayer(SoundLayer::All));
    // The listener holds a reference to a local vector and must not outlive this test.
    JubEvents::muteAudiEvent.Remove(static_cast<const void*>(&heard));
}

TEST_F(SoundTest, StoppingTheMusicBeforeNewMusicLeavesOneSource) {
    // Counts stop events; starting music must raise none, so two starts and one stop give 1.
    int stops = 0;
    JubEvents::stopAudioEvent.Add(static_cast<const void*>(&stops), [&stops](SoundLayer) { ++stops; });
    sound->PlaySound(kMusic, SoundLayer::Music, true);
    // Gives the music a frame to run, so the stop meets a playing source.
    app.Step();
    sound->StopSoundByLayer(SoundLayer::Music);
    // Follows the stop in the same frame, so the stopped source has to be free for reuse at once.
    sound->PlaySound(kMusic, SoundLayer::Music, true);
    app.Step();
    EXPECT_EQ(sound->allMusicLayerAudio.size(), 1u);
    EXPECT_EQ(sound->gameObject()->GetComponents<engine::AudioSource>().size(), 1u);
    EXPECT_TRUE(sound->allMusicLayerAudio[0]->isPlaying());
    EXPECT_EQ(stops, 1);
    JubEvents::stopAudioEvent.Remove(static_cast<const void*>(&stops));
}

TEST_F(SoundTest, DelayedPlayStartsLaterAndANegativeDelayAtOnce) {
    sound->PlaySound(kClick, SoundLayer::Main, false, nullptr, 1.0f, 0.5f);
    // The sound is due at 0.5 s: nothing is recorded at 0.4 s, and one start at 0.6 s.
    app.Advance(0.4);
    EXPECT_TRUE(Played(kClick).empty());
    app.Advance(0.2);
    ASSERT_EQ(Played(kClick).size(), 1u);
    // No time had passed before the call, so the recorded time equals the delay. The tolerance
    // allows for the start falling on a frame.
    EXPECT_NEAR(Played(kClick)[0].at, 0.5, 0.05);

    sound->PlaySound("_Sounds/message", SoundLayer::Main, false, nullptr, 1.0f, -1.0f);
    // Checked without a step in between, so the start has to happen inside the call.
    EXPECT_EQ(Played("_Sounds/message").size(), 1u);
}

TEST_F(SoundTest, PauseHoldsALayerAndASoundStartedMeanwhilePlays) {
    sound->PlaySound(kMusic, SoundLayer::Music, true);
    app.Step();
    sound->PauseSoundByLayer(SoundLayer::Music, true);
    // A paused source stays in the list but does not count as playing.
    EXPECT_FALSE(sound->allMusicLayerAudio[0]->isPlaying());
    EXPECT_TRUE(sound->IsSoundPauseByLayer(SoundLayer::Music));
    sound->PlaySound(kClick);
    EXPECT_TRUE(sound->allMainLayerAudio[0]->isPlaying());
    // Lifting the pause for all layers also resumes a layer that was paused on its own and clears
    // its flag.
    sound->PauseSoundAll(false);
    EXPECT_TRUE(sound->allMusicLayerAudio[0]->isPlaying());
    EXPECT_FALSE(sound->IsSoundPauseByLayer(SoundLayer::Music));
}

TEST_F(SoundTest, MissingClipPlaysNothing) {
    // Drops the start-up messages, so the check for no lines covers just the two calls below.
    app.log().Clear();
    sound->PlaySound("_Sounds/no_such_clip");
    sound->PlaySound("");
    EXPECT_TRUE(sound->allMainLayerAudio.empty());
    EXPECT_TRUE(app.log().Lines().empty());

    auto* hood = engine::GameObject::Create("Hood");
    // Unlike PlaySound, this logs a missing clip. The clip is looked up before a source is added,
    // so the hood gets no component.
    sound->PlayOnTarget(hood, "_Sounds/no_such_clip", SoundLayer::Main);
    EXPECT_TRUE(app.log().Contains("PlayOnTarget Clip is null _Sounds/no_such_clip"));
    EXPECT_EQ(hood->GetComponent<engine::AudioSource>(), nullptr);

    sound->PlayOnTarget(hood, "_Sounds/Closehood", SoundLayer::Main);
    ASSERT_NE(hood->GetComponent<engine::AudioSource>(), nullptr);
    EXPECT_EQ(Played("_Sounds/Closehood").size(), 1u);
    sound->StopOnTarget(hood);
    // Stopping ends the sound but leaves the source on the target.
    EXPECT_FALSE(hood->GetComponent<engine::AudioSource>()->isPlaying());
}

TEST_F(SoundTest, OnlyTheFirstManagerStays) {
    auto* second = engine::GameObject::Create("Second")->AddComponent<JubSoundManager>();
    // Lets the test see the second manager destroyed without touching a dangling pointer.
    engine::Ref<JubSoundManager> ref(second);
    app.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(JubSoundManager::Instance(), sound);
    // Removing the second manager must leave the scene with a listener.
    EXPECT_NE(engine::FindObjectOfType<engine::AudioListener>(), nullptr);
}

// The whole game: its start button clicks audibly, the music plays on its layer, and a music switch
// stored off keeps the music muted when the app comes back.
TEST(SoundFlowTest, StoredMusicSwitchKeepsTheMusicMutedAfterARestart) {
    engine::RuntimeOptions editor;
    editor.device.platform = engine::Platform::Editor;
    engine::testing::Harness app(editor, [](engine::Runtime& rt) { GameScenes::Boot(rt); });
    engine::testing::UiDriver ui(app);
    // Used before and after the restart: waits for the start button, taps it and waits until
    // loading is over. The limits only bound the wait, which ends as soon as the condition holds.
    auto playToFirstScene = [&] {
        ASSERT_TRUE(app.StepUntil([&] { return ui.IsTappable(GameLoadingPopup::StartBtn); }, 20.0));
        ASSERT_TRUE(ui.Tap(GameLoadingPopup::StartBtn)) << ui.last();
        ASSERT_TRUE(app.StepUntil([] { return !GameManager::InLoading; }, 10.0));
    };
    // Reads the record anew at each call, so back() is the most recent start of the music.
    auto music = [] {
        std::vector<engine::PlayedSound> out;
        for (const auto& p : engine::AudioSystem::Get().played())
            if (p.clip == "_Sounds/bgm_001") out.push_back(p);
        return out;
    };

    playToFirstScene();
    bool clicked = false;
    for (const auto& p : engine::AudioSystem::Get().played()) clicked = clicked || p.clip == kClick;
    EXPECT_TRUE(clicked);
    ASSERT_FALSE(music().empty());
    EXPECT_FALSE(music().back().mute);
    ASSERT_NE(JubSoundManager::Existing(), nullptr);
    EXPECT_EQ(JubSoundManager::Existing()->allMusicLayerAudio.size(), 1u);

    // Stored only, with no call to the sound manager, so the mute seen after the restart has to
    // come from the saved switch.
    GameData::EnableBgMusic.Set(false);
    app.Restart();
    playToFirstScene();
    // Asked for again, because a pointer taken before the restart would belong to the earlier run.
    JubSoundManager* sound = JubSoundManager::Existing();
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->IsSoundMuteByLayer(SoundLayer::Music));
    EXPECT_FALSE(sound->IsSoundMuteByLayer(SoundLayer::Main));
    // Muted music is still started and recorded; the switch silences it and does not keep it from
    // playing.
    ASSERT_FALSE(music().empty());
    EXPECT_TRUE(music().back().mute);
    ASSERT_EQ(sound->allMusicLayerAudio.size(), 1u);
    EXPECT_TRUE(sound->allMusicLayerAudio[0]->mute);
}
