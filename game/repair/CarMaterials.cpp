/*
 * Generates the car's clean, foam, dirt, rust and scratch pictures, the noisy ones from hashed
 * lattice noise, and registers factories that build materials from them. Registering also queues
 * one warm-up step for each picture set, and the budgeted warm-up works through that queue over
 * several calls. Loads and warm-up steps meet in one cache keyed by set name, so whichever comes
 * first does the work and the other finds it done. A picture depends only on its size, seed and
 * colours, so it comes out the same on each run.
 */
#include "game/repair/CarMaterials.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <vector>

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
    // Adding 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, the flat value of a normal map
    // that the clean layer writes too. The clamp comes first because a float outside the byte
    // range has no defined conversion.
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

Color32 Mix(const Color32& a, const Color32& b, float t) {
    auto m = [t](uint8_t x, uint8_t y) {
        // The bytes are promoted to int, so y - x may be negative and fading to a darker colour
        // works. The result is cut off, not rounded: 70 to 130 at 0.51 is 100.6 and gives 100.
        return static_cast<uint8_t>(x + (y - x) * std::clamp(t, 0.0f, 1.0f));
    };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

// CarMaterials::Noise over the texels -1..n of an n x n picture, each lattice value hashed once and each
// column's and row's cell and weight worked out once, with the same arithmetic so the values match.
class LatticeNoise {
public:
    LatticeNoise(int n, int cells, uint32_t seed) : cells_(cells) {
        values_.resize(static_cast<size_t>(cells * cells));
        for (int j = 0; j < cells; ++j)
            for (int i = 0; i < cells; ++i)
                values_[static_cast<size_t>(j * cells + i)] =
                    static_cast<float>(Hash(static_cast<uint32_t>(i), static_cast<uint32_t>(j), seed) &
                                       0xffff) /
                    65535.0f;
        // Covers one texel beyond each side, for the slopes taken at the border. With n = 128 and
        // cells = 4, t = -1 gives f = -0.03125, so floor gives -1, w is 0.96875 and Wrap turns
        // cell -1 into 3. A plain cast would give cell 0 and a negative weight.
        for (int t = -1; t <= n; ++t) {
            const float f = static_cast<float>(t) * cells / n;
            const int i = static_cast<int>(std::floor(f));
            const float w = f - i;
            steps_.push_back({Wrap(i), Wrap(i + 1), w * w * (3 - 2 * w)});
        }
    }
    // Valid only for x and y from -1 to n: the + 1 turns a texel into an index of steps_, which
    // holds n + 2 entries.
    float operator()(int x, int y) const {
        const Step& sx = steps_[static_cast<size_t>(x + 1)];
        const Step& sy = steps_[static_cast<size_t>(y + 1)];
        auto at = [&](int i, int j) { return values_[static_cast<size_t>(j * cells_ + i)]; };
        const float top = at(sx.i0, sy.i1) + (at(sx.i1, sy.i1) - at(sx.i0, sy.i1)) * sx.w;
        const float bottom = at(sx.i0, sy.i0) + (at(sx.i1, sy.i0) - at(sx.i0, sy.i0)) * sx.w;
        return bottom + (top - bottom) * sy.w;
    }

private:
    struct Step {
        int i0, i1;
        float w;
    };
    // The remainder of a negative number is never positive in C++, hence the added cells_: with 4
    // cells, -1 becomes 3 and 4 becomes 0. Opposite edges therefore meet the same lattice values
    // and the picture tiles.
    int Wrap(int i) const { return (i % cells_ + cells_) % cells_; }
    int cells_;
    std::vector<float> values_;
    std::vector<Step> steps_;
};

// Octaves over the texels -1..n of an n x n picture, worked out once: a normal map reads each value with
// its four neighbours, and colour and alpha read the same values again.
class HeightField {
public:
    HeightField(int n, uint32_t seed) : n_(n), v_(static_cast<size_t>((n + 2) * (n + 2))) {
        const LatticeNoise a(n, 4, seed), b(n, 9, seed + 1), c(n, 21, seed + 2);
        // The weights add up to 1, so the sum stays in 0..1. The octaves use seed to seed + 2, so
        // two fields of one picture set need seeds at least 3 apart to share no lattice.
        for (int y = -1; y <= n; ++y)
            for (int x = -1; x <= n; ++x) v_[Index(x, y)] = a(x, y) * 0.5f + b(x, y) * 0.3f + c(x, y) * 0.2f;
    }
    float operator()(int x, int y) const { return v_[Index(x, y)]; }

private:
    // With n = 128 a row holds 130 values: (-1, -1) is index 0 and (0, 0) is index 131.
    size_t Index(int x, int y) const { return static_cast<size_t>((y + 1) * (n_ + 2) + x + 1); }
    int n_;
    std::vector<float> v_;
};

// The three pictures of a paint or damage material.
struct TextureSet {
    std::shared_ptr<engine::Texture2D> color, normal, metal;
};

// Generated pictures depend on their variant alone, so each set is made once per process and shared by
// every material made from it (read only: paintable buffers copy them).
const TextureSet& MadeOnce(const std::string& name, const std::function<TextureSet()>& make) {
    static std::map<std::string, TextureSet> made;
    // The name alone is the key, so a different recipe under a used name would get the first one's
    // pictures. The returned reference stays valid because map nodes do not move and nothing is
    // erased.
    auto it = made.find(name);
    if (it == made.end()) it = made.emplace(name, make()).first;
    return it->second;
}

struct LayerLook {
    uint32_t seed;
    Color32 dark, light;
    float coverage, gloss;
};

// Colour, normals and metal-gloss over the whole atlas, made from one height field.
TextureSet LayerTextures(const std::string& name, const LayerLook& look) {
    return MadeOnce(name, [&] {
        const int n = CarMaterials::LayerSize;
        const HeightField h(n, look.seed);
        const HeightField gloss(n, look.seed + 7);
        TextureSet set;
        set.color =
            CarMaterials::Picture(name + "_Color", n, engine::TextureFormat::RGBA32, [&](int x, int y) {
                Color32 c = Mix(look.dark, look.light, h(x, y));
                // Height moves the alpha by at most 0.125 either way: dirt at 0.86 runs from 0.735
                // to 0.985, while foam at 0.97 could reach 1.095 and is held at 1 by Byte.
                c.a = Byte(look.coverage + (h(x, y) - 0.5f) * 0.25f);
                return c;
            });
        set.normal =
            CarMaterials::Picture(name + "_Normal", n, engine::TextureFormat::RGBA32, [&](int x, int y) {
                // At x = 0 and x = n - 1 the differences read the border texels -1 and n, so the
                // slopes carry on across the wrap. Height rising with x lowers red below 128, and
                // a difference beyond 0.25 saturates.
                const float dx = h(x + 1, y) - h(x - 1, y);
                const float dy = h(x, y + 1) - h(x, y - 1);
                return Color32(Byte(0.5f - dx * 2), Byte(0.5f - dy * 2), 255, 255);
            });
        set.metal =
            CarMaterials::Picture(name + "_Metal", n, engine::TextureFormat::RGBA32, [&](int x, int y) {
                return Color32(20, 20, 20, Byte(look.gloss * (0.7f + 0.3f * gloss(x, y))));
            });
        return set;
    });
}

// A patch whose alpha fades out towards the rim, or streaks (scratches).
TextureSet DecalTextures(const std::string& name, uint32_t seed, bool streaks) {
    return MadeOnce(name, [&] {
        const int n = CarMaterials::DecalSize;
        const float c = (n - 1) * 0.5f;
        const HeightField h(n, seed);
        const HeightField rim(n, seed + 3);
        const HeightField bump(n, seed + 11);
        std::vector<float> alphas(static_cast<size_t>(n * n));
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Distance from the centre in units of half the picture: about 1 at the middle of
                // a side and 1.41 in the corners. Border texels lie past both cut-offs below, so a
                // decal's outermost texels are fully transparent.
                const float r = std::hypot(x - c, y - c) / c;
                float a = 0.0f;
                if (!streaks) {
                    // The rim wanders between 0.75 and 1, and the ramp reaches full alpha a
                    // quarter of the radius inside it. With edge = 0.9 and r = 0.8 it gives 0.4,
                    // which the speckle scales by 0.75 to 1.
                    const float edge = 0.75f + 0.25f * rim(x, y);
                    a = r < edge ? std::min(1.0f, (edge - r) * 4.0f) * (0.75f + 0.25f * h(x, y)) : 0.0f;
                } else if (r <= 0.95f) {
                    // Parallel gouges across the patch at an angle of the variant.
                    const float angle = 0.4f + 0.3f * static_cast<float>(seed % 5);
                    // Turns the texel into coordinates along and across the gouges. Seeds 401 to
                    // 405 give angles of 0.7, 1.0, 1.3, 1.6 and 0.4 radians.
                    const float along = (x - c) * std::cos(angle) + (y - c) * std::sin(angle);
                    const float across = -(x - c) * std::sin(angle) + (y - c) * std::cos(angle);
                    // 100 mod 7 is 2, so the centre line has band 2 and stays clear. The first
                    // gouges lie 5 to 6.6 texels to either side and the next follow every 7.
                    const float band = std::fmod(std::abs(across) + 100.0f, 7.0f);
                    // Noise sets a gouge's half length between 0.55 and 0.95 of c, about 17 to 30
                    // texels. It is called directly because `across` goes well below -1, where
                    // LatticeNoise has no entry.
                    const bool gouge =
                        band < 1.6f &&
                        std::abs(along) <
                            c * (0.55f + 0.4f * CarMaterials::Noise(0, static_cast<int>(across), n, 5, seed));
                    a = gouge ? 1.0f : 0.0f;
                }
                alphas[static_cast<size_t>(y * n + x)] = a;
            }
        auto alpha = [&](int x, int y) { return alphas[static_cast<size_t>(y * n + x)]; };
        TextureSet set;
        set.color =
            CarMaterials::Picture(name + "_Color", n, engine::TextureFormat::RGBA32, [&](int x, int y) {
                Color32 col = streaks ? Mix(Color32(150, 152, 158), Color32(215, 218, 225), h(x, y))
                                      : Mix(Color32(92, 40, 18), Color32(196, 96, 34), h(x, y));
                col.a = Byte(alpha(x, y));
                return col;
            });
        set.normal =
            CarMaterials::Picture(name + "_Normal", n, engine::TextureFormat::RGBA32, [&](int x, int y) {
                const float b = bump(x, y);
                // Tilts by the height itself, not its slope, so no neighbours are read. The alpha
                // is the decal mask here and in the metal picture, where a full layer keeps its
                // gloss.
                return Color32(Byte(0.4f + 0.2f * b), Byte(0.6f - 0.2f * b), 255, Byte(alpha(x, y)));
            });
        set.metal = CarMaterials::Picture(
            name + "_Metal", n, engine::TextureFormat::RGBA32,
            [&](int x, int y) { return Color32(streaks ? 230 : 30, 30, 30, Byte(alpha(x, y))); });
        return set;
    });
}

