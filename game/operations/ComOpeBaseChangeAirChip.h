#pragma once
// Air filter change: a tap on the lid opens the filter box, the old filter is dragged out to the mark and
// the new one dragged in to it; the lid closes by itself.

#include <array>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "game/operations/ComOpeBase.h"

namespace engine {
class BoxCollider;
class CanvasGroup;
}  // namespace engine

class GameProgressBar;

class ComOpeBaseChangeAirChip : public ComOpeBase {
public:
    static constexpr const char* PushSound = "_Sounds/push";
    static constexpr int TouchLayer = 14;
    static constexpr int PlaneLayer = 1;
    static constexpr float DragPlaneY = 0.29f;
    // UI distance from the mark below which a dragged filter counts as there.
    static constexpr float MarkReach = 120;

    engine::Ref<engine::Transform> CameraExTrans;
    engine::Ref<engine::BoxCollider> CoverCollider;
    std::array<engine::Ref<engine::BoxCollider>, 2> ChipColliders;
    glm::vec3 RecordAirChipPos{0.0f};
    float HandTipPosY = 0;
    engine::Ref<GameProgressBar> CurProgressBar;
    engine::Ref<engine::CanvasGroup> TipCanvas;
    engine::Ref<engine::GameObject> PlaneCollider;
    glm::vec3 RecordChipPos{0.0f};
    bool EnableDrag = false;

    void InitAssets() override;
    void ShowTool() override;
    void ProcessPress(bool pPress, const engine::PointerEventData& pData) override;
    void ProcessDrag(int pState, const engine::PointerEventData& pData) override;
    void ProcessFinished() override;
    void StartHandTipMotion() override;
    void OnDestroy() override;

    // Screen points for the terminal's front end: the lid's box, the filter that moves now, the mark.
    glm::vec3 LidScreenPoint() const;
    glm::vec3 FilterScreenPoint() const;
    glm::vec3 MarkScreenPoint() const;
    // The filter that may be dragged now: 0 old, 1 new, -1 none.
    int MovableFilter() const { return CurStep == 2 ? 0 : CurStep == 4 ? 1 : -1; }

    static void RegisterTemplate();

private:
    engine::Transform* Filter(int pIndex) const;
    float MarkDistance(engine::Transform* pFilter) const;
    void ReachMark(int pIndex);
    void OldFilterOut();
    void NewFilterIn();

    std::string m_Missing;
};
