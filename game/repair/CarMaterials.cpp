#include "game/repair/CarMaterials.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "game/repair/CarBodyShape.h"

namespace {

using engine::Color32;

uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed) {
    uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

Color32 Mix(const Color32& a, const Color32& b, float t) {
    auto m = [t](uint8_t x, uint8_t y) {
        return static_cast<uint8_t>(x + (y - x) * std::clamp(t, 0.0f, 1.0f));
    };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

float Octaves(int x, int y, int size, uint32_t seed) {
    return CarMaterials::Noise(x, y, size, 4, seed) * 0.5f +
           CarMaterials::Noise(x, y, size, 9, seed + 1) * 0.3f +
           CarMaterials::Noise(x, y, size, 21, seed + 2) * 0.2f;
}

// A layer material: colour, normals and metal-gloss over the whole atlas, made from one height field.
std::shared_ptr<engine::Material> LayerMaterial(const std::string& name, uint32_t seed, Color32 dark,
                                                Color32 light, float coverage, float gloss) {
    const int n = CarMaterials::LayerSize;
    auto mat = std::make_shared<engine::Material>("Brevalto/PaintLayer");
    mat->name = name;
    mat->SetTexture("_MainTex", CarMaterials::Picture(name + "_Color", n, engine::TextureFormat::RGBA32,
                                                      [&](int x, int y) {
                                                          const float h = Octaves(x, y, n, seed);
                                                          Color32 c = Mix(dark, light, h);
                                                          c.a = Byte(coverage + (h - 0.5f) * 0.25f);
                                                          return c;
                                                      }));
    mat->SetTexture(
        "_BumpMap",
        CarMaterials::Picture(name + "_Normal", n, engine::TextureFormat::RGBA32, [&](int x, int y) {
            const float dx = Octaves(x + 1, y, n, seed) - Octaves(x - 1, y, n, seed);
            const float dy = Octaves(x, y + 1, n, seed) - Octaves(x, y - 1, n, seed);
            return Color32(Byte(0.5f - dx * 2), Byte(0.5f - dy * 2), 255, 255);
        }));
    mat->SetTexture(
        "_MetallicGlossMap",
        CarMaterials::Picture(name + "_Metal", n, engine::TextureFormat::RGBA32, [&](int x, int y) {
            return Color32(20, 20, 20, Byte(gloss * (0.7f + 0.3f * Octaves(x, y, n, seed + 7))));
        }));
    return mat;
}

// A decal material: a patch whose alpha fades out towards the rim, or streaks (scratches).
std::shared_ptr<engine::Material> DecalMaterial(const std::string& name, uint32_t seed, bool streaks) {
    const int n = CarMaterials::DecalSize;
    const float c = (n - 1) * 0.5f;
    auto alpha = [&](int x, int y) {
        const float r = std::hypot(x - c, y - c) / c;
        if (!streaks) {
            const float edge = 0.75f + 0.25f * Octaves(x, y, n, seed + 3);
            return r < edge ? std::min(1.0f, (edge - r) * 4.0f) * (0.75f + 0.25f * Octaves(x, y, n, seed))
                            : 0.0f;
        }
        if (r > 0.95f) return 0.0f;
        // Parallel gouges across the patch at an angle of the variant.
        const float a = 0.4f + 0.3f * static_cast<float>(seed % 5);
        const float along = (x - c) * std::cos(a) + (y - c) * std::sin(a);
        const float across = -(x - c) * std::sin(a) + (y - c) * std::cos(a);
        const float band = std::fmod(std::abs(across) + 100.0f, 7.0f);
        const bool gouge =
            band < 1.6f &&
            std::abs(along) <
                c * (0.55f + 0.4f * CarMaterials::Noise(0, static_cast<int>(across), n, 5, seed));
        return gouge ? 1.0f : 0.0f;
    };
    auto mat = std::make_shared<engine::Material>("Brevalto/PaintDecal");
    mat->name = name;
    mat->SetTexture(
        "_MainTex",
        CarMaterials::Picture(name + "_Color", n, engine::TextureFormat::RGBA32, [&](int x, int y) {
            const float h = Octaves(x, y, n, seed);
            Color32 col = streaks ? Mix(Color32(150, 152, 158), Color32(215, 218, 225), h)
                                  : Mix(Color32(92, 40, 18), Color32(196, 96, 34), h);
            col.a = Byte(alpha(x, y));
            return col;
        }));
    mat->SetTexture(
        "_BumpMap",
        CarMaterials::Picture(name + "_Normal", n, engine::TextureFormat::RGBA32, [&](int x, int y) {
            const float h = Octaves(x, y, n, seed + 11);
            return Color32(Byte(0.4f + 0.2f * h), Byte(0.6f - 0.2f * h), 255, Byte(alpha(x, y)));
        }));
    mat->SetTexture(
        "_MetallicGlossMap",
        CarMaterials::Picture(name + "_Metal", n, engine::TextureFormat::RGBA32, [&](int x, int y) {
            return Color32(streaks ? 230 : 30, 30, 30, Byte(alpha(x, y)));
        }));
    return mat;
}

void RegisterMaterial(const std::string& path, std::function<std::shared_ptr<engine::Material>()> make) {
    engine::Resources::Register(
        path, [make = std::move(make)]() -> std::shared_ptr<engine::Asset> { return make(); });
}

}  // namespace

float CarMaterials::Noise(int x, int y, int size, int cells, uint32_t seed) {
    const float fx = static_cast<float>(x) * cells / size, fy = static_cast<float>(y) * cells / size;
    const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    const float tx = fx - ix, ty = fy - iy;
    auto at = [&](int i, int j) {
        const uint32_t wi = static_cast<uint32_t>((i % cells + cells) % cells);
        const uint32_t wj = static_cast<uint32_t>((j % cells + cells) % cells);
        return static_cast<float>(Hash(wi, wj, seed) & 0xffff) / 65535.0f;
    };
    const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const float top = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * sx;
    const float bottom = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * sx;
    return bottom + (top - bottom) * sy;
}

std::shared_ptr<engine::Texture2D> CarMaterials::Picture(const std::string& name, int size,
                                                         engine::TextureFormat format,
                                                         const std::function<Color32(int, int)>& texel) {
    auto t = std::make_shared<engine::Texture2D>(size, size, format);
    t->name = name;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) t->SetPixel32(x, y, texel(x, y));
    return t;
}