std::shared_ptr<engine::Material> SetMaterial(const char* shader, const std::string& name,
                                              const TextureSet& set) {
    auto mat = std::make_shared<engine::Material>(shader);
    mat->name = name;
    mat->SetTexture("_MainTex", set.color);
    mat->SetTexture("_BumpMap", set.normal);
    mat->SetTexture("_MetallicGlossMap", set.metal);
    return mat;
}

std::shared_ptr<engine::Material> LayerMaterial(const std::string& name, const LayerLook& look) {
    return SetMaterial("Brevalto/PaintLayer", name, LayerTextures(name, look));
}

std::shared_ptr<engine::Material> DecalMaterial(const std::string& name, uint32_t seed, bool streaks) {
    return SetMaterial("Brevalto/PaintDecal", name, DecalTextures(name, seed, streaks));
}

TextureSet CleanLayerTextures() {
    return MadeOnce("PaintMatLayer", [] {
        const int n = CarMaterials::LayerSize;
        TextureSet set;
        set.color = CarMaterials::Picture("PaintMatLayer_Color", n, engine::TextureFormat::RGBA32,
                                          [](int, int) { return Color32(0, 0, 0, 0); });
        set.normal = CarMaterials::Picture("PaintMatLayer_Normal", n, engine::TextureFormat::RGBA32,
                                           [](int, int) { return Color32(128, 128, 255, 255); });
        set.metal = CarMaterials::Picture("PaintMatLayer_Metal", n, engine::TextureFormat::RGBA32,
                                          [](int, int) { return Color32(0, 0, 0, 0); });
        return set;
    });
}

