#pragma once
// Small helpers the car and part templates are built with: nodes, mesh objects, and plain-coloured
// materials whose textures are made once per process.

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Color.h"

namespace engine {
class GameObject;
class Material;
class Mesh;
class Texture2D;
class Transform;
}  // namespace engine

class CarModelKit {
public:
    static engine::GameObject* Node(const std::string& name, engine::GameObject* parent,
                                    const glm::vec3& pos = glm::vec3(0.0f),
                                    const glm::vec3& euler = glm::vec3(0.0f));
    static engine::GameObject* MeshNode(const std::string& name, engine::GameObject* parent,
                                        std::shared_ptr<engine::Mesh> mesh,
                                        std::shared_ptr<engine::Material> material,
                                        const glm::vec3& pos = glm::vec3(0.0f),
                                        const glm::vec3& euler = glm::vec3(0.0f));
    static engine::GameObject* SkinnedNode(const std::string& name, engine::GameObject* parent,
                                           std::shared_ptr<engine::Mesh> mesh,
                                           std::shared_ptr<engine::Material> material,
                                           const glm::vec3& pos = glm::vec3(0.0f));
    // A 4 x 4 texture of one colour (cached per colour).
    static std::shared_ptr<engine::Texture2D> SolidTexture(engine::Color32 c);
    // A new material showing one colour.
    static std::shared_ptr<engine::Material> Solid(engine::Color32 c, const std::string& shader = "Standard");
    // A box mesh (cached per size).
    static std::shared_ptr<engine::Mesh> Box(const glm::vec3& size);
    // A cylinder along Y (cached per size).
    static std::shared_ptr<engine::Mesh> Cylinder(float radius, float height);
};
