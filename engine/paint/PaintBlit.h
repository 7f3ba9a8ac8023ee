#pragma once
// Texel arithmetic shared by the painters: 8-bit multiplies that keep white tints exact, and nearest
// texel lookups between textures of different sizes.

#include <cstdint>

#include "engine/render/Color.h"
#include "engine/render/Texture2D.h"

namespace engine {

class PaintBlit {
public:
    // a * b / 255 rounded; b = 255 gives a back exactly.
    static uint8_t Mul(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }
    static uint8_t Lerp(uint8_t a, uint8_t b, float t) {
        return static_cast<uint8_t>(static_cast<float>(a) +
                                    (static_cast<float>(b) - static_cast<float>(a)) * t + 0.5f);
    }
    // The texel of a sw x sh texture nearest to the centre of texel `index` of a dw x dh texture.
    static int NearestIndex(int index, int dw, int dh, int sw, int sh) {
        if (sw == dw && sh == dh) return index;
        const int x = index % dw, y = index / dw;
        const int sx = static_cast<int>((static_cast<int64_t>(2 * x + 1) * sw) / (2 * dw));
        const int sy = static_cast<int>((static_cast<int64_t>(2 * y + 1) * sh) / (2 * dh));
        return sy * sw + sx;
    }
    static Color32 Read(const Texture2D& t, int index) {
        const auto& d = t.raw();
        if (t.format() == TextureFormat::R8) {
            const uint8_t v = d[static_cast<size_t>(index)];
            return {v, v, v, 255};
        }
        const uint8_t* p = &d[static_cast<size_t>(index) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    // The whole of `dst` from `src` by nearest texel, times `tint`.
    static void Resample(const Texture2D& src, const Color& tint, Texture2D& dst);
};

}  // namespace engine
