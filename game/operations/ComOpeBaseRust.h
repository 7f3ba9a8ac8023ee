#pragma once
// The rust grinding (Rust): at the first rust spot the player drags a grinder over the body; where its
// disc touches, the rust gives way to the body's look from before the rust. Sparks fly and the disc spins
// only while the grinding uncovers new clean surface. The spot's pose stays under the rust rig, where the
// spray gun that follows starts.

#include "engine/core/Object.h"
#include "game/operations/ComOpePaintBase.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

class JubRotateByAxis;

class ComOpeBaseRust : public ComOpePaintBase {
public:
    static constexpr const char* PrefabName = "Rust";
    static constexpr const char* GrindClip = "_Sounds/chuxiu";
    static constexpr const char* StartLog = "XXXXXStart0 ";
    static constexpr float GrindVolume = 0.4f;
    static constexpr float RayLength = 50.0f;
    static constexpr float CounterInterval = 0.2f;
    static constexpr float EffectTime = 0.4f;
    static constexpr float FinishedEventDelay = 0.4f;
    static constexpr float SwitchDelay = 1.0f;

    engine::Ref<JubRotateByAxis> RotateByAxis;
    engine::Ref<engine::ParticleSystem> ParticleSpray;
    engine::Ref<engine::ParticleSystem> ParticleSpark;
    engine::Ref<engine::GameObject> CarPaintTool;
    float CurProgressValue = 0;
    float ParticleEffectTime = 0;

    void InitAssets() override;
    void ShowTool() override;
    void ProcessDrag(int pState, const engine::PointerEventData& pData) override;
    void ProcessPress(bool pPress, const engine::PointerEventData& pData) override;
    void ProcessFinalPaint() override;
    void ProcessFinished() override;
    void ClickFinishBtn() override;
    void ProcessPaint();
    void ProcessMiniGameSuccess();
    void Update() override;

    glm::vec2 FingerFor(const glm::vec3& world) const override;
    engine::Ray RayFor(glm::vec2 finger) const override;
    bool EffectsRunning() const { return m_Effects; }

    static void RegisterTemplate();

private:
    void SetEffects(bool pOn);
    void Prepare();
    bool m_Effects = false;
};
