/*
 * Keeps weak-looking entries in sources_ that are pruned at the start of OnAnimate, and turns a
 * source plus its clip into a PlayedSound snapshot, shared by the lasting log and the on-demand
 * list.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

PlayedSound Describe(const AudioSource& s, const AudioClip& clip, float volume, bool oneShot) {
    PlayedSound p;
    p.clip = clip.path.empty() ? clip.name : clip.path;
    p.object = s.gameObject()->name();
    p.volume = volume;
    p.pitch = s.pitch;
    p.loop = s.loop && !oneShot;
    p.mute = s.mute;
    p.oneShot = oneShot;
    // The time of this call: for Record the moment of the start, but for NowPlaying the moment of
    // the query.
    p.at = Runtime::Current().time().unscaledTime;
    return p;
}

}  // namespace

void AudioSystem::Add(AudioSource* source) {
    sources_.emplace_back(source);
}

void AudioSystem::OnAnimate(float /*dt*/, float unscaledDt) {
    std::erase_if(sources_, [](const Ref<AudioSource>& s) { return !s; });
    auto sources = sources_;  // a source may start another while it ticks
    for (auto& s : sources)
        if (s) s->Tick(unscaledDt);
}

void AudioSystem::Record(const AudioSource& source, const AudioClip& clip, float volume, bool oneShot) {
    played_.push_back(Describe(source, clip, volume, oneShot));
}

std::vector<PlayedSound> AudioSystem::NowPlaying() const {
    std::vector<PlayedSound> out;
    for (auto& s : sources_) {
        // Entries can have died since the last OnAnimate, so the reference is tested before use.
        // One-shots get no entry of their own here.
        if (!s || !s->isPlaying() || s->IsWaiting() || !s->clip()) continue;
        out.push_back(Describe(*s, *s->clip(), s->volume, false));
    }
    return out;
}

}  // namespace engine
