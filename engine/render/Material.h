/*
 * Holds a shader name and a property store split by value type. The shortcuts for the main colour
 * and texture forward to the named accessors with fixed keys, so both routes reach the same entry.
 * Nothing checks a property name against the shader, so a misspelt one simply reads as its
 * default.
 */
#pragma once
// A shader name and named properties: textures (with offset and scale), colours, floats and 4-vectors.
// Copying a material copies its properties; the textures themselves are shared.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Resources.h"
#include "engine/render/Color.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Material : public Asset {
public:
    // Keys behind the main texture and colour shortcuts; setting "_Color" by name also changes
    // what color() returns.
    static constexpr const char* kMainTex = "_MainTex";
    static constexpr const char* kColor = "_Color";

    explicit Material(std::string shaderName = "Standard") : shader(std::move(shaderName)) {}
    // The property maps are copied by value, so changing a colour or texture offset on the copy
    // leaves the source alone. Editing a shared texture's contents shows in both.
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    // "Unlit/..." shaders are drawn without the light.
    std::string shader;
    int renderQueue = 2000;

    bool HasProperty(const std::string& property) const;

    std::shared_ptr<Texture2D> GetTexture(const std::string& property) const;
    void SetTexture(const std::string& property, std::shared_ptr<Texture2D> texture);
    glm::vec2 GetTextureOffset(const std::string& property) const;
    void SetTextureOffset(const std::string& property, const glm::vec2& offset);
    glm::vec2 GetTextureScale(const std::string& property) const;
    void SetTextureScale(const std::string& property, const glm::vec2& scale);
    std::vector<std::string> GetTexturePropertyNames() const;

    // A colour never set reads as white, a float or vector as zero.
    Color GetColor(const std::string& property) const;
    void SetColor(const std::string& property, const Color& c) { colors_[property] = c; }
    float GetFloat(const std::string& property) const;
    void SetFloat(const std::string& property, float v) { floats_[property] = v; }
    // Integers live in the float map, so GetInt drops the fraction (2.7 reads as 2, -2.7 as -2)
    // and SetInt is exact only up to 16777216 in magnitude.
    int GetInt(const std::string& property) const { return static_cast<int>(GetFloat(property)); }
    void SetInt(const std::string& property, int v) { SetFloat(property, static_cast<float>(v)); }
    glm::vec4 GetVector(const std::string& property) const;
    void SetVector(const std::string& property, const glm::vec4& v) { vectors_[property] = v; }

    Color color() const { return GetColor(kColor); }
    void SetColor(const Color& c) { SetColor(kColor, c); }
    std::shared_ptr<Texture2D> mainTexture() const { return GetTexture(kMainTex); }
    void SetMainTexture(std::shared_ptr<Texture2D> t) { SetTexture(kMainTex, std::move(t)); }
    glm::vec2 mainTextureOffset() const { return GetTextureOffset(kMainTex); }
    void SetMainTextureOffset(const glm::vec2& o) { SetTextureOffset(kMainTex, o); }
    // Reads (1, 1) when unset, so the texture is not collapsed to a point by a zero scale.
    glm::vec2 mainTextureScale() const { return GetTextureScale(kMainTex); }
    void SetMainTextureScale(const glm::vec2& s) { SetTextureScale(kMainTex, s); }

private:
    // These defaults match what the getters return for a missing entry, so creating one by setting
    // a single field doesn't alter the others. Keep the two in step.
    struct TextureProperty {
        std::shared_ptr<Texture2D> texture;
        glm::vec2 offset{0.0f};
        glm::vec2 scale{1.0f};
    };
    // One name can exist in several maps at once with unrelated values: a colour set under a name
    // is not seen by GetVector.
    std::map<std::string, TextureProperty> textures_;
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
    std::map<std::string, glm::vec4> vectors_;
};

}  // namespace engine
