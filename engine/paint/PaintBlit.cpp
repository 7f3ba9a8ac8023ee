#include "engine/paint/PaintBlit.h"

namespace engine {

void PaintBlit::Resample(const Texture2D& src, const Color& tint, Texture2D& dst) {
    if (src.width() == 0 || src.height() == 0) return;
    const Color32 t = tint.ToColor32();
    const int dw = dst.width(), dh = dst.height(), n = dw * dh;
    auto& out = dst.raw();
    const bool one = dst.format() == TextureFormat::R8;
    for (int i = 0; i < n; ++i) {
        const Color32 c = Read(src, NearestIndex(i, dw, dh, src.width(), src.height()));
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

}  // namespace engine
