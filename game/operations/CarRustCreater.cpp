/*
 * Stamps damage onto a car by casting one ray from each aimed node that PosList selects and
 * painting the part it hits. CreateRust first collects the tool and camera nodes by name, then
 * runs the tool's decal painters and the rig's sphere painters at the hit point. Painters and
 * textures are paired purely by index after sorting, so changing either sort order sends damage
 * into the wrong texture.
 */
#include "game/operations/CarRustCreater.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/paint/DecalPainter.h"
#include "engine/paint/PaintableMesh.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/paint/SpherePainter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"

glm::quat CarRustCreater::LookAlong(const glm::vec3& forward) {
    const glm::vec3 f = glm::normalize(forward);
    // World up is nearly parallel to a steep direction and would leave the roll undefined, so
    // above 0.99 the Z axis takes over; a normal of (0, 1, 0) goes this way. The input must not
    // have zero length.
    const glm::vec3 up = std::abs(f.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    return glm::quatLookAtLH(f, up);
}

std::vector<engine::Ref<engine::Transform>> CarRustCreater::NodesNamed(const char* mark) const {
    std::vector<engine::Transform*> found;
    gameObject()->Walk(true, [&](const engine::GameObject* g) {
        if (g->name().find(mark) != std::string::npos) found.push_back(g->transform());
        return false;
    });
    // Names compare as text, so "_decal_10" comes before "_decal_2". PosList indexes count in this
    // order; nodes with equal names keep their walk order.
    std::stable_sort(found.begin(), found.end(), [](const engine::Transform* a, const engine::Transform* b) {
        return a->name() < b->name();
    });
    return {found.begin(), found.end()};
}

void CarRustCreater::CreateRust() {
    PaintModels.clear();
    PaintTools = NodesNamed(DecalMark);
    PaintCameras = NodesNamed(PositionMark);
    // Both node lists are already filled here, so the camera poses can be read even when no
    // material is set.
    if (!PaintToMat) {
        engine::LogError("CarRustCreater -> CreateRust: 没有设置绘制材质 " + name());
        return;
    }
    auto spheres = gameObject()->GetComponentsInChildren<engine::SpherePainter>(true);

    for (size_t i = 0; i < PaintTools.size(); ++i) {
        // PosList holds indexes into the sorted tools: {0, 2} paints with the first and third,
        // repeats change nothing, and an empty list paints nothing.
        if (std::find(PosList.begin(), PosList.end(), static_cast<int>(i)) == PosList.end()) continue;
        engine::Transform* tool = PaintTools[i].Get();
        if (!tool) continue;
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(tool->position(), tool->forward(), hit, RayLength, RayMask)) continue;
        engine::GameObject* part = hit.collider->gameObject();
        auto* paintable = part->GetComponent<engine::PaintableMesh>();
        if (!paintable) continue;

        auto decals = tool->gameObject()->GetComponentsInChildren<engine::DecalPainter>(true);
        SortByGroupText(decals);
        auto textures = paintable->textures();
        SortByGroupText(textures);
        // Several rays may hit one part; it is listed once.
        if (std::none_of(PaintModels.begin(), PaintModels.end(),
                         [&](const auto& m) { return m.Get() == part->transform(); }))
            PaintModels.emplace_back(part->transform());

        // The hit normal points out of the surface, so its negative aims the painter into it.
        const glm::quat facing = LookAlong(-hit.normal);
        for (size_t j = 0; j < decals.size(); ++j) {
            // Slot j needs both a material texture name and a paintable texture. With four decals
            // and three textures, the first three are stamped and the fourth logs and ends the
            // loop.
            if (j >= GetTextureArray.size() || j >= textures.size()) {
                engine::LogError("CarRustCreater -> CreateRust: 贴花数量超过可绘制贴图数量 " + tool->name());
                break;
            }
            decals[j]->texture = PaintToMat->GetTexture(GetTextureArray[j]);
            decals[j]->target = textures[j];
            decals[j]->HandleHitPoint(false, 0, 1.0f, 0, hit.point, facing);
        }
        // The sphere painters belong to the whole rig, not to one tool, so they are aimed again at
        // every hit.
        for (size_t j = 0; j < spheres.size() && j < textures.size(); ++j) {
            spheres[j]->target = textures[j];
            spheres[j]->HandleHitPoint(false, 0, 1.0f, 0, hit.point, facing);
        }
    }
}
