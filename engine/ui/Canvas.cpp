/*
 * Registers canvases with the UI module, finds the canvas that governs an object, and converts
 * between screen pixels and canvas units. Both searches climb the parent chain and skip disabled
 * canvases, so switching one on or off can change which canvas is the root. Place fits a root
 * canvas to its camera's view, using the same screen size as the conversions.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace engine {
namespace {

// A dimension of 0 or less becomes 1, so the divisions by width and height below stay defined.
glm::vec2 ScreenSize() {
    const auto& d = Runtime::Current().device();
    return glm::vec2(d.screenWidth > 0 ? d.screenWidth : 1, d.screenHeight > 0 ? d.screenHeight : 1);
}

}  // namespace

void Canvas::Awake() {
    if (!dynamic_cast<RectTransform*>(transform()))
        LogWarning("Canvas -> Awake: " + gameObject()->name() +
                   " has no RectTransform; add it before the Canvas");
    // Presence lasts from Awake to OnDestroy, while AddCanvas and RemoveCanvas follow enabling.
    UiModule::Get().CanvasPresent(this, true);
}

void Canvas::OnDestroy() {
    UiModule::Get().CanvasPresent(this, false);
}

void Canvas::OnEnable() {
    UiModule::Get().AddCanvas(this);
}
void Canvas::OnDisable() {
    UiModule::Get().RemoveCanvas(this);
}

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

Canvas* Canvas::CanvasOf(const GameObject* go) {
    for (const GameObject* g = go; g; g = g->Parent())
        for (auto* c : g->GetComponents<Canvas>())
            if (c->enabled()) return c;
    return nullptr;
}

Canvas* Canvas::RootCanvasOf(const GameObject* go) {
    Canvas* found = nullptr;
    // The climb doesn't stop at a match; later finds overwrite earlier ones, so the outermost
    // wins.
    for (const GameObject* g = go; g; g = g->Parent())
        for (auto* c : g->GetComponents<Canvas>())
            if (c->enabled()) found = c;
    return found;
}

bool Canvas::isRootCanvas() const {
    const GameObject* p = gameObject()->Parent();
    // The search starts at the parent, so a canvas never counts itself as its own ancestor.
    return !p || !CanvasOf(p);
}

Canvas* Canvas::rootCanvas() const {
    return RootCanvasOf(gameObject());
}

// Recurses upwards until it meets a root or an overriding canvas.
int Canvas::renderOrder() const {
    if (isRootCanvas() || overrideSorting) return sortingOrder;
    const Canvas* parent = CanvasOf(gameObject()->Parent());
    return parent ? parent->renderOrder() : sortingOrder;
}

float Canvas::scaleFactor() {
    return ScreenSize().x / kReferenceWidth;
}

glm::vec2 Canvas::ReferenceSize() {
    const glm::vec2 s = ScreenSize();
    // A 1080 x 1920 screen gives 768 x 1365.33 units.
    return {kReferenceWidth, kReferenceWidth * s.y / s.x};
}

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screen) {
    const glm::vec2 s = ScreenSize();
    return (screen - s * 0.5f) * (kReferenceWidth / s.x);
}

glm::vec2 Canvas::CanvasToScreen(glm::vec2 c) {
    const glm::vec2 s = ScreenSize();
    return c * (s.x / kReferenceWidth) + s * 0.5f;
}

void Canvas::Place() {
    if (!isRootCanvas()) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const glm::vec2 size = ReferenceSize();
    rt->SetPivot(glm::vec2(0.5f));
    // Subtracts the gap between size() and sizeDelta(), so that stretched anchors don't add to the
    // reference size.
    rt->SetSizeDelta(size - rt->size() + rt->sizeDelta());
    float ortho = kUiOrthographicSize;
    if (Camera* cam = worldCamera.Get(); cam && renderMode != RenderMode::ScreenSpaceOverlay) {
        if (cam->orthographic) ortho = cam->orthographicSize;
        rt->SetPosition(cam->transform()->position());
        rt->SetRotation(cam->transform()->rotation());
    }
    // World units per canvas unit: the canvas height must fill twice the orthographic size.
    // Dividing by the parent's scale cancels it; a zero component is left undivided.
    const float s = 2.0f * ortho / size.y;
    const Transform* p = rt->parent();
    const glm::vec3 ps = p ? p->lossyScale() : glm::vec3(1.0f);
    rt->SetLocalScale(
        glm::vec3(ps.x != 0 ? s / ps.x : s, ps.y != 0 ? s / ps.y : s, ps.z != 0 ? s / ps.z : s));
}

}  // namespace engine
