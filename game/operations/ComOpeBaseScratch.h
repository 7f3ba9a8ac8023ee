#pragma once
// The scratch painting (Scratch): the player drags a spray gun over the body and repaints the scratched
// paint with the clean layer; the spray takes the car's paint colour. It starts where the grinder left
// the camera when the rust was ground in this visit, and flies back to the overview when done.

#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "game/operations/ComOpePaintBase.h"

namespace engine {
class ParticleSystem;
}

class ComOpeBaseScratch : public ComOpePaintBase {
public:
    static constexpr const char* PrefabName = "Scratch";
    static constexpr const char* SprayClip = "_Sounds/penqi";
    static constexpr const char* StartLog = "XXXXXStart ";
    static constexpr const char* PaintGroup = "3";
    static constexpr float RayLength = 100.0f;
    static constexpr float CounterInterval = 0.2f;
    static constexpr float BackFlightTime = 1.5f;

    engine::Ref<engine::ParticleSystem> ParticleSpray;

    void InitAssets() override;
    void ShowTool() override;
    void ProcessDrag(int pState, const engine::PointerEventData& pData) override;
    void ProcessPress(bool pPress, const engine::PointerEventData& pData) override;
    void ProcessFinalPaint() override;
    void ProcessFinished() override;
    void ClickFinishBtn() override;
    void ProcessPaint();

    // The spray's colour: a starred paint part's own, else the configured colour of the car; none without
    // a paint part.
    bool SprayColor(engine::Color& pColor) const;

    static void RegisterTemplate();

private:
    void ColourSpray();
    void Prepare();
};
