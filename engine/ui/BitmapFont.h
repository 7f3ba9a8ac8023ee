#pragma once
// The UI's layout font: a small pixel font for printable ASCII, embedded in the code. Its metrics are
// the layout's fixed glyph-width table, so text widths are exact and the same everywhere; characters
// outside ASCII (Chinese texts) are one em wide. Pictures draw the glyphs with the font file (UiFont);
// this font's own glyphs, with boxes for characters outside ASCII, draw only when that file is missing.
//
// A glyph cell is 10 pixel rows per em: 1 blank row, 7 rows above the baseline, 2 below it.

#include <memory>

#include "engine/core/Device.h"

namespace engine {

class Texture2D;

class BitmapFont {
public:
    static constexpr int kCellRows = 10;
    static constexpr float kAscent = 0.8f;   // em above the baseline
    static constexpr float kDescent = 0.2f;  // em below it
    static constexpr float kLineHeight = 1.15f;

    // Advance in em: (glyph width + 1) / 10 for ASCII, 1 for anything else; 0 for line breaks.
    static float Advance(char32_t c);
    // Whether the character draws ink (spaces and control characters do not).
    static bool HasInk(char32_t c);
    // The glyph's cell in the atlas, in texture coordinates; other characters get the box.
    static Rect AtlasRect(char32_t c);
    // White ink on transparent, one row of cells.
    static std::shared_ptr<Texture2D> Atlas();
    // Number of glyphs in the table (95: space to tilde).
    static int GlyphCount();
};

}  // namespace engine
