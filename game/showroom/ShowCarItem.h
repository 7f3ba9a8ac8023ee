#pragma once
// The car details' camera rig "ShowCarItem": the model's place, an orbit the player turns and a camera
// that draws only the rig's own layer, over the whole screen. Built under the showroom's manager, so it
// goes with the showroom.

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class PitchYawOrbit;
class Transform;
}  // namespace engine

class CarData;

class ShowCarItem : public engine::Component {
public:
    static constexpr const char* PrefabPath = "ShowCarItem";
    // Only the details' model is drawn on it; the showroom's car at the same origin stays on the default.
    static constexpr int CarLayer = 25;
    // Above the showroom camera's 40.
    static constexpr float CameraDepth = 50.0f;

    engine::Ref<engine::Transform> tCarItemParent;
    engine::Ref<engine::PitchYawOrbit> leanPitchYaw;
    engine::Ref<engine::Transform> CarmreTransform;
    glm::vec3 InitCarmrePos{0.0f, 3.0f, 8.0f};
    glm::vec3 InitCarmreRota{10.0f, 180.0f, 0.0f};
    glm::vec3 FullCarmrePos{0.0f, 2.5f, 6.0f};
    glm::vec3 FullCarmreRota{20.0f, 180.0f, 90.0f};
    std::shared_ptr<CarData> SelfCarData;

    static ShowCarItem* Create(engine::Transform* tParent, std::shared_ptr<CarData> carData);
    void InitCarItem(std::shared_ptr<CarData> carData);
    void SetCarmreVector(bool full);
    engine::Camera* Camera() const;
    // Puts every renderer below `root` on the rig's layer.
    static void MoveToCarLayer(engine::Transform* root);

    static void RegisterTemplate();
};
