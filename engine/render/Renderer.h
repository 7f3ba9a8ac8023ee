#pragma once
// Base of the components that draw a mesh: the material list (shared, or instances owned by this
// renderer), sorting order and world bounds.

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    int sortingOrder = 0;

    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> m);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> list);
    // The first slot as a copy owned by this renderer (made on first access), so changes stay here.
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> m);
    // Every slot as a copy owned by this renderer.
    std::vector<std::shared_ptr<Material>> materials();
    void SetMaterials(std::vector<std::shared_ptr<Material>> list);

    // The mesh drawn, null when there is none.
    virtual std::shared_ptr<Mesh> DrawnMesh() const = 0;
    // Blend-shape weights applied when drawing (empty when none).
    virtual std::vector<float> DrawWeights() const { return {}; }
    Bounds bounds() const;
    // What the drawing keeps of this renderer between pictures (it checks itself whether it still holds).
    std::shared_ptr<MeshDerived>& drawCache() const { return drawCache_; }

private:
    std::shared_ptr<Material> InstanceAt(size_t slot);

    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> owned_;
    mutable std::shared_ptr<MeshDerived> drawCache_;
};

}  // namespace engine
