/*
 * Renders single characters with FreeType into coverage boxes of a requested size and caches them.
 * One FontState, created on first use, holds the library, the face and the cache; Render opens the
 * font when first needed and draws on a cache miss. Its mutex is held while drawing because a
 * FreeType face carries its current size and glyph slot as shared state. Pointers from Render stay
 * valid until TrimCache empties the cache or SetPath changes the font.
 */
#include "engine/ui/UiFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Glyphs kept between pictures; the cache starts over past this many.
constexpr size_t kMaxCachedGlyphs = 4096;
constexpr int kMaxBoxSide = 2048;
// Of the em above the baseline (the layout's ascent).
constexpr float kAscent = 0.8f;

struct FontState {
    std::mutex mutex;
    std::string path = UiFont::kDefaultPath;
    bool tried = false;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::map<std::tuple<char32_t, int, int>, std::unique_ptr<GlyphCoverage>> glyphs;

    ~FontState() { Close(); }
    void Close() {
        glyphs.clear();
        // The face goes first, since FT_Done_FreeType also destroys the faces that belong to the
        // library.
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
        face = nullptr;
        library = nullptr;
    }
    bool Open() {
        // The first result stands, failure included, so a missing font is logged once and not
        // retried until SetPath gets a different path.
        if (tried) return face != nullptr;
        tried = true;
        if (FT_Init_FreeType(&library) != 0) {
            LogWarning("UiFont: FreeType did not start; pictures use the built-in bitmap font");
            library = nullptr;
            return false;
        }
        if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
            LogWarning("UiFont: no font at " + path + "; pictures use the built-in bitmap font");
            face = nullptr;
            return false;
        }
        return true;
    }
};

FontState& State() {
    static FontState s;
    return s;
}

// The pen advance in pixels at a pixel size, 0 when the font lacks the character.
float AdvanceAt(FT_Face face, FT_UInt index, int xSize, int ySize) {
    if (FT_Set_Pixel_Sizes(face, static_cast<FT_UInt>(xSize), static_cast<FT_UInt>(ySize)) != 0) return 0.0f;
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0) return 0.0f;
    // FreeType gives the advance in 64ths of a pixel: 1600 is 25 pixels.
    return static_cast<float>(face->glyph->advance.x) / 64.0f;
}

std::unique_ptr<GlyphCoverage> Draw(FT_Face face, char32_t c, int width, int height) {
    auto out = std::make_unique<GlyphCoverage>();
    out->width = width;
    out->height = height;
    out->alpha.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    const FT_UInt index = FT_Get_Char_Index(face, c);
    // A character the font lacks, a space or a control character gives an all-zero box, which
    // Render caches like any other.
    if (index == 0 || c <= ' ') return out;
    // The box is one em tall with the baseline a fifth of it up, as the layout's metrics have it.
    const int ySize = height;
    const float advance = AdvanceAt(face, index, ySize, ySize);
    // A glyph too wide for the box is narrowed while its height stays. In a 20 by 40 box an
    // advance of 25 gives 40 * 20 / 25 = 32. The minimum of 1 matters because FreeType reads a
    // width of 0 as equal to the height.
    int xSize = ySize;
    if (advance > static_cast<float>(width))
        xSize = std::max(1, static_cast<int>(static_cast<float>(ySize) * static_cast<float>(width) / advance));
    if (FT_Set_Pixel_Sizes(face, static_cast<FT_UInt>(xSize), static_cast<FT_UInt>(ySize)) != 0) return out;
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) return out;
    const FT_GlyphSlot g = face->glyph;
    const FT_Bitmap& bm = g->bitmap;
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY) return out;
    const float penAdvance = static_cast<float>(g->advance.x) / 64.0f;
    // Centres the advance, not the ink. Vertically, a height of 40 puts the baseline at row 32,
    // and a bitmap_top of 28 starts the bitmap at row 4.
    const int left = static_cast<int>(std::lround((static_cast<float>(width) - penAdvance) * 0.5f)) + g->bitmap_left;
    const int top = static_cast<int>(std::lround(kAscent * static_cast<float>(height))) - g->bitmap_top;
    for (unsigned row = 0; row < bm.rows; ++row) {
        const int y = top + static_cast<int>(row);
        // Ink outside the box is cut off, as accents or slanted strokes may reach past it.
        if (y < 0 || y >= height) continue;
        const unsigned char* src = bm.buffer + static_cast<long>(row) * bm.pitch;
        for (unsigned col = 0; col < bm.width; ++col) {
            const int x = left + static_cast<int>(col);
            if (x < 0 || x >= width) continue;
            out->alpha[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = src[col];
        }
    }
    return out;
}

}  // namespace

void UiFont::SetPath(const std::string& path) {
    auto& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (path == s.path) return;
    s.Close();
    s.path = path;
    s.tried = false;
}

const std::string& UiFont::Path() {
    return State().path;
}

bool UiFont::Available() {
    auto& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.Open();
}

const GlyphCoverage* UiFont::Render(char32_t c, int width, int height) {
    // Null means a bad size or no usable font; a missing character gives a blank box instead.
    if (width <= 0 || height <= 0 || width > kMaxBoxSide || height > kMaxBoxSide) return nullptr;
    auto& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.Open()) return nullptr;
    const auto key = std::make_tuple(c, width, height);
    if (auto it = s.glyphs.find(key); it != s.glyphs.end()) return it->second.get();
    auto& slot = s.glyphs[key];
    slot = Draw(s.face, c, width, height);
    return slot.get();
}

void UiFont::TrimCache() {
    auto& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Render itself does not trim, so the cache can grow past the limit between calls. Call this
    // when no pointer from Render is still in use.
    if (s.glyphs.size() >= kMaxCachedGlyphs) s.glyphs.clear();
}

}  // namespace engine
