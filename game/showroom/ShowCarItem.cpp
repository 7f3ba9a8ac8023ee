/*
 * Builds and drives the rig that films one car for the details popup. RegisterTemplate lays out
 * the model's place and, beside it, an orbit pivot with the camera as its child, so turning the
 * orbit swings the camera round a car that stands still. Create makes a rig from that template,
 * and SetCarmreVector switches between the normal and full-screen views. A model shows up only
 * after MoveToCarLayer has put its renderers on the layer the camera draws.
 */
#include "game/showroom/ShowCarItem.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/gestures/PitchYawOrbit.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace {

// The rig's turn stays free, but it does not tip under the floor or over the roof.
constexpr float kPitchMin = -8.0f;
constexpr float kPitchMax = 35.0f;
// A little above the rig's origin: the normal view then shows the car in the middle of the screen, above
// the panel, and the full-screen view keeps it in sight.
constexpr glm::vec3 kCarPlace{0.0f, 0.8f, 0.0f};
constexpr float kFieldOfView = 60.0f;
const engine::Color kClearColor{0.16f, 0.18f, 0.22f, 1.0f};

// A whole-turn angle: the remainder after 360, signed like the angle, rounded to the nearer turn.
float SetLeanPith(float angle) {
    // For example 30 goes to 0, while 350 and 400 both go to 360, so a turned rig settles on a
    // nearby front view instead of always on 0.
    const float r = std::fmod(angle, 360.0f);
    if (r == 0.0f) return angle;
    return r > 180.0f ? angle - r + 360.0f : angle - r;
}

}  // namespace

// Returns null after logging when the template is missing, so callers must check the result. A new
// rig starts in the normal view.
ShowCarItem* ShowCarItem::Create(engine::Transform* tParent, std::shared_ptr<CarData> carData) {
    auto prefab = engine::Resources::Load<engine::Template>(PrefabPath);
    engine::GameObject* go = prefab ? engine::Instantiate(prefab, tParent) : nullptr;
    auto* rig = go ? go->GetComponent<ShowCarItem>() : nullptr;
    if (!rig) {
        engine::LogError("ShowCarItem -> Create: 没有模板 " + std::string(PrefabPath));
        return nullptr;
    }
    rig->SelfCarData = std::move(carData);
    rig->SetCarmreVector(false);
    return rig;
}

// Points an existing rig at another car and resets the view; the model under tCarItemParent is not
// touched.
void ShowCarItem::InitCarItem(std::shared_ptr<CarData> carData) {
    SelfCarData = std::move(carData);
    SetCarmreVector(false);
}

void ShowCarItem::SetCarmreVector(bool full) {
    if (CarmreTransform) {
        // Both poses are local to the orbit pivot, so they hold at any turn of the orbit. The
        // full-screen one also rolls the camera by 90 degrees.
        CarmreTransform->SetLocalPosition(full ? FullCarmrePos : InitCarmrePos);
        CarmreTransform->SetLocalEulerAngles(full ? FullCarmreRota : InitCarmreRota);
    }
    if (!leanPitchYaw) return;
    leanPitchYaw->SetPitch(SetLeanPith(leanPitchYaw->pitch));
    leanPitchYaw->SetYaw(SetLeanPith(leanPitchYaw->yaw));
}

engine::Camera* ShowCarItem::Camera() const {
    return CarmreTransform ? CarmreTransform->gameObject()->GetComponent<engine::Camera>() : nullptr;
}

void ShowCarItem::MoveToCarLayer(engine::Transform* root) {
    if (!root) return;
    // Only renderers present now are moved, so this has to run once the model is built; parts
    // added later need another call.
    for (engine::Renderer* r : root->gameObject()->GetComponentsInChildren<engine::Renderer>(true))
        r->gameObject()->SetLayer(CarLayer);
}

void ShowCarItem::RegisterTemplate() {
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto* root = engine::GameObject::Create("ShowCarItem");
        auto* rig = root->AddComponent<ShowCarItem>();
        auto* place = engine::GameObject::Create("CarItemParent", root->transform());
        place->transform()->SetLocalPosition(kCarPlace);
        auto* pivot = engine::GameObject::Create("LeanPitchYaw", root->transform());
        auto* orbit = pivot->AddComponent<engine::PitchYawOrbit>();
        orbit->pitchMin = kPitchMin;
        orbit->pitchMax = kPitchMax;
        auto* eye = engine::GameObject::Create("Carmre", pivot->transform());
        auto* cam = eye->AddComponent<engine::Camera>();
        cam->fieldOfView = kFieldOfView;
        cam->depth = CameraDepth;
        cam->clearFlags = engine::CameraClearFlags::SolidColor;
        cam->backgroundColor = kClearColor;
        // A mask with the single bit 25 set, so whatever is on another layer is left out of the
        // picture.
        cam->cullingMask = 1 << CarLayer;
        rig->tCarItemParent.Reset(place->transform());
        rig->leanPitchYaw.Reset(orbit);
        rig->CarmreTransform.Reset(eye->transform());
        return root;
    });
}
