#pragma once
// The dent pulling (SheetMetal): for each dent of the operation the camera flies to a close view, a
// flashing mark shows the dent, the puller slides onto it, and downward drags pull the dent out (one
// second of dragging whatever the distance). It springs back while the finger is up.

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "game/operations/ComOpeBase.h"

namespace engine {
class GameObject;
class Material;
class Projector;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

class GameProgressBar;

class ComOpeBaseSheetMatel : public ComOpeBase {
public:
    static constexpr const char* PrefabName = "SheetMetal";
    static constexpr const char* ArriveClip = "_Sounds/banjinjieshu";
    static constexpr const char* PullClip = "_Sounds/metaller";
    static constexpr float DentOut = 100.0f;
    static constexpr float PullReach = 0.15f;
    static constexpr float StartOut = 2.0f;
    static constexpr float OutJump = 0.8f;
    static constexpr float CamFlightTime = 1.0f;
    static constexpr float OverviewFlightTime = 1.5f;
    static constexpr float ArriveTime = 0.3f;
    static constexpr float FlashTime = 0.4f;
    static constexpr float SuccessDelay = 0.2f;
    static constexpr float NextDentDelay = 0.31f;
    static constexpr float FinishDelay = 0.3f;
    static constexpr float TipTime = 1.5f;

    float CurBlendValue = 0;
    engine::Ref<engine::SkinnedMeshRenderer> SheetMetalSmr;
    glm::vec3 TipOffset{-400.0f, -400.0f, 0.0f};
    engine::Ref<engine::Transform> CameraExTrans;
    engine::Ref<engine::Projector> FlashProjector;
    std::shared_ptr<engine::Material> ProjectorMat;
    engine::Ref<engine::Transform> CamPosTrans;
    int CurMetalIndex = 0;
    engine::Ref<engine::Transform> ToolStartTrans;
    engine::Ref<GameProgressBar> ProgressBar;
    float ToolResumeSpeed = 200;
    float ToolDragSpeed = 100;
    bool m_PressEnable = false;

    void InitAssets() override;
    void ShowTool() override;
    void ProcessPress(bool pPress, const engine::PointerEventData& pData) override;
    void ProcessDrag(int pState, const engine::PointerEventData& pData) override;
    void ProcessFinished() override;
    void ProcessDestroy() override;
    void StartHandTipMotion() override;
    void UpdateBlendShape();
    void MoveSuccess();
    void Update() override;
    void OnDestroy() override;

    // For the screen: dents in the operation and the one being pulled (from 0).
    int DentCount() const;
    // The puller's point on the screen (where a pull starts).
    glm::vec2 PullerScreenPoint() const;

    static void RegisterTemplate();

private:
    // No dent to pull: logged, finished at once.
    void FinishUnplayable(const char* pWhy);
    void OnPullerArrived();
    void EndAfterLastDent();
    int CurrentDent() const;
    engine::Ref<engine::GameObject> m_ToolUi;
    bool m_Unplayable = false;
};
