#pragma once
// A tutorial tip over a 3D object of the scene, inside a shrinking spotlight; one tap closes it.

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class GameObject;
class Material;
class Transform;
}  // namespace engine

class GameFtueTipPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameFtueTipPopup";
    static constexpr float TargetRaise = 2.0f;
    static constexpr float ShrinkSpeed = 8.0f;

    engine::Ref<engine::GameObject> TargetModel;
    engine::Ref<engine::Transform> TipRoot;
    float TimeCount = 0;
    float tPosY = 0;
    engine::Ref<engine::GameObject> spotLight;
    std::shared_ptr<engine::Material> material;

    void ProcessStart() override;
    void ClickChildBtn(const std::string& pName) override;
    bool ProcessBackKeyEvent() override { return true; }
    void Update() override;
    static void RegisterTemplate();

private:
    void PlaceOverTarget();
    engine::Routine ShrinkSpotlight();
};
