#include "engine/paint/PaintBlit.h"

#include <algorithm>
#include <vector>

namespace engine {

void PaintBlit::Resample(const Texture2D& src, const Color& tint, Texture2D& dst) {
    if (src.width() == 0 || src.height() == 0) return;
    const Color32 t = tint.ToColor32();
    const int dw = dst.width(), dh = dst.height(), sw = src.width(), sh = src.height();
    auto& out = dst.raw();
    const auto& in = src.raw();
    // A paintable buffer filled from a source of its own size and format, untinted, is a plain copy:
    // a white tint multiplies every byte back to itself.
    const bool white = t.r == 255 && t.g == 255 && t.b == 255 && t.a == 255;
    if (white && sw == dw && sh == dh && src.format() == dst.format() && in.size() == out.size()) {
        std::copy(in.begin(), in.end(), out.begin());
        return;
    }
    // Nearest columns looked up once, not per texel.
    std::vector<int> columns(static_cast<size_t>(dw));
    for (int x = 0; x < dw; ++x) columns[static_cast<size_t>(x)] = NearestIndex(x, dw, dh, sw, sh) % sw;
    const bool one = dst.format() == TextureFormat::R8;
    for (int y = 0; y < dh; ++y) {
        const int row = NearestIndex(y * dw, dw, dh, sw, sh) / sw * sw;
        for (int x = 0; x < dw; ++x) {
            const int i = y * dw + x;
            const Color32 c = Read(src, row + columns[static_cast<size_t>(x)]);
            if (one) {
                out[static_cast<size_t>(i)] = Mul(c.r, t.r);
            } else {
                uint8_t* p = &out[static_cast<size_t>(i) * 4];
                p[0] = Mul(c.r, t.r);
                p[1] = Mul(c.g, t.g);
                p[2] = Mul(c.b, t.b);
                p[3] = Mul(c.a, t.a);
            }
        }
    }
}

}  // namespace engine