// What warming up makes ahead, in the order the first worn car needs it.
std::vector<std::function<void()>>& WarmSteps() {
    static std::vector<std::function<void()>> steps;
    return steps;
}
size_t g_warmed = 0;

void RegisterMaterial(const std::string& path, std::function<std::shared_ptr<engine::Material>()> make) {
    engine::Resources::Register(
        path, [make = std::move(make)]() -> std::shared_ptr<engine::Asset> { return make(); });
}

}  // namespace

// Blends the four lattice values around the texel; x and y may be negative or past `size`, as the
// cells wrap. The arithmetic has to stay in step with LatticeNoise, which gets the same values
// from tables.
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

// Calls `texel` once per pixel, row by row, before returning, so callers may pass lambdas that
// capture locals by reference.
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
    // A second call must not queue the warm-up steps again; this one path stands for all the
    // registrations.
    if (engine::Resources::IsRegistered(LayerPath)) return;
    auto& warm = WarmSteps();

    // The check texture never matches the coverage counters' white reference, so foam and rinse start at 0.
    engine::Resources::Register(CheckPath, []() -> std::shared_ptr<engine::Asset> {
        return Picture("PaintMat_Check", LayerSize, engine::TextureFormat::R8,
                       [](int, int) { return Color32(0, 0, 0); });
    });
    // The clean layer is see-through, so the car paint of slot 0 shows.
    warm.push_back([] { CleanLayerTextures(); });
    RegisterMaterial(LayerPath, [] {
        auto mat = SetMaterial("Brevalto/PaintLayer", "PaintMatLayer", CleanLayerTextures());
        mat->SetTexture("_DetailNormalMap", engine::Resources::Load<engine::Texture2D>(CheckPath));
        return mat;
    });
    static const LayerLook kBubble{101, {205, 220, 235}, {255, 255, 255}, 0.97f, 0.6f};
    warm.push_back([] { LayerTextures("PaintMat_Bubble_001", kBubble); });
    RegisterMaterial(engine::Format(BubblePath, 1),
                     [] { return LayerMaterial("PaintMat_Bubble_001", kBubble); });
    // Dirt variants: mud, dust, grime, clay, soot.
    static const Color32 kDirtDark[Variants] = {
        {70, 52, 34}, {128, 112, 88}, {58, 58, 50}, {120, 72, 40}, {40, 38, 36}};
    static const Color32 kDirtLight[Variants] = {
        {130, 104, 72}, {190, 176, 150}, {104, 100, 86}, {176, 118, 74}, {92, 88, 82}};
    for (int v = 1; v <= Variants; ++v) {
        const std::string name = engine::Format("PaintMat_Dirty_{0:D3}", v);
        const LayerLook dirt{200 + static_cast<uint32_t>(v), kDirtDark[v - 1], kDirtLight[v - 1], 0.86f,
                             0.1f};
        // Step and factory must use the same name and look, since the cache goes by name. Both
        // lambdas copy them because these locals end with the loop pass.
        warm.push_back([name, dirt] { LayerTextures(name, dirt); });
        RegisterMaterial(engine::Format(DirtyPath, v), [name, dirt] { return LayerMaterial(name, dirt); });

        const std::string rust = engine::Format("PaintMat_Rust_{0:D3}", v);
        const uint32_t rustSeed = 300 + static_cast<uint32_t>(v);
        warm.push_back([rust, rustSeed] { DecalTextures(rust, rustSeed, false); });
        RegisterMaterial(engine::Format(RustPath, v),
                         [rust, rustSeed] { return DecalMaterial(rust, rustSeed, false); });

        const std::string scratch = engine::Format("PaintMat_Scratch_{0:D3}", v);
        const uint32_t scratchSeed = 400 + static_cast<uint32_t>(v);
        warm.push_back([scratch, scratchSeed] { DecalTextures(scratch, scratchSeed, true); });
        RegisterMaterial(engine::Format(ScratchPath, v),
                         [scratch, scratchSeed] { return DecalMaterial(scratch, scratchSeed, true); });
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

bool CarMaterials::WarmUp(double budgetMs) {
    // Fills the queue first; with an empty one the return below would be true before anything was
    // made.
    Register();
    const auto& steps = WarmSteps();
    const auto start = std::chrono::steady_clock::now();
    while (g_warmed < steps.size()) {
        // The clock is read only after a step, so a budget of 0 still makes one set, and a call
        // can overrun by the length of its last step. There are 17 steps (clean, foam and 3 x 5
        // variants), so 17 calls are enough at worst. A set that a loaded material already made
        // costs only a map lookup.
        steps[g_warmed++]();
        if (std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() >=
            budgetMs)
            break;
    }
    return g_warmed >= steps.size();
}
