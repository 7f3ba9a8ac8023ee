/*
 * Creates the scene nodes, meshes and one-colour materials that models are put together from. The
 * mesh and texture makers keep caches that live as long as the process, so equal arguments give
 * the same shared object, while nodes and materials are new on every call. Editing a cached mesh
 * or texture therefore changes it for all its users.
 */
#include "game/repair/CarModelKit.h"

#include <map>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/SkinnedMeshRenderer.h"

engine::GameObject* CarModelKit::Node(const std::string& name, engine::GameObject* parent,
                                      const glm::vec3& pos, const glm::vec3& euler) {
    engine::GameObject* go =
        parent ? engine::GameObject::Create(name, parent->transform()) : engine::GameObject::Create(name);
    go->transform()->SetLocalPosition(pos);
    go->transform()->SetLocalEulerAngles(euler);
    return go;
}

engine::GameObject* CarModelKit::MeshNode(const std::string& name, engine::GameObject* parent,
                                          std::shared_ptr<engine::Mesh> mesh,
                                          std::shared_ptr<engine::Material> material, const glm::vec3& pos,
                                          const glm::vec3& euler) {
    engine::GameObject* go = Node(name, parent, pos, euler);
    go->AddComponent<engine::MeshFilter>()->sharedMesh = std::move(mesh);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return go;
}

engine::GameObject* CarModelKit::SkinnedNode(const std::string& name, engine::GameObject* parent,
                                             std::shared_ptr<engine::Mesh> mesh,
                                             std::shared_ptr<engine::Material> material,
                                             const glm::vec3& pos) {
    engine::GameObject* go = Node(name, parent, pos);
    // This one component holds both mesh and material, where MeshNode needs a filter and a
    // renderer.
    auto* smr = go->AddComponent<engine::SkinnedMeshRenderer>();
    smr->sharedMesh = std::move(mesh);
    smr->SetSharedMaterial(std::move(material));
    return go;
}

std::shared_ptr<engine::Texture2D> CarModelKit::SolidTexture(engine::Color32 c) {
    static std::map<std::tuple<int, int, int, int>, std::shared_ptr<engine::Texture2D>> cache;
    // Indexing adds an empty entry for a new colour, and the reference lets the block below fill
    // it in place. Colours that differ only in alpha get separate textures.
    auto& t = cache[{c.r, c.g, c.b, c.a}];
    if (!t) {
        t = std::make_shared<engine::Texture2D>(4, 4);
        t->name = "Solid_" + engine::Color::ToHtmlStringRGBA(engine::Color(c));
        t->Fill(c);
    }
    return t;
}

std::shared_ptr<engine::Material> CarModelKit::Solid(engine::Color32 c, const std::string& shader) {
    // Not cached, so a property changed on this material stays with its own users, though the
    // texture under it is shared.
    auto m = std::make_shared<engine::Material>(shader);
    m->name = "Solid";
    m->SetMainTexture(SolidTexture(c));
    return m;
}

std::shared_ptr<engine::Mesh> CarModelKit::Box(const glm::vec3& size) {
    static std::map<std::tuple<float, float, float>, std::shared_ptr<engine::Mesh>> cache;
    // Sizes are compared as exact floats, so one that is off by a rounding error gets a mesh of
    // its own.
    auto& m = cache[{size.x, size.y, size.z}];
    if (!m) m = engine::Primitives::Box(size, glm::vec3(0.0f), {0, 0, 1, 1}, 0);
    return m;
}

std::shared_ptr<engine::Mesh> CarModelKit::Cylinder(float radius, float height) {
    static std::map<std::pair<float, float>, std::shared_ptr<engine::Mesh>> cache;
    // The order in the key matters: radius 1 with height 2 and radius 2 with height 1 are separate
    // entries.
    auto& m = cache[{radius, height}];
    if (!m) m = engine::Primitives::Cylinder(radius, height, 12, {0, 0, 1, 1}, 0);
    return m;
}
