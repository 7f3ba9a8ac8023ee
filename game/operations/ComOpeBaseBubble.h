#pragma once
// The foam wash (Bubble): the player holds a finger on the view and sprays foam from the sprayer above it
// onto the body panels and the wheels; the bar follows the share of their check textures the spray
// marked. A finger at a screen edge orbits the camera. The camera stays in the orbit rig for the rinse.

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "game/operations/ComOpePaintBase.h"

namespace engine {
class DecalPainter;
class GameObject;
class ParticleSystem;
}  // namespace engine

class ComOpeBaseBubble : public ComOpePaintBase {
public:
    static constexpr const char* PrefabName = "Bubble";
    static constexpr const char* SprayClip = "_Sounds/paopao";
    static constexpr float RayLength = 100.0f;
    static constexpr float CounterInterval = 0.1f;
    static constexpr float SwitchDelay = 0.5f;
    static constexpr float PitchMin = 25.0f;
    static constexpr float PitchMax = 50.0f;

    engine::Ref<engine::ParticleSystem> ParticleSpray;
    engine::Ref<engine::GameObject> CarPaintTool;
    engine::Ref<engine::GameObject> WheelPaintTool;
    std::vector<engine::Ref<engine::DecalPainter>> CurP3dWheelPaints;
    std::vector<engine::Ref<ComPaintHandler>> TargetWheelHandles;

    void InitAssets() override;
    void ShowTool() override;
    void ProcessDrag(int pState, const engine::PointerEventData& pData) override;
    void ProcessPress(bool pPress, const engine::PointerEventData& pData) override;
    void ProcessFinalPaint() override;
    void ProcessFinished() override;
    void ClickFinishBtn() override;
    void PaintBubble();
    void Update() override;

    std::vector<ComPaintHandler*> CountedTargets() const override;
    // The bar's reading: clamp(1 - limit + mean counter ratio) over the live body and wheel targets.
    float MeanProgress() const;

    static void RegisterTemplate();

protected:
    // The rinse builds on the same scheme with its own clip, painters, entry and leave.
    virtual const char* SprayClipPath() const { return SprayClip; }
    virtual void SetUpPainters();
    // Counters on the check textures of every body and wheel target.
    void AttachCheckCounters();
    void CollectTargets();
    // After the slide: to work, with the camera in the orbit rig.
    void Prepare();
    void EnterOrbitRig();
    void EdgeOrbit();
    // One frame's spray at the tool's ray and the bar's update.
    virtual void SprayStep();
    // The sprayer, its body and wheel painters, bar and button; `pAdd` puts the tool component on the root.
    static engine::GameObject* BuildTemplate(const char* pName, engine::Color32 pBody,
                                             const std::function<ComOpeBaseBubble*(engine::GameObject*)>& pAdd);

private:
    // Set by the stroke that brings the bar to 1; the finish runs at the next frame's step.
    bool finishDue_ = false;
};
