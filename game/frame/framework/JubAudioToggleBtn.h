#pragma once
// The settings button that switches music or sound effects (or both) on and off, shows the matching
// picture and keeps the stored switch and the sound layer's mute in step.

#include "engine/core/Object.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/SoundLayer.h"

namespace engine {
class GameObject;
}

class JubAudioToggleBtn : public JubCommButtonView {
public:
    static constexpr const char* SoundEventName = "Setting_popup_sound";

    SoundLayer selfLayer = SoundLayer::Music;
    engine::Ref<engine::GameObject> enableUi;
    engine::Ref<engine::GameObject> disableUi;
    bool IsOn = false;

    void Start() override { RefreshUi(); }

protected:
    void OnBtnClickEvent() override;

private:
    // Main follows the effects switch; Music and All follow the music switch.
    bool LayerOn() const;
    void RefreshUi();
};
