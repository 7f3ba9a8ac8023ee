#pragma once
// Drag-to-pan: the fingers drag the world under the camera, which moves so that the ground point under
// the fingers stays under them. It pans only; a pinch is reported (pixels, positive when the fingers
// spread) for the game to zoom, unless zooming within limits is asked for here.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

class Camera;

class DragCamera : public Component {
public:
    // Leave alone the fingers that went down over a button or panel.
    bool ignoreStartedOverGui = true;
    float sensitivity = 1.0f;
    // The plane the drag holds on to (the ground by default).
    glm::vec3 planePoint{0.0f};
    glm::vec3 planeNormal{0.0f, 1.0f, 0.0f};
    // The camera whose view the fingers move (null: the one on this object, else the main camera).
    Camera* camera = nullptr;

    Event<float> onPinch;
    // Optional zoom of an orthographic size (or field of view) by the pinch, kept within limits.
    bool zoom = false;
    float zoomPerPixel = 0.01f;
    float zoomMin = 1.0f;
    float zoomMax = 100.0f;

    void LateUpdate() override;
    void Awake() override;

private:
    Camera* View() const;
    // Where a screen point's ray meets the plane; false when it runs parallel to it.
    bool OnPlane(const Camera& cam, glm::vec2 screen, glm::vec3& out) const;
};

}  // namespace engine
