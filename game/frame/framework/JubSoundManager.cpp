/*
 * Plays sounds through reusable audio sources, kept in one list for music and one for the rest.
 * PlaySound and PlayOnTarget put the source they use into its layer's list, and the stop, mute and
 * pause calls by layer work through that list and then raise an event. Mute and pause are also
 * kept as flags per layer. One instance is shared, created on first use by Instance.
 */
#include "game/frame/framework/JubSoundManager.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/frame/framework/JubEvents.h"

namespace {

engine::Ref<JubSoundManager> g_instance;

[[maybe_unused]] const bool g_registered = [] {
    engine::RegisterStaticReset([] { g_instance.Reset(); });
    return true;
}();

using SourceList = std::vector<engine::Ref<engine::AudioSource>>;

// Drops sources that are gone or about to go, so PlaySound cannot pick one as idle.
void Prune(SourceList& list) {
    list.erase(
        std::remove_if(list.begin(), list.end(), [](const auto& s) { return !s || s->PendingDestroy(); }),
        list.end());
}

}  // namespace

// Unlike Instance, this creates nothing and may return null.
JubSoundManager* JubSoundManager::Existing() {
    return g_instance.Get();
}

JubSoundManager* JubSoundManager::Instance() {
    if (auto* live = g_instance.Get()) return live;
    if (!engine::Runtime::HasCurrent()) return nullptr;
    auto* go = engine::GameObject::Create("JubSoundManager");
    engine::DontDestroyOnLoad(go);
    go->AddComponent<JubSoundManager>();
    // Relies on Awake having set g_instance during AddComponent.
    return g_instance.Get();
}

void JubSoundManager::Awake() {
    if (g_instance && g_instance.Get() != this) {
        engine::Destroy(this);
        return;
    }
    g_instance.Reset(this);
    RegisterClips();
    if (!engine::FindObjectOfType<engine::AudioListener>())
        gameObject()->AddComponent<engine::AudioListener>();
}

void JubSoundManager::OnDestroy() {
    // A rejected duplicate must leave the live instance in place.
    if (g_instance.Identity() == this) g_instance.Reset();
}

std::vector<engine::Ref<engine::AudioSource>>& JubSoundManager::LayerList(SoundLayer pLayer) {
    return pLayer == SoundLayer::Music ? allMusicLayerAudio : allMainLayerAudio;
}

void JubSoundManager::AddOnce(SourceList& list, engine::AudioSource* source) {
    // A reused source is already listed; a second entry would make the layer calls handle it
    // twice.
    for (const auto& s : list)
        if (s.Get() == source) return;
    list.emplace_back(source);
}

void JubSoundManager::PlaySound(const std::string& pSoundName, SoundLayer pSoundLayer, bool pIsLoop,
                                engine::GameObject* pTargetObj, float pVolume, float pDelayTime) {
    if (pSoundName.empty()) return;
    auto& list = LayerList(pSoundLayer);
    Prune(list);
    engine::AudioSource* source = nullptr;
    // The first idle source is reused wherever it sits, so pTargetObj counts only when a new
    // source is needed.
    for (const auto& s : list) {
        if (!s->isPlaying()) {
            source = s.Get();
            break;
        }
    }
    auto clip = engine::Resources::Load<engine::AudioClip>(pSoundName);
    if (!clip) return;
    if (!source) {
        engine::GameObject* owner = pTargetObj ? pTargetObj : gameObject();
        source = owner->AddComponent<engine::AudioSource>();
    }
    // A reused source still carries the settings of its last sound, so they are all written again,
    // and the mute follows the layer.
    source->playOnAwake = false;
    source->SetClip(clip);
    source->loop = pIsLoop;
    source->volume = pVolume;
    source->mute = LayerMuted(pSoundLayer);
    if (pDelayTime > 0.0f) {
        source->PlayDelayed(pDelayTime);
    } else {
        source->Play();
    }
    AddOnce(list, source);
}

