/*
 * Pans the object by the distance between two points on a plane, those under the previous and
 * current finger centres, then handles pinch separately. Both steps run in LateUpdate on one
 * camera chosen by View, and a pinch is reported even when built-in zoom is off.
 */
#include "engine/gestures/DragCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/gestures/Fingers.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace engine {

void DragCamera::Awake() {
    Fingers::Get();
}

Camera* DragCamera::View() const {
    if (camera) return camera;
    if (auto* own = GetComponent<Camera>()) return own;
    return Camera::main();
}

bool DragCamera::OnPlane(const Camera& cam, glm::vec2 screen, glm::vec3& out) const {
    Ray ray = cam.ScreenPointToRay(glm::vec3(screen, 0.0f));
    const float along = glm::dot(ray.direction, planeNormal);
    if (std::abs(along) < 1e-6f) return false;
    const float t = glm::dot(planePoint - ray.origin, planeNormal) / along;
    out = ray.origin + ray.direction * t;
    return true;
}

void DragCamera::LateUpdate() {
    Camera* cam = View();
    auto fingers = Fingers::Get().Filter(ignoreStartedOverGui);

    if (!fingers.empty() && cam) {
        // Both centres average the same set of fingers, so a finger joining or leaving causes no
        // jump.
        const glm::vec2 last = Fingers::LastCenter(fingers), now = Fingers::Center(fingers);
        glm::vec3 a, b;
        // The move is old point minus new: a drag from ground x 2 to 3 shifts the object by -1,
        // before sensitivity.
        if (last != now && OnPlane(*cam, last, a) && OnPlane(*cam, now, b))
            transform()->SetPosition(transform()->position() + (a - b) * sensitivity);
    }

    // A pinch counts only when the first two fingers are ones this gesture may use.
    const auto& all = Fingers::Get().all();
    bool usable = true;
    for (size_t i = 0; i < all.size() && i < 2; ++i)
        if (ignoreStartedOverGui && all[i].startedOverGui) usable = false;
    const float pinch = Input::pinchDelta();
    if (!usable || pinch == 0.0f) return;
    onPinch.Raise(pinch);
    if (zoom && cam) {
        float& value = cam->orthographic ? cam->orthographicSize : cam->fieldOfView;
        // Spreading by 100 pixels at 0.01 per pixel takes a size of 5 to 4, which zooms in.
        value = std::clamp(value - pinch * zoomPerPixel, zoomMin, zoomMax);
    }
}

}  // namespace engine
