/*
 * Looks up and stores material properties by name. Getters search without inserting and return a
 * default for unknown names, whereas the texture setters create the entry they need.
 */
#include "engine/render/Material.h"

namespace engine {

bool Material::HasProperty(const std::string& p) const {
    // A texture entry counts even if only its offset or scale was set, so GetTexture may still
    // return null for it.
    return textures_.count(p) || colors_.count(p) || floats_.count(p) || vectors_.count(p);
}

std::shared_ptr<Texture2D> Material::GetTexture(const std::string& p) const {
    auto it = textures_.find(p);
    return it == textures_.end() ? nullptr : it->second.texture;
}

void Material::SetTexture(const std::string& p, std::shared_ptr<Texture2D> t) {
    // Replacing the texture keeps the entry's offset and scale; a new entry starts at offset 0 and
    // scale 1.
    textures_[p].texture = std::move(t);
}

glm::vec2 Material::GetTextureOffset(const std::string& p) const {
    auto it = textures_.find(p);
    return it == textures_.end() ? glm::vec2(0.0f) : it->second.offset;
}

void Material::SetTextureOffset(const std::string& p, const glm::vec2& o) {
    textures_[p].offset = o;
}

glm::vec2 Material::GetTextureScale(const std::string& p) const {
    auto it = textures_.find(p);
    return it == textures_.end() ? glm::vec2(1.0f) : it->second.scale;
}

void Material::SetTextureScale(const std::string& p, const glm::vec2& s) {
    textures_[p].scale = s;
}

std::vector<std::string> Material::GetTexturePropertyNames() const {
    std::vector<std::string> out;
    // Names come out in sorted order, as the map keeps them, not in the order they were set.
    for (const auto& [k, v] : textures_) out.push_back(k);
    return out;
}

Color Material::GetColor(const std::string& p) const {
    auto it = colors_.find(p);
    return it == colors_.end() ? Color::white() : it->second;
}

float Material::GetFloat(const std::string& p) const {
    auto it = floats_.find(p);
    return it == floats_.end() ? 0.0f : it->second;
}

glm::vec4 Material::GetVector(const std::string& p) const {
    auto it = vectors_.find(p);
    return it == vectors_.end() ? glm::vec4(0.0f) : it->second;
}

}  // namespace engine