// Uses the target's own source and replaces whatever clip it was playing, where PlaySound would
// look for an idle one.
void JubSoundManager::PlayOnTarget(engine::GameObject* pTarget, const std::string& pClipName,
                                   SoundLayer pSoundLayer, bool pLoop, float pVolume) {
    auto clip = engine::Resources::Load<engine::AudioClip>(pClipName);
    if (!clip) {
        engine::LogError("PlayOnTarget Clip is null " + pClipName);
        return;
    }
    if (!pTarget) {
        engine::LogError("JubSoundManager -> PlayOnTarget: 目标为空 " + pClipName);
        return;
    }
    auto* source = pTarget->GetComponent<engine::AudioSource>();
    if (!source) {
        source = pTarget->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
    }
    source->mute = LayerMuted(pSoundLayer);
    source->loop = pLoop;
    source->SetClip(clip);
    source->volume = pVolume;
    source->Play();
    AddOnce(LayerList(pSoundLayer), source);
}

void JubSoundManager::StopOnTarget(engine::GameObject* pTarget) {
    if (!pTarget) return;
    // The source stays on its object and in its list, so PlaySound may reuse it.
    if (auto* source = pTarget->GetComponent<engine::AudioSource>()) source->Stop();
}

// Destroys the layer's sources as well as stopping them, also those that PlayOnTarget found on
// other objects, so the next sound needs a new source.
void JubSoundManager::StopSoundByLayer(SoundLayer pLayer) {
    auto& list = LayerList(pLayer);
    // Entries already gone stay until the next PlaySound on the layer prunes them.
    SourceList kept;
    for (auto& s : list) {
        if (!s || s->PendingDestroy()) {
            kept.push_back(s);
            continue;
        }
        s->Stop();
        engine::Destroy(s.Get());
    }
    list = std::move(kept);
    // Raised after the list is rebuilt, so a sound that a handler starts is not dropped from it.
    JubEvents::stopAudioEvent.Raise(pLayer);
}

void JubSoundManager::StopAll() {
    StopSoundByLayer(SoundLayer::Main);
    StopSoundByLayer(SoundLayer::Music);
}

void JubSoundManager::MuteSoundByLayer(SoundLayer pLayer, bool pIsMute) {
    // The flag is set even when the list is empty, so the state outlives the sources.
    if (pLayer == SoundLayer::Music) isMuteMusicLayer = pIsMute;
    if (pLayer == SoundLayer::Main) isMuteMainLayer = pIsMute;
    for (auto& s : LayerList(pLayer))
        if (s) s->mute = pIsMute;
    JubEvents::muteAudiEvent.Raise(pLayer, pIsMute);
}

// Raises one event per layer, music first.
void JubSoundManager::MuteSoundAll(bool pIsMute) {
    MuteSoundByLayer(SoundLayer::Music, pIsMute);
    MuteSoundByLayer(SoundLayer::Main, pIsMute);
}

bool JubSoundManager::IsSoundMuteByLayer(SoundLayer pLayer) const {
    return pLayer == SoundLayer::Music ? isMuteMusicLayer : isMuteMainLayer;
}

void JubSoundManager::PauseSoundByLayer(SoundLayer pLayer, bool pIsPause) {
    if (pLayer == SoundLayer::Music) isPauseMusicLayer = pIsPause;
    if (pLayer == SoundLayer::Main) isPauseMainLayer = pIsPause;
    for (auto& s : LayerList(pLayer)) {
        if (!s) continue;
        // Pausing keeps the playing position, from which UnPause continues.
        if (pIsPause) {
            s->Pause();
        } else {
            s->UnPause();
        }
    }
    JubEvents::pauseAudioEvent.Raise(pLayer, pIsPause);
}

void JubSoundManager::PauseSoundAll(bool pIsPause) {
    PauseSoundByLayer(SoundLayer::Music, pIsPause);
    PauseSoundByLayer(SoundLayer::Main, pIsPause);
}

// Answers from the flag, so it holds with no source in the layer.
bool JubSoundManager::IsSoundPauseByLayer(SoundLayer pLayer) const {
    return pLayer == SoundLayer::Music ? isPauseMusicLayer : isPauseMainLayer;
}
