#pragma once
// Ticks every audio source on real time and records what started playing, for tests and the front end.

#include <string>
#include <vector>

#include "engine/core/Runtime.h"

namespace engine {

class AudioSource;
class AudioClip;

struct PlayedSound {
    std::string clip;    // resource path (its name when it has none)
    std::string object;  // name of the source's object
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool oneShot = false;
    double at = 0.0;  // unscaled time it became audible
};

class AudioSystem : public RuntimeModule {
public:
    static AudioSystem& Get() { return Runtime::Current().Module<AudioSystem>(); }

    void Add(AudioSource* source);
    void OnAnimate(float dt, float unscaledDt) override;

    void Record(const AudioSource& source, const AudioClip& clip, float volume, bool oneShot);
    const std::vector<PlayedSound>& played() const { return played_; }
    void ClearPlayed() { played_.clear(); }
    // Sources playing right now (waiting ones not yet), with their current settings.
    std::vector<PlayedSound> NowPlaying() const;

private:
    std::vector<Ref<AudioSource>> sources_;
    std::vector<PlayedSound> played_;
};

}  // namespace engine
