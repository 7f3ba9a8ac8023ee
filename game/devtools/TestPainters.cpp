/*
 * Turns a held pointer into paint: PointerHit casts the ray and PaintAt hands the hit to an engine
 * painter, while TestPaint edits its texture through PaintData at the hit's texture coordinate.
 * TestPaint and TestFillPain poll every frame and ignore hits on other objects; TestPaintChange
 * collects its painters in Start and stamps when EnablePaint is called. TestPaint::Start has to
 * succeed first, because Update does nothing without CurPaintData.
 */
#include "game/devtools/TestPainters.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/paint/DecalPainter.h"
#include "engine/paint/SpherePainter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "game/operations/CarRustCreater.h"

namespace TestPainting {

bool PointerHit(engine::Camera* cam, engine::RaycastHit& hit, float maxDistance, int layerMask) {
    if (!cam || !engine::Input::GetMouseButton(0)) return false;
    const glm::vec2 pointer = engine::Input::mousePosition();
    return engine::Physics::Raycast(cam->ScreenPointToRay({pointer.x, pointer.y, 0.0f}), hit, maxDistance,
                                    layerMask);
}

void PaintAt(engine::Component* painter, const glm::vec3& point, const glm::vec3& normal) {
    // The cast takes sphere and decal painters alike; null, or a component that is no
    // engine::Painter, is ignored.
    auto* p = dynamic_cast<engine::Painter*>(painter);
    if (!p) return;
    p->HandleHitPoint(false, 0, 1.0f, 0, point, CarRustCreater::LookAlong(-normal));
}

}  // namespace TestPainting

void TestPaint::Start() {
    auto* renderer = GetComponent<engine::Renderer>();
    if (!renderer || !renderer->sharedMaterial()) {
        engine::LogError("TestPaint -> Start: 物体没有材质");
        return;
    }
    // The material is copied before its main texture changes, so other renderers that share the
    // original keep their look.
    auto material = std::make_shared<engine::Material>(*renderer->sharedMaterial());
    material->SetMainTexture(FromTex);
    renderer->SetSharedMaterial(material);
    CurPaintData = std::make_shared<PaintData>();
    CurPaintData->CurType = CurPaintType;
    CurPaintData->PaintSpeed = PaintSpeed;
    CurPaintData->InitData(material, BrushTex, ToTex);
    if (!MainCam) MainCam.Reset(engine::Camera::main());
}

void TestPaint::Update() {
    engine::RaycastHit hit;
    if (!CurPaintData || !TestPainting::PointerHit(MainCam.Get(), hit, engine::Physics::kInfinity,
                                                   engine::Physics::kDefaultRaycastLayers))
        return;
    if (!hit.collider || hit.collider->gameObject() != gameObject()) return;
    bool painted = false;
    CurPaintData->PaintColor(hit.textureCoord, painted);
    engine::LogError(std::string("XXXXXX ") + (painted ? "True" : "False"));
}

void TestFillPain::Update() {
    engine::RaycastHit hit;
    // MainCam has no fallback here, unlike in TestPaint: while it is empty PointerHit returns
    // false and nothing is painted.
    if (!PaintSphere || !TestPainting::PointerHit(MainCam.Get(), hit, RayLength, DefaultLayerMask)) return;
    if (!hit.collider || !Model || hit.collider->gameObject() != Model.Get()) return;
    TestPainting::PaintAt(PaintSphere.Get(), hit.point, hit.normal);
}

void TestPaintChange::Start() {
    // Clearing first keeps a second run from listing the same painters twice.
    PaintDecals.clear();
    if (!PaintDecalRoot) return;
    for (auto* painter : PaintDecalRoot->gameObject()->GetComponentsInChildren<engine::DecalPainter>(true))
        PaintDecals.emplace_back(painter);
}

void TestPaintChange::EnablePaint() {
    for (const auto& painter : PaintDecals) {
        if (!painter) continue;
        engine::RaycastHit hit;
        // Each ray starts at the painter and follows its forward axis, so turning the object aims
        // it; a ray that meets nothing leaves no mark.
        const engine::Transform* t = painter->transform();
        if (engine::Physics::Raycast(t->position(), t->forward(), hit))
            TestPainting::PaintAt(painter.Get(), hit.point, hit.normal);
    }
}
