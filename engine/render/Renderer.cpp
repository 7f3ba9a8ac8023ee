/*
 * Enters each renderer in the Rendering registry for as long as it lives, and manages its material
 * slots. The lists materials_ and owned_ run in parallel, a flag telling whether that slot's
 * material counts as this renderer's own. The shared setters clear the flags, the other setters
 * raise them, and InstanceAt copies a shared material on first access.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Rendering.h"

namespace engine {

Renderer::Renderer() {
    Rendering::Get().AddRenderer(this);
}

Renderer::~Renderer() {
    // Find gives null where Get would make the module anew just to remove from it.
    if (auto* r = Rendering::Find()) r->RemoveRenderer(this);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_[0];
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty()) {
        materials_.push_back(std::move(m));
        owned_.push_back(false);
    } else {
        materials_[0] = std::move(m);
        owned_[0] = false;
    }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> list) {
    materials_ = std::move(list);
    owned_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::InstanceAt(size_t slot) {
    if (slot >= materials_.size() || !materials_[slot]) return nullptr;
    // Once copied, the slot hands out the same object, so earlier changes to it last.
    if (!owned_[slot]) {
        auto copy = std::make_shared<Material>(*materials_[slot]);
        copy->name = materials_[slot]->name + " (Instance)";
        materials_[slot] = std::move(copy);
        owned_[slot] = true;
    }
    return materials_[slot];
}

std::shared_ptr<Material> Renderer::material() {
    return InstanceAt(0);
}

void Renderer::SetMaterial(std::shared_ptr<Material> m) {
    SetSharedMaterial(std::move(m));
    // Slot 0 exists by now even if the list was empty; the flag stops InstanceAt from copying m.
    owned_[0] = true;
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    std::vector<std::shared_ptr<Material>> out;
    for (size_t i = 0; i < materials_.size(); ++i) out.push_back(InstanceAt(i));
    return out;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> list) {
    materials_ = std::move(list);
    owned_.assign(materials_.size(), true);
}

Bounds Renderer::bounds() const {
    auto mesh = DrawnMesh();
    if (!mesh) return Bounds(transform()->position(), glm::vec3(0.0f));
    return mesh->bounds().Transformed(transform()->localToWorldMatrix());
}

}  // namespace engine
