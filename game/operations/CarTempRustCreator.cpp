/*
 * Paints test damage from the direct children of this object: each child's ray picks a part, the
 * child's own decal painters stamp it, and then all sphere painters below this object do too. It
 * borrows the sorting and facing helpers of CarRustCreater, so painters and textures pair up by
 * the same rule.
 */
#include "game/operations/CarTempRustCreator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/paint/DecalPainter.h"
#include "engine/paint/PaintableMesh.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/paint/SpherePainter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/frame/GameManager.h"
#include "game/operations/CarRustCreater.h"

void CarTempRustCreator::Start() {
    if (OnlyForTest && GameManager::LastSceneIndex < 0) CreateRust();
}

void CarTempRustCreator::CreateRust() {
    PaintModels.clear();
    auto spheres = gameObject()->GetComponentsInChildren<engine::SpherePainter>(true);
    // A child whose ray misses, or hits a part without a paintable mesh, is skipped without a log
    // line.
    for (engine::Transform* child : transform()->children()) {
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(child->position(), child->forward(), hit, RayLength, RayMask)) continue;
        engine::GameObject* part = hit.collider->gameObject();
        auto* paintable = part->GetComponent<engine::PaintableMesh>();
        if (!paintable) continue;
        auto decals = child->gameObject()->GetComponents<engine::DecalPainter>();
        CarRustCreater::SortByGroupText(decals);
        auto textures = paintable->textures();
        CarRustCreater::SortByGroupText(textures);
        if (std::none_of(PaintModels.begin(), PaintModels.end(),
                         [&](const auto& m) { return m.Get() == part->transform(); }))
            PaintModels.emplace_back(part->transform());
        const glm::quat facing = CarRustCreater::LookAlong(-hit.normal);
        // The shorter list decides: four decals over two textures stamp twice, and the other two
        // are left out. The decals keep the source texture they were set up with; only the target
        // changes.
        for (size_t j = 0; j < decals.size() && j < textures.size(); ++j) {
            decals[j]->target = textures[j];
            decals[j]->HandleHitPoint(false, 0, 1.0f, 0, hit.point, facing);
        }
        for (auto* sphere : spheres) {
            // Every sphere paints into the first texture in group order. Without textures the
            // target is cleared, so it does not keep the part of an earlier hit.
            sphere->target = textures.empty() ? nullptr : textures.front();
            sphere->HandleHitPoint(false, 0, 1.0f, 0, hit.point, facing);
        }
    }
}
