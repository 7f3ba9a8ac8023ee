#pragma once
// A silent audio source: it keeps a play position on the real-time clock, so isPlaying turns false when
// a clip that does not loop has run its length (length / pitch seconds), and what it starts is recorded.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
public:
    bool loop = false;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool mute = false;        // still plays, unheard
    bool playOnAwake = true;  // plays its clip whenever it becomes enabled

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A new clip stops what is playing.
    void SetClip(std::shared_ptr<AudioClip> clip);

    // A missing clip or a disabled source (or one on a hidden object) plays nothing, with a log line.
    void Play();
    // Starts after `delay` real seconds; isPlaying is already true meanwhile. 0 or less plays at once.
    void PlayDelayed(float delay);
    // Plays on top of the main clip, which it leaves alone; Stop ends it too.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    void Pause();
    void UnPause();
    void Stop();

    bool isPlaying() const;
    // Played with a delay that has not run out yet.
    bool IsWaiting() const { return state_ == State::Waiting; }
    // Seconds into the main clip.
    float time() const { return time_; }
    void SetTime(float seconds);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Moves the play position on by real seconds (the audio system calls it in phase 7).
    void Tick(float dt);

private:
    enum class State { Stopped, Waiting, Playing };
    void Begin();
    bool CanPlay(const char* op, const AudioClip* clip) const;
    void MarkStart();

    std::shared_ptr<AudioClip> clip_;
    State state_ = State::Stopped;
    bool paused_ = false;
    float wait_ = 0.0f;
    float time_ = 0.0f;
    int64_t bornFrame_ = -1;
    std::vector<float> oneShotsLeft_;
};

}  // namespace engine
