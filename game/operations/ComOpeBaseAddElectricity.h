#pragma once
// Battery charging: drag the two clamps onto the battery's terminals (each snaps on near enough, in either
// order), then hold a charge button until the blinking gauge is full. It cannot fail.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/operations/ComOpeBase.h"

namespace engine {
class CanvasGroup;
class Material;
class ParticleSystem;
}  // namespace engine

class ComOpeBaseAddElectricity : public ComOpeBase {
public:
    static constexpr const char* ChargeSound = "_Sounds/chongdian";
    static constexpr const char* ClickSound = "_Sounds/click_001";
    static constexpr const char* LeftBtn = "ElectricLeftBtn";
    static constexpr const char* RightBtn = "ElectricRightBtn";
    static constexpr int ClipLayer = 15;
    static constexpr int PlaneLayer = 16;
    // Squared UI distance within which a clamp snaps onto its terminal (50 units).
    static constexpr float SnapDistanceSq = 2500;

    engine::Ref<engine::Transform> ClipTrans_1, ClipTrans_2;
    float CurPercent = 0;
    engine::Ref<engine::Transform> CameraExTrans;
    engine::Ref<engine::Transform> ToClip_1, ToClip_2;
    glm::vec3 ShowPos_1{0.0f}, HidePos_1{0.0f}, ShowPos_2{0.0f}, HidePos_2{0.0f};
    int CurProgress = 0;
    engine::Ref<engine::CanvasGroup> ClipTip_1, ClipTip_2;
    engine::Ref<engine::GameObject> DragCollider;
    std::shared_ptr<engine::Material> ElectricMat;
    bool ShowElectricAnim = false;
    bool ElectricFlashState = false;
    float AnimTimer = 0;
    engine::Ref<engine::GameObject> AddElectricBtn;
    std::array<engine::Ref<engine::ParticleSystem>, 2> HitParticle;
    std::vector<engine::Ref<engine::ParticleSystem>> LoopParticle;
    engine::Ref<engine::ParticleSystem> CompleteParticle;
    engine::Ref<engine::ParticleSystem> CurHitParticle;
    engine::Ref<engine::Transform> CurDragClip;
    engine::Ref<engine::Transform> ToClipPosTrans;
    glm::vec3 ClipBackPos{0.0f};
    engine::Ref<engine::CanvasGroup> CurClipTip;

    void InitAssets() override;
    void ShowTool() override;
    void HideTool() override;
    void ProcessFinished() override;
    void ProcessDrag(int pState, const engine::PointerEventData& pData) override;
    void StartHandTipMotion() override;
    void Update() override;
    void OnDestroy() override;

    // A node's point on screen through the main camera.
    glm::vec3 ScreenPoint(const engine::Transform* pNode) const;
    // Clamp 1 or 2 has snapped onto its terminal.
    bool ClipOn(int pIndex) const;

    static void RegisterTemplate();

private:
    void OnBthPressEvent(const std::string& pName, bool pPress);
    void Listen(bool pOn);
    void SnapOn();
    void ProcessMiniGameSuccess();
    glm::vec3 UiLocal(const glm::vec3& pWorld) const;
    static engine::Tween SlideClip(engine::Transform* pClip, const glm::vec3& pFrom, const glm::vec3& pTo, float pTime);

    bool LeftBtnPress = false, RightBtnPress = false;
    bool m_Listening = false;
    std::string m_Missing;
    engine::Ref<engine::GameObject> m_UiRoot;
};
