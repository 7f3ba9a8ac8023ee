#pragma once
// Plays every sound of the game by resource path on two layers, music and main (effects), reuses idle
// audio sources, and mutes, pauses or stops a layer at once. Each mute, pause and stop is announced on
// the bus.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/frame/framework/SoundLayer.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

class JubSoundManager : public engine::Component {
public:
    // The live manager. When none exists yet one is made on a persistent object of its own, so that no
    // sound is lost to the order in which the start-up builds its services.
    static JubSoundManager* Instance();
    // The live manager or null, never creating one.
    static JubSoundManager* Existing();

    std::vector<engine::Ref<engine::AudioSource>> allMainLayerAudio;
    std::vector<engine::Ref<engine::AudioSource>> allMusicLayerAudio;
    bool isMuteMusicLayer = false;
    bool isMuteMainLayer = false;
    bool isPauseMusicLayer = false;
    bool isPauseMainLayer = false;

    void PlaySound(const std::string& pSoundName, SoundLayer pSoundLayer = SoundLayer::Main,
                   bool pIsLoop = false, engine::GameObject* pTargetObj = nullptr, float pVolume = 1.0f,
                   float pDelayTime = 0.0f);
    void PlayOnTarget(engine::GameObject* pTarget, const std::string& pClipName, SoundLayer pSoundLayer,
                      bool pLoop = false, float pVolume = 1.0f);
    void StopOnTarget(engine::GameObject* pTarget);

    void StopSoundByLayer(SoundLayer pLayer);
    void StopAll();
    void MuteSoundByLayer(SoundLayer pLayer, bool pIsMute);
    void MuteSoundAll(bool pIsMute);
    bool IsSoundMuteByLayer(SoundLayer pLayer) const;
    void PauseSoundByLayer(SoundLayer pLayer, bool pIsPause);
    void PauseSoundAll(bool pIsPause);
    bool IsSoundPauseByLayer(SoundLayer pLayer) const;

    // Registers the audio clips the game plays by path (idempotent).
    static void RegisterClips();

    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<engine::Ref<engine::AudioSource>>& LayerList(SoundLayer pLayer);
    bool LayerMuted(SoundLayer pLayer) const { return IsSoundMuteByLayer(pLayer); }
    static void AddOnce(std::vector<engine::Ref<engine::AudioSource>>& list, engine::AudioSource* source);
};
