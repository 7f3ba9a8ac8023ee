/*
 * Finds the active cameras, converts points between world, camera, viewport and screen space, and
 * starts drawing. Each camera registers with Rendering for its lifetime, and the static lookups
 * filter that list. World points pass through camera space to the viewport and then to pixels, and
 * the inverse functions retrace the same steps. Pixel sizes come from the target texture or the
 * device screen, so aspect and projection follow whichever is in use.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Rendering.h"

namespace engine {

Camera::Camera() {
    Rendering::Get().AddCamera(this);
}

Camera::~Camera() {
    // At runtime teardown the modules go before the objects; then there is nothing to leave.
    if (auto* r = Rendering::Find()) r->RemoveCamera(this);
}

// Walks the registered cameras on each call and stops at the first match. A camera awaiting
// destruction is skipped though it is still registered.
Camera* Camera::main() {
    auto* r = Rendering::Find();
    if (!r) return nullptr;
    for (Camera* c : r->cameras())
        if (c->isActiveAndEnabled() && !c->PendingDestroy() && c->gameObject()->CompareTag(kMainCameraTag))
            return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    if (auto* r = Rendering::Find())
        for (Camera* c : r->cameras())
            if (c->isActiveAndEnabled() && !c->PendingDestroy()) out.push_back(c);
    return out;
}

// Zero without a texture or a current runtime; pixelRect is then empty and aspect falls back to 1.
int Camera::targetWidth() const {
    if (targetTexture) return targetTexture->width();
    return Runtime::HasCurrent() ? Runtime::Current().device().screenWidth : 0;
}

int Camera::targetHeight() const {
    if (targetTexture) return targetTexture->height();
    return Runtime::HasCurrent() ? Runtime::Current().device().screenHeight : 0;
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(targetWidth()), h = static_cast<float>(targetHeight());
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    // Both edges are clamped before subtracting, so a viewport hanging off the target is cut
    // rather than shifted: x -0.25 with width 1 on 800 pixels covers 0 to 600.
    const float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f),
                y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
    return {x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}
int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

glm::mat4 Camera::worldToCameraMatrix() const {
    // Built from rotation and position alone, so the object's scale doesn't affect the view. The
    // point conversions below do the same and must stay in step with this.
    const glm::quat inv = glm::inverse(transform()->rotation());
    return glm::mat4_cast(inv) * glm::translate(glm::mat4(1.0f), -transform()->position());
}

glm::mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        const float h = orthographicSize, w = orthographicSize * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::CameraToViewport(const glm::vec3& c) const {
    if (orthographic) {
        const float h = orthographicSize, w = orthographicSize * aspect();
        return {c.x / w * 0.5f + 0.5f, c.y / h * 0.5f + 0.5f, c.z};
    }
    // Half the view height at depth 1. With a 90 degree field and aspect 1 it is 1, so camera
    // point (1, 0, 2) lands at viewport (0.75, 0.5).
    const float t = std::tan(glm::radians(fieldOfView) * 0.5f);
    float z = c.z;
    // Keeps the division finite on the camera's own plane and preserves the side; the returned
    // depth is still the unchanged c.z. Points behind the camera come out mirrored, so callers
    // need to check for a negative z.
    if (std::abs(z) < 1e-7f) z = z < 0 ? -1e-7f : 1e-7f;
    return {c.x / (z * t * aspect()) * 0.5f + 0.5f, c.y / (z * t) * 0.5f + 0.5f, c.z};
}

glm::vec3 Camera::ViewportToCamera(const glm::vec3& v) const {
    const float nx = v.x * 2.0f - 1.0f, ny = v.y * 2.0f - 1.0f;
    if (orthographic) {
        const float h = orthographicSize, w = orthographicSize * aspect();
        return {nx * w, ny * h, v.z};
    }
    const float t = std::tan(glm::radians(fieldOfView) * 0.5f);
    // The offset scales with depth, so in perspective a z of 0 gives the camera position for every
    // viewport point. Pass the wanted depth in z.
    return {nx * v.z * t * aspect(), ny * v.z * t, v.z};
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec3 c = glm::inverse(transform()->rotation()) * (world - transform()->position());
    return CameraToViewport(c);
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    return transform()->position() + transform()->rotation() * ViewportToCamera(viewport);
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& s) const {
    const Rect r = pixelRect();
    // An empty pixel rect yields 0 instead of dividing by zero.
    return {r.width > 0 ? (s.x - r.x) / r.width : 0.0f, r.height > 0 ? (s.y - r.y) / r.height : 0.0f, s.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& v) const {
    const Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const glm::vec3& viewport) const {
    const glm::vec3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    // Orthographic rays are parallel and differ only in origin; perspective rays fan out from the
    // camera position through the near-plane point. The incoming z is ignored.
    if (orthographic) return Ray(onNear, transform()->forward());
    return Ray(onNear, onNear - transform()->position());
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

void Camera::Render() {
    // A raw pointer is enough here, as targetTexture keeps its texture alive.
    RenderTexture* target = targetTexture ? targetTexture.get() : &Rendering::Get().screenTarget();
    Rasterizer::DrawCamera(*this, *target);
}

void Camera::RenderRows(int rowBegin, int rowEnd) {
    RenderTexture* target = targetTexture ? targetTexture.get() : &Rendering::Get().screenTarget();
    Rasterizer::DrawCamera(*this, *target, rowBegin, rowEnd);
}

}  // namespace engine
