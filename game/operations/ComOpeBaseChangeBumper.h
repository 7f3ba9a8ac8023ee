#pragma once
// Bumper change: the damaged bumper is knocked off (a hammer dragged over it swings by itself, or, in the
// timing variant, presses of the hammer button must catch a running marker inside the target zones three
// cycles running) and the new bumper is dragged home onto its seat.

#include <array>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/operations/ComOpeBase.h"

namespace engine {
class CanvasGroup;
class Image;
class Sprite;
}  // namespace engine

class GameOperationControl;

class ComOpeBaseChangeBumper : public ComOpeBase {
public:
    static constexpr const char* HitSound = "_Sounds/bumper_hit";
    static constexpr const char* JointSound = "_Sounds/joint";
    static constexpr int CatchLayer = 15;
    static constexpr float HomeDistanceSq = 0.2f;

    glm::vec3 RecLocalPos{0.0f};
    float MovePosToZ = 0.5f;
    engine::AnimationCurve RotateCurve;
    float MaxPosY = 0.02f;
    float MaxRotateZ = 2;
    float DragHideZ = 1;
    engine::Ref<engine::Transform> CheckColliderTrans;
    bool UseNewLogic = true;
    engine::Ref<engine::Transform> HammerRoot;
    float BgLineLength = 600;
    engine::Ref<engine::CanvasGroup> MiniGameCanvas;
    engine::Ref<engine::Image> OpeCoolDownImage;
    engine::Ref<engine::Transform> MoveLine;
    float MoveSpeed = 100;
    std::array<engine::Ref<engine::Image>, 2> CheckLines;
    std::vector<float> StartLineValue;
    float LineLength = 0;
    engine::Ref<GameOperationControl> OpeCtrl;
    engine::Ref<engine::Image> OpeImage;
    std::array<std::shared_ptr<engine::Sprite>, 2> OpePressSprites;
    std::array<engine::Ref<engine::Image>, 3> ProgressDots;
    std::array<std::shared_ptr<engine::Sprite>, 2> DotSprites;
    engine::Ref<engine::CanvasGroup> TipAreaCanvas;
    bool EnableDrag = false;
    glm::vec3 OffSetPos{0.0f};
    int HitBumperState = 0;
    bool EnableHammer = false;
    int HammerRotate = 0;
    float CurRotateZ = 0;
    float CurDropDis = 0;
    float FallFinishDis = 0.1f;
    int m_FinishedCount = 0;
    bool m_MoveRight = true;

    void InitAssets() override;
    void ShowTool() override;
    void ProcessDrag(int pState, const engine::PointerEventData& pData) override;
    void ProcessFinished() override;
    void ProcessDestroy() override;
    void StartHandTipMotion() override;
    void Update() override;
    void OnDestroy() override;

    engine::Transform* Bumper() const;
    int HitCount() const { return m_HitCount; }
    // Screen points for the terminal: the bumper, its seat, and the finger point that puts the hammer's
    // head over the bumper.
    glm::vec3 BumperScreenPoint() const;
    glm::vec3 SeatScreenPoint() const;
    glm::vec3 HammerFingerTarget() const;
    float MarkerPercent() const;

    static void RegisterTemplate();

private:
    void InitMoveLines();
    engine::Routine StartMoveLine();
    void OnHamerPressEvent(bool pPress, const engine::PointerEventData& pData);
    void SwingHammer();
    void Hit();
    void ReturnHammer(float pDt);
    void KnockedOff(float pLeaveDelay);
    void NewBumperArrives(std::function<void()> pThen);
    void StartTipPulse();
    void FitBumper(int pState, const engine::PointerEventData& pData);
    void SetConvex(bool pConvex);
    void EndTimingGame();

    int m_HitCount = 0;
    bool m_ZonesShown[2] = {false, false};
};
