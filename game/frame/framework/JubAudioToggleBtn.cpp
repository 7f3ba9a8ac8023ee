/*
 * Flips the stored music and effects switches and passes the opposite value to the sound layer as
 * its mute. The button's layer decides which switches a click flips and which one the pictures
 * follow; the pictures are always redrawn from the stored value, so the store has to change first.
 */
#include "game/frame/framework/JubAudioToggleBtn.h"

#include "engine/core/GameObject.h"
#include "game/frame/framework/JubSoundManager.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/state/GameData.h"

namespace {

void FlipMusic() {
    const bool on = !GameData::EnableBgMusic.Get();
    GameData::EnableBgMusic.Set(on);
    // Without a sound manager the stored switch still changes; only the mute is skipped.
    if (auto* sound = JubSoundManager::Instance()) sound->MuteSoundByLayer(SoundLayer::Music, !on);
}

void FlipEffects() {
    const bool on = !GameData::EnableEffectMusic.Get();
    GameData::EnableEffectMusic.Set(on);
    if (auto* sound = JubSoundManager::Instance()) sound->MuteSoundByLayer(SoundLayer::Main, !on);
}

}  // namespace

bool JubAudioToggleBtn::LayerOn() const {
    return selfLayer == SoundLayer::Main ? GameData::EnableEffectMusic.Get() : GameData::EnableBgMusic.Get();
}

void JubAudioToggleBtn::RefreshUi() {
    const bool on = LayerOn();
    if (enableUi) enableUi->SetActive(on);
    if (disableUi) disableUi->SetActive(!on);
}

void JubAudioToggleBtn::OnBtnClickEvent() {
    switch (selfLayer) {
        case SoundLayer::Music:
            FlipMusic();
            break;
        case SoundLayer::Main:
            FlipEffects();
            break;
        case SoundLayer::All:
            FlipMusic();
            FlipEffects();
            break;
    }
    RefreshUi();
    // Read after RefreshUi, so the event carries the new state: a click that turns the music off
    // sends "off".
    const bool shown = enableUi && enableUi->activeSelf();
    JubAnalysisManager::SendEventByDic(SoundEventName, {{"Action", shown ? "on" : "off"}});
}
