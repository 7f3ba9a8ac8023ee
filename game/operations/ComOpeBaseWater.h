#pragma once
// The rinse (Water): the foam wash's scheme with water. Where the jet hits, foam and dirt give way to the
// clean paint layer, or on a car with a rust operation to the body as it looks with its rust; the wheels
// always rinse clean. On leaving it takes the camera out of the orbit rig with the rig's yaw back at 0.

#include "engine/core/Object.h"
#include "game/operations/ComOpeBaseBubble.h"

namespace engine {
class PitchYawOrbit;
class Transform;
}  // namespace engine

class ComOpeBaseWater : public ComOpeBaseBubble {
public:
    static constexpr const char* PrefabName = "Water";
    static constexpr const char* WaterClip = "_Sounds/penshui";
    static constexpr float YawBackTime = 1.0f;
    static constexpr float EntryFlightTime = 1.5f;

    float CamDragThreshold = 0.5f;
    engine::Ref<engine::Transform> CamRotateRootX;
    engine::Ref<engine::PitchYawOrbit> CamRotateYawX;

    void InitAssets() override;
    void ShowTool() override;
    void ProcessFinalPaint() override;
    void ProcessFinished() override;
    void ProcessWater();
    // True when the body rinses to its rusty look.
    bool RinsesToRust() const;

    static void RegisterTemplate();

protected:
    const char* SprayClipPath() const override { return WaterClip; }
    void SetUpPainters() override;
    void SprayStep() override { ProcessWater(); }
};
