/*
 * Builds one paintable object in code and lets tests compare its texels with plain geometry.
 * MakePart wires the components together, with Solid supplying a source texture and Facing a stamp
 * rotation. The returned Part reads the painted buffer back and walks its covered texels in world
 * space. Its component pointers own nothing and die with the object; the mesh alone is held by
 * shared ownership.
 */
#pragma once
// A paintable part for the painting tests: renderer, mesh collider on layer 0, paintable mesh and one
// paintable texture bound to "_MainTex" of slot 0.

#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/paint/PaintableMesh.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/paint/TexelMap.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace painttest {

struct Part {
    engine::GameObject* go = nullptr;
    engine::MeshRenderer* renderer = nullptr;
    engine::PaintableMesh* paintable = nullptr;
    engine::PaintableTexture* texture = nullptr;
    std::shared_ptr<engine::Mesh> mesh;

    engine::Texture2D& pixels() { return *texture->current(); }
    // World point and normal of every covered texel, as the texel map sees them.
    template <class Fn>
    void ForEachTexel(Fn&& fn) {
        // The map is built for the buffer's own size, so a texel index splits into x = index %
        // width and y = index / width.
        auto map = engine::TexelMap::For(*mesh, pixels().width(), pixels().height());
        // Pose arrays run parallel to texels() and follow the current blend shape weights, still
        // in local space.
        const auto& pose = map->PoseFor(*mesh, paintable->Weights());
        const glm::mat4 m = go->transform()->localToWorldMatrix();
        // The inverse transpose keeps normals perpendicular under uneven scale; a zero scale has
        // no inverse.
        const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(m)));
        for (size_t i = 0; i < map->coveredCount(); ++i)
            fn(map->texels()[i], glm::vec3(m * glm::vec4(pose.position[i], 1.0f)),
               glm::normalize(nm * pose.normal[i]));
    }
};

inline std::shared_ptr<engine::Texture2D> Solid(int size, engine::Color32 c,
                                                engine::TextureFormat f = engine::TextureFormat::RGBA32) {
    auto t = std::make_shared<engine::Texture2D>(size, size, f);
    t->Fill(c);
    return t;
}

inline Part MakePart(const std::string& name, std::shared_ptr<engine::Mesh> mesh, const glm::vec3& pos,
                     std::shared_ptr<engine::Texture2D> source, int group = 0, bool singleChannel = false) {
    Part p;
    p.mesh = mesh;
    p.go = engine::GameObject::Create(name);
    p.go->transform()->SetPosition(pos);
    p.go->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
    p.renderer = p.go->AddComponent<engine::MeshRenderer>();
    auto mat = std::make_shared<engine::Material>();
    mat->SetMainTexture(std::move(source));
    p.renderer->SetSharedMaterial(mat);
    p.go->AddComponent<engine::MeshCollider>()->sharedMesh = mesh;
    p.paintable = p.go->AddComponent<engine::PaintableMesh>();
    p.texture = p.go->AddComponent<engine::PaintableTexture>();
    // Set before the first current(), which is when the texture reads its settings.
    p.texture->group = group;
    p.texture->singleChannel = singleChannel;
    return p;
}

// Rotation whose forward is `dir`, as a stamp facing into a surface uses.
inline glm::quat Facing(const glm::vec3& dir) {
    const glm::vec3 d = glm::normalize(dir);
    // An up vector parallel to the view direction has no defined roll, so within about 8 degrees
    // of vertical +Z replaces +Y. A zero `dir` gives NaN.
    return glm::quatLookAtLH(d, std::abs(d.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0));
}

}  // namespace painttest
