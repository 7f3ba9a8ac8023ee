/*
 * Models playback as clocks: starts are recorded with AudioSystem, and Tick runs the time down.
 * The main clip moves between Stopped, Waiting and Playing in state_, while one-shots count down
 * separately in oneShotsLeft_, so either keeps isPlaying true. Pausing freezes both.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

void AudioSource::Awake() {
    AudioSystem::Get().Add(this);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again does not interrupt it. A different one stops the main clip, but
    // one-shots play on.
    if (clip == clip_) return;
    if (state_ != State::Stopped) {
        state_ = State::Stopped;
        time_ = 0.0f;
    }
    clip_ = std::move(clip);
}

bool AudioSource::CanPlay(const char* op, const AudioClip* clip) const {
    if (!clip) {
        LogWarning(std::string("AudioSource -> ") + op + ": no clip on " + gameObject()->name());
        return false;
    }
    if (!isActiveAndEnabled()) {
        LogWarning(std::string("AudioSource -> ") + op + ": the source on " + gameObject()->name() +
                   " is disabled");
        return false;
    }
    return true;
}

void AudioSource::Play() {
    if (!CanPlay("Play", clip_.get())) return;
    time_ = 0.0f;
    paused_ = false;
    MarkStart();
    Begin();
}

void AudioSource::PlayDelayed(float delay) {
    if (delay <= 0.0f) {
        Play();
        return;
    }
    if (!CanPlay("PlayDelayed", clip_.get())) return;
    time_ = 0.0f;
    paused_ = false;
    wait_ = delay;
    state_ = State::Waiting;
    MarkStart();
}

void AudioSource::MarkStart() {
    auto& rt = Runtime::Current();
    // Started before the sources ticked this frame: no time has passed for it yet.
    const int phase = rt.phase();
    // Tick skips a source whose bornFrame_ is the current frame; a start outside these phases gets
    // -1 instead of a frame number.
    bornFrame_ = phase >= static_cast<int>(Phase::Start) && phase <= static_cast<int>(Phase::Animate)
                     ? rt.frameCount()
                     : -1;
}

// Tick also comes here when a delay runs out, so a delayed start is recorded when it begins, with
// the volume of that moment.
void AudioSource::Begin() {
    state_ = State::Playing;
    AudioSystem::Get().Record(*this, *clip_, volume, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!CanPlay("PlayOneShot", clip.get())) return;
    // Leaves clip_ and state_ alone, so one-shots overlap the main clip and each other.
    oneShotsLeft_.push_back(clip->length);
    AudioSystem::Get().Record(*this, *clip, volume * volumeScale, true);
}

void AudioSource::Pause() {
    if (isPlaying()) paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::Stop() {
    state_ = State::Stopped;
    paused_ = false;
    time_ = 0.0f;
    wait_ = 0.0f;
    oneShotsLeft_.clear();
}

bool AudioSource::isPlaying() const {
    return !paused_ && (state_ != State::Stopped || !oneShotsLeft_.empty());
}

void AudioSource::SetTime(float seconds) {
    float len = clip_ ? clip_->length : 0.0f;
    // Without a clip the range is empty and the time becomes 0.
    time_ = std::clamp(seconds, 0.0f, len);
}

void AudioSource::Tick(float dt) {
    if (paused_ || dt <= 0.0f || bornFrame_ == Runtime::Current().frameCount()) return;
    // A negative pitch runs forward at the same rate; pitch 2 ends a clip in half the time. The
    // delay below is not scaled by it.
    const float rate = std::abs(pitch);
    if (state_ == State::Waiting) {
        wait_ -= dt;
        if (wait_ > 0.0f) return;
        // With wait_ 0.010 and dt 0.016, wait_ drops to -0.006 and the clip gets 0.006.
        dt = -wait_;  // the rest of this frame is already playing
        wait_ = 0.0f;
        if (!clip_) {
            state_ = State::Stopped;
            return;
        }
        Begin();
    }
    if (state_ == State::Playing && clip_) {
        time_ += dt * rate;
        const float len = clip_->length;
        if (time_ + 1e-5f >= len) {  // frame times summed as floats may fall a hair short
            // A clip of zero length stops even with loop set, as fmod by zero gives NaN.
            if (loop && len > 0.0f) {
                // Keeps the overshoot so loops do not drift: 1.05 in a 1 s clip becomes 0.05.
                time_ = std::fmod(time_, len);
            } else {
                state_ = State::Stopped;
                time_ = 0.0f;
            }
        }
    }
    for (auto& left : oneShotsLeft_) left -= dt * rate;
    // Uses the same small tolerance as the main clip, so a one-shot does not linger a frame
    // through rounding.
    std::erase_if(oneShotsLeft_, [](float left) { return left <= 1e-5f; });
}

}  // namespace engine
