#pragma once
// A building of the lot: tappable when it has a collider, highlighted by appending a grey material to
// its renderer while the player presses it.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

enum class BuildType { CurTag = 0, RefitTag = 1, CarBarnTag = 2, CarMarket = 3, RepairTag = 4 };

class GameBdTag : public engine::Component {
public:
    static constexpr const char* CurViewPopupPath = "_Popup/GameCurViewPopup";
    // The showroom building works from this tutorial step on.
    static constexpr int ShowroomStep = 90001;

    BuildType buildType = BuildType::CurTag;
    engine::Ref<engine::Renderer> TargetRender;
    std::shared_ptr<engine::Material> GrayMaterial;
    int InitMaterialCount = 1;

    void ProcessSelect();
    void ChangeMaterial() { ApplyHighlight(true); }
    void InitMaterial() { ApplyHighlight(false); }

    void Start() override;

private:
    // The target renderer, else the object's own mesh renderer (remembered); null when there is none.
    engine::Renderer* Target();
    bool HighlightAllowed() const;
    // The building's own materials, followed by the grey one when on.
    void ApplyHighlight(bool pOn);
};
