#pragma once
// An end-of-content popup with a download button that pops in and then breathes; nothing opens it.

#include "engine/core/Object.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

class GameEndPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameEndPopup";
    static constexpr float PopScale = 0.9f;
    static constexpr float PopTime = 0.4f;
    static constexpr float BreathTime = 1.0f;

    engine::Ref<engine::GameObject> DownloadBtn;
    engine::Ref<engine::ParticleSystem> CeffiParticle;

    void ProcessStart() override;
    void ProcessShowFinished() override;

    static void RegisterTemplate();

private:
    void Breathe(bool pUp);
};
