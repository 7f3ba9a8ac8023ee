// The tools can paint every texel of every paintable layer: each is hit first by a ray from some pose of
// the orbiting wash camera (pitch 25..50 degrees, any yaw), and each texel of a damage spot by a ray from
// that spot's camera pose, inside its picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/paint/PaintableMesh.h"
#include "engine/paint/TexelMap.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/MeshRayTree.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/operations/CarRustCreater.h"
#include "game/repair/CarBodyShape.h"
#include "tests/game/repair/CarTestSupport.h"

namespace {

using car_test::CarApp;

struct Texel {
    glm::vec3 point, normal;
};

std::vector<Texel> CoveredTexels(ComPaintHandler* h) {
    std::vector<Texel> out;
    engine::PaintableMesh* pm = h->SelfPaintable.Get();
    const auto& tex = *h->MainP3dTex->current();
    auto mesh = pm->PaintMesh();
    auto map = engine::TexelMap::For(*mesh, tex.width(), tex.height());
    const auto& pose = map->PoseFor(*mesh, pm->Weights());
    const glm::mat4 m = h->transform()->localToWorldMatrix();
    const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(m)));
    for (size_t i = 0; i < map->coveredCount(); ++i)
        out.push_back(
            {glm::vec3(m * glm::vec4(pose.position[i], 1.0f)), glm::normalize(nm * pose.normal[i])});
    return out;
}

// The car's colliders with their matrices taken once (the model does not move while it is probed), so the
// many thousand rays of a type stay cheap; the hits are those of Physics::Raycast on the same colliders.
class Caster {
public:
    Caster() {
        for (auto* c : engine::FindObjectsOfType<engine::MeshCollider>()) {
            if (!c->sharedMesh || c->gameObject()->layer() != 0) continue;
            const glm::mat4 toWorld = c->transform()->localToWorldMatrix();
            shapes_.push_back({c->gameObject(), &engine::MeshRayTree::For(*c->sharedMesh),
                               glm::inverse(toWorld), glm::determinant(glm::mat3(toWorld)) < 0, c->bounds()});
        }
    }
    bool HitFirst(const glm::vec3& eye, const Texel& t, const engine::GameObject* part) const {
        const glm::vec3 d = glm::normalize(t.point - eye);
        const float limit = glm::distance(t.point, eye) + 0.05f;
        float best = limit;
        const engine::GameObject* first = nullptr;
        for (const Shape& s : shapes_) {
            if (s.bounds.IntersectRay(eye, d, best) < 0) continue;
            engine::MeshRayTree::Hit hit;
            const glm::vec3 o(s.toLocal * glm::vec4(eye, 1.0f)), dl(s.toLocal * glm::vec4(d, 0.0f));
            if (s.tree->Raycast(o, dl, best, s.mirrored, hit) && hit.t < best) {
                best = hit.t;
                first = s.owner;
            }
        }
        return first == part && glm::distance(eye + d * best, t.point) < 0.03f;
    }

private:
    struct Shape {
        const engine::GameObject* owner;
        const engine::MeshRayTree* tree;
        glm::mat4 toLocal;
        bool mirrored;
        engine::Bounds bounds;
    };
    std::vector<Shape> shapes_;
};

glm::vec3 OrbitForward(float pitch, float yaw) {
    const float p = glm::radians(pitch), y = glm::radians(yaw);
    return {std::sin(y) * std::cos(p), -std::sin(p), std::cos(y) * std::cos(p)};
}

