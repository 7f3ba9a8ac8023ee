/*
 * Builds sprites from existing textures or from small painted ones, and ties them to resource
 * paths. Registration stores only a factory; the picture is made when the resources call it. A
 * generated sprite keeps its requested size in rect while its texture may be smaller, and uv()
 * reconciles the two.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// Generated pictures stay small; the sprite keeps its nominal size and the texture is stretched.
constexpr int kMaxGeneratedSide = 256;

}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, glm::vec2 pivot,
                                       float pixelsPerUnit, glm::vec4 border) {
    auto s = std::make_shared<Sprite>();
    if (texture) s->name = texture->name;
    s->texture = std::move(texture);
    s->rect = rect;
    s->pivot = pivot;
    // nativeSize() divides by this density, so zero and negative values are replaced.
    s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    s->border = border;
    return s;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture2D> texture) {
    // The size is read before the move below empties the pointer; a null texture gives an empty
    // rectangle.
    const Rect r{0, 0, texture ? static_cast<float>(texture->width()) : 0.0f,
                 texture ? static_cast<float>(texture->height()) : 0.0f};
    return Create(std::move(texture), r);
}

Rect Sprite::uv() const {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return Rect{0, 0, 1, 1};
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    // A 512x128 generated sprite has a 256x128 texture; 512 exceeds 256.5, so the whole texture is
    // used. The half pixel absorbs rounding.
    if (rect.x + rect.width > w + 0.5f || rect.y + rect.height > h + 0.5f) return Rect{0, 0, 1, 1};
    return Rect{rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

std::shared_ptr<Sprite> Sprite::Generate(const std::string& name, int width, int height, Color32 fill,
                                         glm::vec4 border) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    const int tw = std::min(width, kMaxGeneratedSide), th = std::min(height, kMaxGeneratedSide);
    auto tex = std::make_shared<Texture2D>(tw, th);
    tex->name = name;
    // The products are computed as int, so they can't overflow a byte: 200 becomes 150. Alpha is
    // kept.
    const Color32 rim{static_cast<uint8_t>(fill.r * 3 / 4), static_cast<uint8_t>(fill.g * 3 / 4),
                      static_cast<uint8_t>(fill.b * 3 / 4), fill.a};
    // The rim grows with the shorter side: 256x64 gets 2 pixels, anything below 64 gets 1.
    const int edge = std::max(1, std::min(tw, th) / 32);
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) {
            const bool onRim = x < edge || y < edge || x >= tw - edge || y >= th - edge;
            tex->SetPixel32(x, y, onRim ? rim : fill);
        }
    // The nominal pixel size is what the game sees (native size, widths); the texture is a stand-in.
    auto s = Create(tex, Rect{0, 0, static_cast<float>(width), static_cast<float>(height)}, glm::vec2(0.5f),
                    100.0f, border);
    s->name = name;
    return s;
}

void Sprite::Register(const std::string& path, int width, int height, Color32 fill, glm::vec4 border) {
    // "ui/star" is named "star"; without a slash, npos + 1 wraps to 0 and the whole path is kept.
    const std::string name = path.substr(path.find_last_of('/') + 1);
    // Captured by value, because the factory outlives this call's arguments.
    Resources::Register(path, [=] { return Generate(name, width, height, fill, border); });
}

void Sprite::Register(const std::string& path, std::function<std::shared_ptr<Sprite>()> make) {
    Resources::Register(path, [make = std::move(make)]() -> std::shared_ptr<Asset> { return make(); });
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path) {
    auto s = Resources::Load<Sprite>(path);
    // The null pointer is still returned after the warning, so callers must check it.
    if (!s) LogWarning("Sprite -> Load: no sprite at " + path);
    return s;
}

}  // namespace engine
