#pragma once
// Oil filter change: turn the old filter out with three counter-clockwise circles, watch it swap for the
// new one, and turn that in with three clockwise circles.

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "game/operations/ComOpeBase.h"
#include "game/operations/OpeRingTurn.h"

namespace engine {
class CanvasGroup;
}

class GameOpeUiHandler;
class GameProgressBar;

class ComOpeBaseChangeOilChip : public ComOpeBase {
public:
    float CoverMaxAngle = 1080;
    engine::Ref<engine::Transform> CameraExTrans;
    engine::Ref<GameOpeUiHandler> OpeUiHandler;
    glm::vec3 RecordCoverPos{0.0f};
    engine::Ref<GameProgressBar> CurProgressBar;
    engine::Ref<engine::CanvasGroup> MiniGameCanvas;
    float CoverY = 0.035f;
    float DragRotateAngle = 0;

    void InitAssets() override;
    void ShowTool() override;
    void ProcessPress(bool pPress, const engine::PointerEventData& pData) override;
    void ProcessDrag(int pState, const engine::PointerEventData& pData) override;
    void ProcessFinished() override;
    void OnDestroy() override;

    float TurnsDone() const { return DragRotateAngle / 360.0f; }

    static void RegisterTemplate();

private:
    void SwapFilters();

    OpeRingTurn m_Turn;
    std::string m_Missing;
};
