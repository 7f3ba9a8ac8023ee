#pragma once
// A camera: perspective (vertical field of view) or orthographic (half height in world units), looking
// along its +Z. Screen points are pixels from the bottom left of the screen, or of the target texture;
// a screen point's z is the depth along the camera's forward.

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Device.h"
#include "engine/physics/Ray.h"
#include "engine/render/Color.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    bool orthographic = false;
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Without a sky, Skybox clears to the background colour like SolidColor.
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    int cullingMask = -1;
    // Lower depth draws first; the screen is composed in depth order.
    float depth = 0.0f;
    std::shared_ptr<RenderTexture> targetTexture;
    // Normalised viewport on the target.
    Rect rect{0, 0, 1, 1};

    // The first enabled camera tagged "MainCamera", in load order; null when there is none.
    static Camera* main();
    // Every enabled camera on an active object, in load order.
    static std::vector<Camera*> allCameras();

    // Pixel size of the target (the target texture, else the device screen).
    int targetWidth() const;
    int targetHeight() const;
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    glm::mat4 worldToCameraMatrix() const;
    // Maps camera space to clip space with x, y, z in -1..1 (z from near to far).
    glm::mat4 projectionMatrix() const;

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    // From the near plane through the screen point.
    Ray ScreenPointToRay(const glm::vec3& screen) const;
    Ray ViewportPointToRay(const glm::vec3& viewport) const;

    // Draws what this camera sees into its target texture (the screen when it has none), now.
    void Render();
    // Draws only the pixel rows [rowBegin, rowEnd) of the target, the same pixels a whole render gives
    // them, so a picture can be drawn a slice per frame.
    void RenderRows(int rowBegin, int rowEnd);

    Camera();
    ~Camera() override;

private:
    // Camera-space point (x right, y up, z forward) to viewport (0..1 across the pixel rect) and back.
    glm::vec3 CameraToViewport(const glm::vec3& c) const;
    glm::vec3 ViewportToCamera(const glm::vec3& v) const;
};

}  // namespace engine
