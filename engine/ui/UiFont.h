#pragma once
// The font pictures of the screen are drawn with: a font file read through FreeType (Latin and CJK). Layout
// never asks it: widths and line heights come from the bitmap font's table, so they are exact and the same
// on every machine. The painter draws each character into the quad the layout gave it. Without the font
// file (logged once) the painter draws the bitmap font instead.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A character's coverage filling a box of `width` x `height` pixels, rows from the top.
struct GlyphCoverage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> alpha;
    uint8_t At(int x, int y) const { return alpha[static_cast<size_t>(y) * static_cast<size_t>(width) + x]; }
};

struct UiFont {
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    // The font file (a setting of the engine; the Debian path by default). Changing it reloads on next use.
    static void SetPath(const std::string& path);
    static const std::string& Path();
    // Whether the font file loaded; tried once per path.
    static bool Available();
    // The character centred in the box (one em tall, baseline at a fifth of it) and squeezed sideways when
    // wider than the box. Null when the font is unavailable or the box is empty.
    // Safe from several threads at once; a glyph stays valid until the next TrimCache.
    static const GlyphCoverage* Render(char32_t c, int width, int height);
    // Forgets the cached glyphs once there are too many; call it where no thread holds a glyph.
    static void TrimCache();
};

}  // namespace engine
