#pragma once
// The tutorial's pointing hand over one target inside a shrinking spotlight; it closes once its hand has
// been tapped the set number of times.

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class GameObject;
class Image;
class Material;
class Transform;
}  // namespace engine

class GameFtueHandPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameFtueHandPopup";
    static constexpr const char* TipBtn = "TipBtn";
    static constexpr float CloseRequested = 31;
    static constexpr float CloseThreshold = 30;
    static constexpr float AcceptCloseDelay = 0.2f;
    static constexpr float StartRadius = 1000;
    // Radii at or below this settle just under it.
    static constexpr float RadiusFloor = 115;
    static constexpr float RadiusFloorValue = 114;

    engine::Ref<engine::GameObject> TargetUi;
    engine::Ref<engine::Transform> TipRoot;
    engine::Ref<engine::Transform> HandRoot;
    float TimeCount = 0;
    std::shared_ptr<engine::Material> material;
    float lightSpeed = 8;
    float lightTransition = 5;
    float lightRadius = 115;
    int MaxTipCount = 1;
    float tPosY = 0;
    engine::Ref<engine::Image> SpotLight;

    void SetConfig(engine::GameObject* pTarget, glm::vec3 pHandOffset, float tRadius);
    float Radius() const;

    void ProcessStart() override;
    void ClickChildBtn(const std::string& pName) override;
    bool ProcessBackKeyEvent() override { return true; }
    void Update() override;
    static void RegisterTemplate();

private:
    engine::Routine ShrinkSpotlight();
};

// The spotlight shrink shared by the hand and tip overlays: one frame's step of the radius.
float FtueShrinkStep(float r, float dt, float speed);
