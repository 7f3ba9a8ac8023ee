#pragma once
// The paint and damage materials of the car models and the textures they are made of, generated in code
// and registered under their resource paths: the clean layer, the check texture, foam, dirt, rust and
// scratches, and the metallic textures "_CarTex/...".

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

class CarMaterials {
public:
    // Layer textures cover the whole atlas of a car's body parts.
    static constexpr int LayerSize = 128;
    static constexpr int DecalSize = 64;
    static constexpr int MetalSize = 8;
    static constexpr int Variants = 5;

    static constexpr const char* LayerPath = "_Car/PaintMatLayer";
    static constexpr const char* CheckPath = "_Car/PaintMat_Check";
    static constexpr const char* BubblePath = "_Car/PaintMat_Bubble_{0:D3}";
    static constexpr const char* DirtyPath = "_Car/PaintMat_Dirty_{0:D3}";
    static constexpr const char* RustPath = "_Car/PaintMat_Rust_{0:D3}";
    static constexpr const char* ScratchPath = "_Car/PaintMat_Scratch_{0:D3}";
    static constexpr const char* CarTexPath = "_CarTex/{0}";
    static constexpr const char* MattSuffix = "_1";

    static void Register();
    // Makes the pictures of the damage and paint variants ahead, so no car waits for them: one variant
    // after another until `budgetMs` is spent (at least one per call). True once all are made (per process).
    static bool WarmUp(double budgetMs);

    // Deterministic value noise in 0..1 at texel (x, y) of a `cells`-cell lattice, for the generated
    // pictures.
    static float Noise(int x, int y, int size, int cells, uint32_t seed);
    static std::shared_ptr<engine::Texture2D> Picture(
        const std::string& name, int size, engine::TextureFormat format,
        const std::function<engine::Color32(int x, int y)>& texel);
    // The metallic-gloss texture name of a car type, as the car sheet names it.
    static std::string MetalTexName(const std::string& type) { return "CarTex_" + type; }
};
