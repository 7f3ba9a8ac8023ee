#pragma once
// A sprite: a rectangle of a texture with a pivot, 9-slice borders and a pixel density. Sprites the game
// names by path are registered with the resources; generated ones carry real pixels (a flat colour
// with a darker rim) so that pictures of the screen show them.

#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Device.h"
#include "engine/core/Resources.h"
#include "engine/render/Color.h"

namespace engine {

class Texture2D;

class Sprite : public Asset {
public:
    std::shared_ptr<Texture2D> texture;
    Rect rect{};             // in texture pixels
    glm::vec2 pivot{0.5f};   // normalised in the rectangle
    glm::vec4 border{0.0f};  // left, bottom, right, top in pixels
    float pixelsPerUnit = 100.0f;

    // Size in pixels, and in UI units (a canvas unit is a pixel at 100 pixels per unit).
    glm::vec2 pixelSize() const { return {rect.width, rect.height}; }
    glm::vec2 nativeSize() const { return pixelSize() * (100.0f / pixelsPerUnit); }
    // The rectangle in texture coordinates (the whole texture for a generated stand-in).
    Rect uv() const;

    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                          glm::vec2 pivot = glm::vec2(0.5f), float pixelsPerUnit = 100.0f,
                                          glm::vec4 border = glm::vec4(0.0f));
    // The whole texture as a sprite.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture2D> texture);
    static std::shared_ptr<Sprite> Generate(const std::string& name, int width, int height, Color32 fill,
                                            glm::vec4 border = glm::vec4(0.0f));

    // Registered under a resource path: generated on first load, or made by `make`.
    static void Register(const std::string& path, int width, int height, Color32 fill,
                         glm::vec4 border = glm::vec4(0.0f));
    static void Register(const std::string& path, std::function<std::shared_ptr<Sprite>()> make);
    // Resources::Load<Sprite>, logged when missing.
    static std::shared_ptr<Sprite> Load(const std::string& path);
};

}  // namespace engine
