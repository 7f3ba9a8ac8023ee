#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/RowBands.h"

namespace engine {
namespace {

// Fixed light from above, a little in front of the scene; ambient keeps faces turned away readable.
const glm::vec3 kLightDir = glm::normalize(glm::vec3(0.35f, 1.0f, -0.55f));
constexpr float kAmbient = 0.6f;

// A material slot reduced to what a pixel needs: nearest texel of "_MainTex" (offset and scale) times
// "_Color".
struct Layer {
    const uint8_t* texels = nullptr;
    int w = 0, h = 0, channels = 4;
    bool clamp = false;
    glm::vec2 offset{0.0f}, scale{1.0f};
    Color tint;
    bool unlit = false;

    explicit Layer(const Material& m) {
        auto t = m.mainTexture();
        if (t && t->width() > 0 && t->height() > 0) {
            texels = t->raw().data();
            w = t->width();
            h = t->height();
            channels = t->channels();
            clamp = t->wrapMode == TextureWrapMode::Clamp;
        }
        offset = m.mainTextureOffset();
        scale = m.mainTextureScale();
        tint = m.color();
        unlit = m.shader.rfind("Unlit", 0) == 0 || m.shader.rfind("UI", 0) == 0;
    }
    static int Wrap(int v, int size, bool clampIt) {
        // Most texels are already inside: no division for those.
        if (static_cast<unsigned>(v) < static_cast<unsigned>(size)) return v;
        if (clampIt) return std::clamp(v, 0, size - 1);
        const int m = v % size;
        return m < 0 ? m + size : m;
    }
    // Colour channels 0..1 into out[4].
    void Sample(glm::vec2 uv, float* out) const {
        if (!texels) {
            out[0] = tint.r;
            out[1] = tint.g;
            out[2] = tint.b;
            out[3] = tint.a;
            return;
        }
        uv = uv * scale + offset;
        const int x = Wrap(static_cast<int>(std::floor(uv.x * static_cast<float>(w))), w, clamp);
        const int y = Wrap(static_cast<int>(std::floor(uv.y * static_cast<float>(h))), h, clamp);
        const uint8_t* p =
            texels + (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) *
                         static_cast<size_t>(channels);
        constexpr float k = 1.0f / 255.0f;
        if (channels == 1) {
            out[0] = out[1] = out[2] = p[0] * k;
            out[3] = 1.0f;
        } else {
            out[0] = p[0] * k;
            out[1] = p[1] * k;
            out[2] = p[2] * k;
            out[3] = p[3] * k;
        }
        out[0] *= tint.r;
        out[1] *= tint.g;
        out[2] *= tint.b;
        out[3] *= tint.a;
    }
};

struct Vert {
    glm::vec4 clip;
    glm::vec2 uv;
    float camZ;
};

struct Target {
    Texture2D& color;
    std::vector<float>& depth;
    int x0, y0, x1, y1;  // pixel rect, exclusive ends
    float vx, vy, vw, vh;
};

uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

void Shade(std::span<const Layer> layers, glm::vec2 uv, float light, uint8_t* out) {
    float c[4];
    layers[0].Sample(uv, c);
    for (size_t i = 1; i < layers.size(); ++i) {
        float top[4];
        layers[i].Sample(uv, top);
        const float a = std::clamp(top[3], 0.0f, 1.0f);
        for (int k = 0; k < 3; ++k) c[k] += (top[k] - c[k]) * a;
    }
    const float l = layers[0].unlit ? 1.0f : light;
    out[0] = ToByte(c[0] * l);
    out[1] = ToByte(c[1] * l);
    out[2] = ToByte(c[2] * l);
    out[3] = 255;
}

void RasterTriangle(Target& t, const Vert& a, const Vert& b, const Vert& c, std::span<const Layer> layers,
                    float light) {
    // Without textures every pixel of the triangle has the same colour: shaded once.
    const bool plain = std::none_of(layers.begin(), layers.end(), [](const Layer& l) { return l.texels != nullptr; });
    uint8_t plainColour[4] = {};
    if (plain) Shade(layers, glm::vec2(0.0f), light, plainColour);
    // Attributes divided by w interpolate linearly on screen (w is 1 for orthographic cameras).
    struct S {
        float x, y, zw, iw;
        glm::vec2 uvw;
    };
    auto toScreen = [&](const Vert& v) {
        const float iw = 1.0f / v.clip.w;
        return S{t.vx + (v.clip.x * iw * 0.5f + 0.5f) * t.vw, t.vy + (v.clip.y * iw * 0.5f + 0.5f) * t.vh,
                 v.camZ * iw, iw, v.uv * iw};
    };
    const S p0 = toScreen(a), p1 = toScreen(b), p2 = toScreen(c);
    const float area = (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
    // Front faces run clockwise on screen (y up), which gives a negative area.
    if (!(area < 0)) return;
    const int minX = std::max(t.x0, static_cast<int>(std::floor(std::min({p0.x, p1.x, p2.x}))));
    const int maxX = std::min(t.x1 - 1, static_cast<int>(std::ceil(std::max({p0.x, p1.x, p2.x}))));
    const int minY = std::max(t.y0, static_cast<int>(std::floor(std::min({p0.y, p1.y, p2.y}))));
    const int maxY = std::min(t.y1 - 1, static_cast<int>(std::ceil(std::max({p0.y, p1.y, p2.y}))));
    if (minX > maxX || minY > maxY) return;
    const float inv = 1.0f / area;
    // Barycentric weights as linear functions of the pixel centre: w = A x + B y + C.
    const float a0 = (p1.y - p2.y) * inv, b0 = (p2.x - p1.x) * inv, c0 = (p1.x * p2.y - p2.x * p1.y) * inv;
    const float a1 = (p2.y - p0.y) * inv, b1 = (p0.x - p2.x) * inv, c1 = (p2.x * p0.y - p0.x * p2.y) * inv;
    const int width = t.color.width();
    uint8_t* pixels = t.color.raw().data();
    for (int y = minY; y <= maxY; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        const float fx = static_cast<float>(minX) + 0.5f;
        float w0 = a0 * fx + b0 * py + c0, w1 = a1 * fx + b1 * py + c1;
        for (int x = minX; x <= maxX; ++x, w0 += a0, w1 += a1) {
            const float w2 = 1.0f - w0 - w1;
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            const float w = 1.0f / (w0 * p0.iw + w1 * p1.iw + w2 * p2.iw);
            const float z = (w0 * p0.zw + w1 * p1.zw + w2 * p2.zw) * w;
            const size_t idx = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
            if (!(z < t.depth[idx])) continue;
            t.depth[idx] = z;
            if (plain) {
                std::copy(plainColour, plainColour + 4, pixels + idx * 4);
                continue;
            }
            const glm::vec2 uv = (p0.uvw * w0 + p1.uvw * w1 + p2.uvw * w2) * w;
            Shade(layers, uv, light, pixels + idx * 4);
        }
    }
}

// Keeps the part of a triangle in front of the near plane (camera z >= near), as a fan of up to 4 points.
int ClipNear(const std::array<Vert, 3>& in, const std::array<float, 3>& camZ, float nearZ,
             std::array<Vert, 4>& out) {
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        const bool inI = camZ[i] >= nearZ, inJ = camZ[j] >= nearZ;
        if (inI) out[n++] = in[i];
        if (inI != inJ) {
            const float f = (nearZ - camZ[i]) / (camZ[j] - camZ[i]);
            out[n++] = {in[i].clip + (in[j].clip - in[i].clip) * f, in[i].uv + (in[j].uv - in[i].uv) * f,
                        nearZ};
        }
    }
    return n;
}

// What of a renderer's triangles no camera changes: world positions and each triangle's light, kept while
// its mesh, weights and place stay, so a still car seen by a moving camera is not worked out again.
struct WorldGeometry : MeshDerived {
    bool valid = false;
    uint64_t meshId = 0, meshVersion = 0;
    std::vector<float> weights;
    glm::mat4 model{0.0f};
    bool mirrored = false;
    std::vector<glm::vec3> world;
    std::vector<float> light;  // per triangle, in the mesh's order
};

std::shared_ptr<const WorldGeometry> WorldOf(const Renderer& r, const Mesh& mesh) {
    auto& slot = r.drawCache();
    auto g = std::dynamic_pointer_cast<WorldGeometry>(slot);
    if (!g) {
        g = std::make_shared<WorldGeometry>();
        slot = g;
    }
    std::vector<float> weights = r.DrawWeights();
    const glm::mat4 model = r.transform()->localToWorldMatrix();
    if (g->valid && g->meshId == mesh.id() && g->meshVersion == mesh.version() && g->model == model &&
        g->weights == weights)
        return g;
    g->valid = true;
    g->meshId = mesh.id();
    g->meshVersion = mesh.version();
    g->model = model;
    g->mirrored = glm::determinant(glm::mat3(model)) < 0;
    if (weights.empty())
        g->world = mesh.vertices();
    else
        mesh.Bake(weights, g->world);
    g->weights = std::move(weights);
    for (glm::vec3& p : g->world) p = glm::vec3(model * glm::vec4(p, 1.0f));
    const auto& tris = mesh.triangles();
    g->light.resize(tris.size() / 3);
    for (size_t k = 0; k + 2 < tris.size(); k += 3) {
        size_t i0 = static_cast<size_t>(tris[k]), i1 = static_cast<size_t>(tris[k + 1]),
               i2 = static_cast<size_t>(tris[k + 2]);
        if (g->mirrored) std::swap(i1, i2);
        const glm::vec3 n = glm::cross(g->world[i1] - g->world[i0], g->world[i2] - g->world[i0]);
        const float len = glm::length(n);
        g->light[k / 3] = len > 0 ? kAmbient + (1 - kAmbient) * std::max(0.0f, glm::dot(n / len, kLightDir)) : 1.0f;
    }
    return g;
}

// One renderer's share of a picture, read from the scene on the calling thread. The bands project and
// draw it from here alone, so while they work the scene is not touched.
struct DrawItem {
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const WorldGeometry> geometry;
    uint32_t layerBegin, layerCount;  // in the picture's layer list
};

void PrepareRenderer(Renderer& r, std::vector<DrawItem>& items, std::vector<Layer>& layers) {
    auto mesh = r.DrawnMesh();
    if (!mesh || mesh->triangleCount() == 0) return;
    const auto layerBegin = static_cast<uint32_t>(layers.size());
    for (const auto& m : r.sharedMaterials())
        if (m) layers.emplace_back(*m);
    if (layers.size() == layerBegin) layers.emplace_back(Material());
    const auto layerCount = static_cast<uint32_t>(layers.size() - layerBegin);
    auto geometry = WorldOf(r, *mesh);
    items.push_back({std::move(mesh), std::move(geometry), layerBegin, layerCount});
}

// The camera as the bands need it.
struct View {
    glm::mat4 viewProj;
    glm::vec4 depthRow;  // the camera's depth axis: one row of the view matrix
    float nearZ, farZ;
};

// Projects a renderer's triangles and draws those in front of the near plane into the band's rows.
void DrawItemRows(Target& t, const View& view, const DrawItem& item, std::span<const Layer> layers) {
    const WorldGeometry& g = *item.geometry;
    const Mesh& mesh = *item.mesh;
    const auto& uvs = mesh.uv();
    const bool hasUv = uvs.size() == g.world.size();
    thread_local std::vector<glm::vec4> clip;
    thread_local std::vector<float> camZ;
    clip.resize(g.world.size());
    camZ.resize(g.world.size());
    const glm::vec4 c0 = view.viewProj[0], c1 = view.viewProj[1], c2 = view.viewProj[2], c3 = view.viewProj[3];
    for (size_t i = 0; i < g.world.size(); ++i) {
        const glm::vec3& p = g.world[i];
        clip[i] = c0 * p.x + c1 * p.y + c2 * p.z + c3;
        camZ[i] = view.depthRow.x * p.x + view.depthRow.y * p.y + view.depthRow.z * p.z + view.depthRow.w;
    }
    const auto& tris = mesh.triangles();
    for (size_t k = 0; k + 2 < tris.size(); k += 3) {
        std::array<size_t, 3> id = {static_cast<size_t>(tris[k]), static_cast<size_t>(tris[k + 1]),
                                    static_cast<size_t>(tris[k + 2])};
        if (g.mirrored) std::swap(id[1], id[2]);
        const std::array<float, 3> z = {camZ[id[0]], camZ[id[1]], camZ[id[2]]};
        if (z[0] < view.nearZ && z[1] < view.nearZ && z[2] < view.nearZ) continue;
        if (z[0] > view.farZ && z[1] > view.farZ && z[2] > view.farZ) continue;
        const float light = g.light[k / 3];
        std::array<Vert, 3> v;
        for (int i = 0; i < 3; ++i)
            v[i] = {clip[id[i]], hasUv ? uvs[id[i]] : glm::vec2(0.0f), z[static_cast<size_t>(i)]};
        if (z[0] >= view.nearZ && z[1] >= view.nearZ && z[2] >= view.nearZ) {
            RasterTriangle(t, v[0], v[1], v[2], layers, light);
            continue;
        }
        std::array<Vert, 4> poly;
        const int count = ClipNear(v, z, view.nearZ, poly);
        for (int i = 1; i + 1 < count; ++i) RasterTriangle(t, poly[0], poly[i], poly[i + 1], layers, light);
    }
}

}  // namespace

void Rasterizer::DrawCamera(const Camera& camera, RenderTexture& target) {
    DrawCamera(camera, target, 0, target.height());
}

void Rasterizer::DrawCamera(const Camera& camera, RenderTexture& target, int rowBegin, int rowEnd) {
    // The viewport in pixels of this target (which may differ from the camera's own target).
    const float tw = static_cast<float>(target.width()), th = static_cast<float>(target.height());
    const float rx0 = std::clamp(camera.rect.x, 0.0f, 1.0f) * tw,
                ry0 = std::clamp(camera.rect.y, 0.0f, 1.0f) * th;
    const float rx1 = std::clamp(camera.rect.x + camera.rect.width, 0.0f, 1.0f) * tw;
    const float ry1 = std::clamp(camera.rect.y + camera.rect.height, 0.0f, 1.0f) * th;
    Target t{target.color(),
             target.depthBuffer(),
             static_cast<int>(std::lround(rx0)),
             static_cast<int>(std::lround(ry0)),
             static_cast<int>(std::lround(rx1)),
             static_cast<int>(std::lround(ry1)),
             rx0,
             ry0,
             rx1 - rx0,
             ry1 - ry0};
    // Every triangle starts its rows afresh from its own edges, so a row limit changes no pixel.
    t.y0 = std::max(t.y0, rowBegin);
    t.y1 = std::min(t.y1, rowEnd);
    if (t.x1 <= t.x0 || t.y1 <= t.y0) return;

    const bool clearColor =
        camera.clearFlags == CameraClearFlags::SolidColor || camera.clearFlags == CameraClearFlags::Skybox;
    const bool clearDepth = camera.clearFlags != CameraClearFlags::Nothing;
    const Color32 bg = camera.backgroundColor.ToColor32();
    uint8_t* px = t.color.raw().data();
    auto clearRows = [&](int rowFrom, int rowTo) {
    for (int y = rowFrom; y < rowTo; ++y) {
        for (int x = t.x0; x < t.x1; ++x) {
            const size_t i =
                static_cast<size_t>(y) * static_cast<size_t>(target.width()) + static_cast<size_t>(x);
            if (clearDepth) t.depth[i] = std::numeric_limits<float>::infinity();
            if (clearColor) {
                px[i * 4] = bg.r;
                px[i * 4 + 1] = bg.g;
                px[i * 4 + 2] = bg.b;
                px[i * 4 + 3] = bg.a;
            }
        }
    }
    };

    auto* rendering = Rendering::Find();
    if (!rendering) {
        clearRows(t.y0, t.y1);
        return;
    }
    std::vector<Renderer*> list;
    for (Renderer* r : rendering->renderers()) {
        if (!r->isActiveAndEnabled() || r->PendingDestroy()) continue;
        const int layer = r->gameObject()->layer();
        if (layer < 0 || layer > 31 || !(static_cast<unsigned>(camera.cullingMask) & (1u << layer))) continue;
        list.push_back(r);
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const Renderer* a, const Renderer* b) { return a->sortingOrder < b->sortingOrder; });
    const glm::mat4 view = camera.worldToCameraMatrix();
    const View v{camera.projectionMatrix() * view, glm::vec4(view[0][2], view[1][2], view[2][2], view[3][2]),
                 camera.nearClipPlane, camera.farClipPlane};
    std::vector<DrawItem> items;
    items.reserve(list.size());
    std::vector<Layer> layers;
    for (Renderer* r : list) PrepareRenderer(*r, items, layers);

    // Bands of rows share out the pixels: each band clears and draws every triangle in order over its own
    // rows, and a triangle's rows do not depend on the band, so the picture is the same as in one pass.
    ForEachRowBand(t.y0, t.y1, [&](int from, int to) {
        Target b = t;
        b.y0 = from;
        b.y1 = to;
        clearRows(b.y0, b.y1);
        for (const DrawItem& item : items)
            DrawItemRows(b, v, item, std::span<const Layer>(layers).subspan(item.layerBegin, item.layerCount));
    });
}

}  // namespace engine
