/*
 * Checks when audio sources start, wait, pause and run out, by moving time through a harness and
 * reading the result frame by frame. Two clips of known length are registered around each test,
 * and a helper puts one of them on a fresh source. The tests then compare the source's own state
 * with the system-wide record of sounds started and sounds still running. Frame counts rest on 60
 * steps to the second, so the half-second clip lasts 30 steps at normal pitch.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;

namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    // The harness is a member, so it is built before this runs and outlives TearDown; the clips
    // come and go while it is up.
    void SetUp() override {
        AudioClip::Register("_Sounds/click_001", 0.5f);
        AudioClip::Register("_Sounds/bgm_001", 2.0f);
    }
    void TearDown() override {
        Resources::Unregister("_Sounds/click_001");
        Resources::Unregister("_Sounds/bgm_001");
    }
    // An unregistered path makes Load return null, which leaves the source without a clip; the
    // missing-clip test relies on that.
    AudioSource* Source(const char* clip) {
        auto* s = GameObject::Create("SoundManager")->AddComponent<AudioSource>();
        s->playOnAwake = false;
        s->SetClip(Resources::Load<AudioClip>(clip));
        return s;
    }
    Harness h;
};

}  // namespace

TEST_F(AudioSourceTest, IsPlayingEndsWithTheClipUnlessItLoops) {
    auto clip = Resources::Load<AudioClip>("_Sounds/click_001");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "click_001");
    EXPECT_FLOAT_EQ(clip->length, 0.5f);

    AudioSource* click = Source("_Sounds/click_001");
    AudioSource* music = Source("_Sounds/bgm_001");
    AudioSource* fast = Source("_Sounds/click_001");
    music->loop = true;
    fast->pitch = 2.0f;
    click->Play();
    music->Play();
    fast->Play();
    h.Step(15);
    EXPECT_FALSE(fast->isPlaying());  // twice the speed, half the time
    EXPECT_TRUE(click->isPlaying());
    EXPECT_NEAR(click->time(), 0.25f, 1e-4f);
    h.Step(14);
    EXPECT_TRUE(click->isPlaying());
    h.Step();
    EXPECT_FALSE(click->isPlaying());  // idle again, so the sound manager can reuse it
    h.Advance(2.0);
    EXPECT_TRUE(music->isPlaying());
    // 30 steps plus 2 s make 2.5 s; less one full pass of the 2 s clip, that leaves 0.5 s.
    EXPECT_NEAR(music->time(), 0.5f, 1e-3f);

    const auto& played = AudioSystem::Get().played();
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0].clip, "_Sounds/click_001");
    EXPECT_EQ(played[0].object, "SoundManager");
    EXPECT_TRUE(played[1].loop);
    ASSERT_EQ(AudioSystem::Get().NowPlaying().size(), 1u);
    EXPECT_EQ(AudioSystem::Get().NowPlaying()[0].clip, "_Sounds/bgm_001");
}

TEST_F(AudioSourceTest, DelayPauseAndStopFollowTheClock) {
    AudioSource* s = Source("_Sounds/click_001");
    s->PlayDelayed(0.5f);
    EXPECT_TRUE(s->isPlaying());  // already busy while it waits
    h.Step(29);
    EXPECT_TRUE(AudioSystem::Get().played().empty());
    h.Step();
    ASSERT_EQ(AudioSystem::Get().played().size(), 1u);
    EXPECT_NEAR(AudioSystem::Get().played()[0].at, 0.5, 1e-3);
    // Half the clip is used up before the pause. The second spent paused must not count, so
    // exactly 15 more steps remain.
    h.Step(15);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    h.Advance(1.0);
    s->UnPause();
    h.Step(14);
    EXPECT_TRUE(s->isPlaying());
    h.Step();
    EXPECT_FALSE(s->isPlaying());

    s->PlayDelayed(-1.0f);  // nothing to wait for: at once
    EXPECT_FALSE(s->IsWaiting());
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    // The one-shot clip lasts 2 s while the source's own clip lasts 0.5 s, so still playing after
    // 1 s shows that the one-shot's length decides.
    s->PlayOneShot(Resources::Load<AudioClip>("_Sounds/bgm_001"), 0.3f);
    h.Advance(1.0);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(AudioSystem::Get().played().back().volume, 0.3f);
    h.Advance(1.0);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, MissingClipPlaysNothingAndPlayOnAwakeStartsOnEnable) {
    EXPECT_EQ(Resources::Load<AudioClip>("_Sounds/none"), nullptr);
    AudioSource* s = Source("_Sounds/none");
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(h.log().Contains("AudioSource -> Play: no clip on SoundManager"));

    GameObject* go = GameObject::Create("Engine");
    go->SetActive(false);
    // Added while the object is inactive, so the loop flag and clip can be set before activation
    // triggers the start.
    auto* engineSound = go->AddComponent<AudioSource>();
    engineSound->loop = true;
    engineSound->SetClip(Resources::Load<AudioClip>("_Sounds/bgm_001"));
    go->AddComponent<AudioListener>();
    go->SetActive(true);
    EXPECT_TRUE(engineSound->isPlaying());
    go->SetActive(false);  // a source on a hidden object stops, and cannot start
    EXPECT_FALSE(engineSound->isPlaying());
    engineSound->Play();
    EXPECT_FALSE(engineSound->isPlaying());
    EXPECT_TRUE(h.log().Contains("AudioSource -> Play: the source on Engine is disabled"));
    Destroy(go);
    h.Step(2);
    EXPECT_TRUE(AudioSystem::Get().NowPlaying().empty());
}
