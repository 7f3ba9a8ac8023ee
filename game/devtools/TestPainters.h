#pragma once
// The pointer-driven painting testers of the test scenes. While the primary pointer is held, each casts a
// ray from the main camera through the pointer every frame and paints where it hits.

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/devtools/PaintData.h"

namespace engine {
class Camera;
class DecalPainter;
class GameObject;
class SpherePainter;
class Texture2D;
class Transform;
struct RaycastHit;
}  // namespace engine

namespace TestPainting {
// The pointer ray's hit this frame, when the pointer is held and the ray hits within `maxDistance`.
bool PointerHit(engine::Camera* cam, engine::RaycastHit& hit, float maxDistance, int layerMask);
// One stamp of `painter` at the hit point, looking against the hit normal.
void PaintAt(engine::Component* painter, const glm::vec3& point, const glm::vec3& normal);
}  // namespace TestPainting

// Paints its own object's main texture on the CPU (PaintData) where the pointer ray hits it.
class TestPaint : public engine::Component {
public:
    std::shared_ptr<engine::Texture2D> BrushTex;
    std::shared_ptr<engine::Texture2D> FromTex;
    std::shared_ptr<engine::Texture2D> ToTex;
    std::shared_ptr<PaintData> CurPaintData;
    PaintType CurPaintType = PaintType::Paint;
    float PaintSpeed = 0.1f;
    engine::Ref<engine::Camera> MainCam;

    void Start() override;
    void Update() override;
};

// Paints the model with a sphere painter where the pointer ray hits it, within 50 units, default layer only.
class TestFillPain : public engine::Component {
public:
    static constexpr float RayLength = 50.0f;
    static constexpr int DefaultLayerMask = 1;

    engine::Ref<engine::Camera> MainCam;
    engine::Ref<engine::GameObject> Model;
    engine::Ref<engine::SpherePainter> PaintSphere;

    void Update() override;
};

// Decal painters that paint, on a button, where each one's forward ray meets a surface.
class TestPaintChange : public engine::Component {
public:
    engine::Ref<engine::Transform> PaintDecalRoot;
    std::vector<engine::Ref<engine::DecalPainter>> PaintDecals;

    void Start() override;
    void EnablePaint();
    void EnableClean() {}
};