TEST(CarReachTest, EveryLayerTexelIsReachableFromTheToolPoses) {
    CarApp app;
    constexpr float kOrbit = 6.0f;
    const glm::vec3 pivot(0, 0.6f, 0);
    std::vector<glm::vec3> forwards;
    for (float pitch = 25; pitch <= 50; pitch += 5)
        for (float yaw = 0; yaw < 360; yaw += 10) forwards.push_back(OrbitForward(pitch, yaw));

    for (const CarModelRow& row : CarBodyShape::Rows()) {
        SCOPED_TRACE(row.type);
        GameCarHandler* h = app.SpawnBuilt(row.type, {{OpeType::Water}, {OpeType::Rust, false, 1, {0}}});
        ASSERT_TRUE(h && h->Inited());
        const Caster caster;
        // The caster sees what the physics sees.
        for (const Texel& t : CoveredTexels(h->PaintHandlerHood.Get())) {
            const glm::vec3 eye = t.point + glm::vec3(0.3f, 3.0f, -0.4f);
            engine::RaycastHit hit;
            const bool physics =
                engine::Physics::Raycast(eye, glm::normalize(t.point - eye), hit, 10.0f, 1) &&
                hit.collider->gameObject() == h->ModHood.Get() && glm::distance(hit.point, t.point) < 0.03f;
            ASSERT_EQ(caster.HitFirst(eye, t, h->ModHood.Get()), physics);
        }

        std::vector<ComPaintHandler*> parts;
        for (const auto& b : h->BodyHandlers()) parts.push_back(b.Get());
        // The left wheels mirror the right ones (their pivots turn round), so the right ones stand for them.
        for (auto* w : {&h->PaintHandlerWheel_1_1, &h->PaintHandlerWheel_1_2, &h->PaintHandlerWheel_3_1,
                        &h->PaintHandlerWheel_3_2})
            parts.push_back(w->Get());
        for (ComPaintHandler* part : parts) {
            int missed = 0;
            const auto texels = CoveredTexels(part);
            // Poses facing the texel most squarely first; texels of one face share the order.
            std::map<std::tuple<int, int, int>, std::vector<glm::vec3>> orders;
            for (const Texel& t : texels) {
                auto& order = orders[{static_cast<int>(std::lround(t.normal.x * 20)),
                                      static_cast<int>(std::lround(t.normal.y * 20)),
                                      static_cast<int>(std::lround(t.normal.z * 20))}];
                if (order.empty()) {
                    order = forwards;
                    std::sort(order.begin(), order.end(), [&](const glm::vec3& a, const glm::vec3& b) {
                        return glm::dot(a, t.normal) < glm::dot(b, t.normal);
                    });
                }
                bool seen = false;
                for (size_t k = 0; k < order.size() && !seen && glm::dot(order[k], t.normal) < 0; ++k)
                    seen = caster.HitFirst(pivot - order[k] * kOrbit, t, part->gameObject());
                missed += seen ? 0 : 1;
            }
            EXPECT_EQ(missed, 0) << part->gameObject()->name() << " of " << texels.size();
        }

        // Each damage spot from its own pose, as the rust and scratch tools place the camera.
        const CarLayout l = CarBodyShape::Layout(row);
        const auto& poses = h->RustCreater->PaintCameras;
        ASSERT_EQ(poses.size(), 3u);
        engine::GameObject* eyeObject = engine::GameObject::Create("Eye");
        auto* eye = eyeObject->AddComponent<engine::Camera>();
        for (size_t spot = 0; spot < 3; ++spot) {
            eyeObject->transform()->SetPosition(poses[spot]->position());
            eyeObject->transform()->SetRotation(poses[spot]->rotation());
            eye->fieldOfView = poses[spot]->GetComponent<engine::Camera>()->fieldOfView;
            int inSpot = 0, missed = 0;
            for (const Texel& t : CoveredTexels(h->PaintHandlerBody.Get())) {
                const glm::vec3 local = CarBodyShape::BodyToRoot(l.spots[spot]);
                if (t.normal.z > -0.9f || glm::distance(t.point, local) > l.spotRadius) continue;
                ++inSpot;
                const glm::vec3 s = eye->WorldToScreenPoint(t.point);
                const bool onScreen =
                    s.z > 0 && s.x >= 0 && s.y >= 0 && s.x <= eye->pixelWidth() && s.y <= eye->pixelHeight();
                if (!onScreen || !caster.HitFirst(eyeObject->transform()->position(), t, h->ModBody.Get()))
                    ++missed;
            }
            EXPECT_GT(inSpot, 10) << "spot " << spot;
            EXPECT_EQ(missed, 0) << "spot " << spot;
        }
        engine::Destroy(eyeObject);
        app.Remove(h);
    }
}

}  // namespace