void CarMaterials::Register() {
    if (engine::Resources::IsRegistered(LayerPath)) return;

    // The check texture never matches the coverage counters' white reference, so foam and rinse start at 0.
    engine::Resources::Register(CheckPath, []() -> std::shared_ptr<engine::Asset> {
        return Picture("PaintMat_Check", LayerSize, engine::TextureFormat::R8,
                       [](int, int) { return Color32(0, 0, 0); });
    });
    // The clean layer is see-through, so the car paint of slot 0 shows.
    RegisterMaterial(LayerPath, [] {
        auto mat = std::make_shared<engine::Material>("Brevalto/PaintLayer");
        mat->name = "PaintMatLayer";
        mat->SetTexture("_MainTex", Picture("PaintMatLayer_Color", LayerSize, engine::TextureFormat::RGBA32,
                                            [](int, int) { return Color32(0, 0, 0, 0); }));
        mat->SetTexture("_BumpMap", Picture("PaintMatLayer_Normal", LayerSize, engine::TextureFormat::RGBA32,
                                            [](int, int) { return Color32(128, 128, 255, 255); }));
        mat->SetTexture("_MetallicGlossMap",
                        Picture("PaintMatLayer_Metal", LayerSize, engine::TextureFormat::RGBA32,
                                [](int, int) { return Color32(0, 0, 0, 0); }));
        mat->SetTexture("_DetailNormalMap", engine::Resources::Load<engine::Texture2D>(CheckPath));
        return mat;
    });
    RegisterMaterial(engine::Format(BubblePath, 1), [] {
        return LayerMaterial("PaintMat_Bubble_001", 101, Color32(205, 220, 235), Color32(255, 255, 255),
                             0.97f, 0.6f);
    });
    // Dirt variants: mud, dust, grime, clay, soot.
    static const Color32 kDirtDark[Variants] = {
        {70, 52, 34}, {128, 112, 88}, {58, 58, 50}, {120, 72, 40}, {40, 38, 36}};
    static const Color32 kDirtLight[Variants] = {
        {130, 104, 72}, {190, 176, 150}, {104, 100, 86}, {176, 118, 74}, {92, 88, 82}};
    for (int v = 1; v <= Variants; ++v) {
        const std::string name = engine::Format("PaintMat_Dirty_{0:D3}", v);
        RegisterMaterial(engine::Format(DirtyPath, v), [name, v] {
            return LayerMaterial(name, 200 + static_cast<uint32_t>(v), kDirtDark[v - 1], kDirtLight[v - 1],
                                 0.86f, 0.1f);
        });
        const std::string rust = engine::Format("PaintMat_Rust_{0:D3}", v);
        RegisterMaterial(engine::Format(RustPath, v),
                         [rust, v] { return DecalMaterial(rust, 300 + static_cast<uint32_t>(v), false); });
        const std::string scratch = engine::Format("PaintMat_Scratch_{0:D3}", v);
        RegisterMaterial(engine::Format(ScratchPath, v), [scratch, v] {
            return DecalMaterial(scratch, 400 + static_cast<uint32_t>(v), true);
        });
    }
    // Metallic-gloss textures by car type: glossy, and the matt "_1" twin for matt paints.
    for (const CarModelRow& row : CarBodyShape::Rows()) {
        for (bool matt : {false, true}) {
            const std::string name = MetalTexName(row.type) + (matt ? MattSuffix : "");
            engine::Resources::Register(
                engine::Format(CarTexPath, name), [name, matt]() -> std::shared_ptr<engine::Asset> {
                    return Picture(name, MetalSize, engine::TextureFormat::RGBA32, [matt](int, int) {
                        return matt ? Color32(60, 60, 60, 40) : Color32(200, 200, 200, 220);
                    });
                });
        }
    }
}
