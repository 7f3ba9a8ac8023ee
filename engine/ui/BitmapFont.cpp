/*
 * Turns glyphs drawn as text into a one-row texture strip and answers the questions text layout
 * asks about it: how far a character moves the pen, whether it shows, and where it lies in the
 * strip. Metrics, texture rectangles and painted pixels all come from the same Layout, which keeps
 * them in step when a glyph is edited. Characters from 128 up have no glyph and share a hollow box
 * at the end of the strip.
 */
#include "engine/ui/BitmapFont.h"

#include <array>
#include <mutex>
#include <string_view>

#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// Rows top to bottom, separated by spaces: 7 rows down to the baseline, then up to 2 descender rows.
// '#' is ink. All rows of a glyph have its width.
struct GlyphRows {
    // Also the index into the Layout arrays, so it must stay below 128.
    char c;
    const char* rows;
};

// The order here sets only the place in the strip. A glyph's first row fixes its width, so a
// longer row further down would paint into the next cell.
constexpr GlyphRows kGlyphs[] = {
    {' ', ".. .. .. .. .. .. .."},
    {'!', "# # # # # . #"},
    {'"', "#.# #.# ... ... ... ... ..."},
    {'#', ".#.#. .#.#. ##### .#.#. ##### .#.#. .#.#."},
    {'$', "..#.. .#### #.#.. .###. ..#.# ####. ..#.."},
    {'%', "##... ##..# ...#. ..#.. .#... #..## ...##"},
    {'&', ".##.. #..#. #.#.. .#... #.#.# #..#. .##.#"},
    {'\'', "# # . . . . ."},
    {'(', "..# .#. #.. #.. #.. .#. ..#"},
    {')', "#.. .#. ..# ..# ..# .#. #.."},
    {'*', "..... ..#.. #.#.# .###. #.#.# ..#.. ....."},
    {'+', "..... ..#.. ..#.. ##### ..#.. ..#.. ....."},
    {',', ".. .. .. .. .. .# .# #."},
    {'-', ".... .... .... #### .... .... ...."},
    {'.', ". . . . . . #"},
    {'/', "....# ...#. ...#. ..#.. .#... .#... #...."},
    {'0', ".###. #...# #..## #.#.# ##..# #...# .###."},
    {'1', "..#.. .##.. ..#.. ..#.. ..#.. ..#.. .###."},
    {'2', ".###. #...# ....# ...#. ..#.. .#... #####"},
    {'3', "##### ...#. ..#.. ...#. ....# #...# .###."},
    {'4', "...#. ..##. .#.#. #..#. ##### ...#. ...#."},
    {'5', "##### #.... ####. ....# ....# #...# .###."},
    {'6', "..##. .#... #.... ####. #...# #...# .###."},
    {'7', "##### ....# ...#. ..#.. .#... .#... .#..."},
    {'8', ".###. #...# #...# .###. #...# #...# .###."},
    {'9', ".###. #...# #...# .#### ....# ...#. .##.."},
    {':', ". . # . . # ."},
    {';', ".. .. .# .. .. .# .# #."},
    {'<', "...# ..#. .#.. #... .#.. ..#. ...#"},
    {'=', ".... .... #### .... #### .... ...."},
    {'>', "#... .#.. ..#. ...# ..#. .#.. #..."},
    {'?', ".###. #...# ....# ...#. ..#.. ..... ..#.."},
    {'@', ".###. #...# #.### #.#.# #.### #.... .####"},
    {'A', ".###. #...# #...# ##### #...# #...# #...#"},
    {'B', "####. #...# #...# ####. #...# #...# ####."},
    {'C', ".###. #...# #.... #.... #.... #...# .###."},
    {'D', "####. #...# #...# #...# #...# #...# ####."},
    {'E', "##### #.... #.... ####. #.... #.... #####"},
    {'F', "##### #.... #.... ####. #.... #.... #...."},
    {'G', ".###. #...# #.... #.### #...# #...# .####"},
    {'H', "#...# #...# #...# ##### #...# #...# #...#"},
    {'I', "### .#. .#. .#. .#. .#. ###"},
    {'J', "..### ...#. ...#. ...#. ...#. #..#. .##.."},
    {'K', "#...# #..#. #.#.. ##... #.#.. #..#. #...#"},
    {'L', "#.... #.... #.... #.... #.... #.... #####"},
    {'M', "#...# ##.## #.#.# #.#.# #...# #...# #...#"},
    {'N', "#...# #...# ##..# #.#.# #..## #...# #...#"},
    {'O', ".###. #...# #...# #...# #...# #...# .###."},
    {'P', "####. #...# #...# ####. #.... #.... #...."},
    {'Q', ".###. #...# #...# #...# #.#.# #..#. .##.#"},
    {'R', "####. #...# #...# ####. #.#.. #..#. #...#"},
    {'S', ".#### #.... #.... .###. ....# ....# ####."},
    {'T', "##### ..#.. ..#.. ..#.. ..#.. ..#.. ..#.."},
    {'U', "#...# #...# #...# #...# #...# #...# .###."},
    {'V', "#...# #...# #...# #...# #...# .#.#. ..#.."},
    {'W', "#...# #...# #...# #.#.# #.#.# #.#.# .#.#."},
    {'X', "#...# #...# .#.#. ..#.. .#.#. #...# #...#"},
    {'Y', "#...# #...# .#.#. ..#.. ..#.. ..#.. ..#.."},
    {'Z', "##### ....# ...#. ..#.. .#... #.... #####"},
    {'[', "### #.. #.. #.. #.. #.. ###"},
    {'\\', "#.... .#... .#... ..#.. ...#. ...#. ....#"},
    {']', "### ..# ..# ..# ..# ..# ###"},
    {'^', "..#.. .#.#. #...# ..... ..... ..... ....."},
    {'_', "..... ..... ..... ..... ..... ..... #####"},
    {'`', "#. .# .. .. .. .. .."},
    {'a', ".... .... .##. ...# .### #..# .###"},
    {'b', "#... #... ###. #..# #..# #..# ###."},
    {'c', ".... .... .### #... #... #... .###"},
    {'d', "...# ...# .### #..# #..# #..# .###"},
    {'e', ".... .... .##. #..# #### #... .###"},
    {'f', "..## .#.. #### .#.. .#.. .#.. .#.."},
    {'g', ".... .... .### #..# #..# #..# .### ...# .##."},
    {'h', "#... #... ###. #..# #..# #..# #..#"},
    {'i', "# . # # # # #"},
    {'j', "..# ... ..# ..# ..# ..# ..# #.# .#."},
    {'k', "#... #... #..# #.#. ##.. #.#. #..#"},
    {'l', "#. #. #. #. #. #. .#"},
    {'m', "..... ..... ##.#. #.#.# #.#.# #.#.# #.#.#"},
    {'n', ".... .... ###. #..# #..# #..# #..#"},
    {'o', ".... .... .##. #..# #..# #..# .##."},
    {'p', ".... .... ###. #..# #..# #..# ###. #... #..."},
    {'q', ".... .... .### #..# #..# #..# .### ...# ...#"},
    {'r', ".... .... #.## ##.. #... #... #..."},
    {'s', ".... .... .### #... .##. ...# ###."},
    {'t', ".#.. .#.. #### .#.. .#.. .#.. ..##"},
    {'u', ".... .... #..# #..# #..# #..# .###"},
    {'v', "..... ..... #...# #...# #...# .#.#. ..#.."},
    {'w', "..... ..... #...# #...# #.#.# #.#.# .#.#."},
    {'x', ".... .... #..# #..# .##. #..# #..#"},
    {'y', ".... .... #..# #..# #..# #..# .### ...# .##."},
    {'z', ".... .... #### ..#. .#.. #... ####"},
    {'{', "..# .#. .#. #.. .#. .#. ..#"},
    {'|', "# # # # # # # # ."},
    {'}', "#.. .#. .#. ..# .#. .#. #.."},
    {'~', "..... ..... .#... #.#.# ...#. ..... ....."},
};

constexpr int kGlyphTotal = static_cast<int>(sizeof(kGlyphs) / sizeof(kGlyphs[0]));
constexpr int kBoxWidth = 10;

// The first space ends the first row, so its position is the width: "#.# #.# ..." gives 3.
int Width(const GlyphRows& g) {
    return static_cast<int>(std::string_view(g.rows).find(' '));
}

// Horizontal places in the strip, in pixels, indexed by character code.
struct Layout {
    // Stays 0 for a character without a glyph, so width has to be tested first.
    std::array<int, 128> x{};      // cell start in the atlas
    std::array<int, 128> width{};  // glyph width in pixels (-1: none)
    int boxX = 0;
    int total = 0;
};

const Layout& GetLayout() {
    // A static local is built once, on first use, even when several threads arrive together.
    static const Layout layout = [] {
        Layout l;
        l.width.fill(-1);
        int x = 0;
        for (const auto& g : kGlyphs) {
            // Going through unsigned char avoids a negative index where plain char is signed.
            const auto i = static_cast<size_t>(static_cast<unsigned char>(g.c));
            l.x[i] = x;
            l.width[i] = Width(g);
            // The extra column stays blank and separates neighbours. The space (width 2) starts at
            // 0, '!' (width 1) at 0 + 2 + 1 = 3 and the double quote at 3 + 1 + 1 = 5.
            x += l.width[i] + 1;
        }
        l.boxX = x;
        l.total = x + kBoxWidth;
        return l;
    }();
    return layout;
}

}  // namespace

int BitmapFont::GlyphCount() {
    return kGlyphTotal;
}

// Measured in cell heights, so the caller scales it by the size of a cell. With 10 rows, 'A' is 5
// pixels wide plus the blank column and gives 6 / 10 = 0.6.
float BitmapFont::Advance(char32_t c) {
    if (c == '\n' || c == '\r') return 0.0f;
    // A tab moves the pen by one space; there are no tab stops.
    if (c == '\t') c = ' ';
    if (c < 128) {
        const int w = GetLayout().width[c];
        // Control characters without a glyph take no room.
        return w < 0 ? 0.0f : static_cast<float>(w + 1) / kCellRows;
    }
    // The box is as wide as the cell is high, 10 pixels by 10 rows.
    return 1.0f;
}

// Decided by code alone: everything from 128 up counts as ink, because it is drawn as the box.
bool BitmapFont::HasInk(char32_t c) {
    return c > ' ' && c != 127;
}

// Fractions of the strip, over its full height. The width includes the blank column, so a quad as
// wide as Advance shows the glyph undistorted.
Rect BitmapFont::AtlasRect(char32_t c) {
    const Layout& l = GetLayout();
    const float total = static_cast<float>(l.total);
    if (c < 128 && l.width[c] >= 0)
        return Rect{static_cast<float>(l.x[c]) / total, 0.0f, static_cast<float>(l.width[c] + 1) / total,
                    1.0f};
    // Control codes land here as well, although Advance gives them 0; HasInk tells them apart.
    return Rect{static_cast<float>(l.boxX) / total, 0.0f, static_cast<float>(kBoxWidth) / total, 1.0f};
}

// The cache is a weak pointer, so the texture lives only as long as some caller holds it, and a
// later call paints it anew. The lock keeps two threads from both building one.
std::shared_ptr<Texture2D> BitmapFont::Atlas() {
    static std::mutex m;
    static std::weak_ptr<Texture2D> cached;
    std::lock_guard<std::mutex> lock(m);
    if (auto t = cached.lock()) return t;
    const Layout& l = GetLayout();
    auto tex = std::make_shared<Texture2D>(l.total, kCellRows);
    tex->name = "BitmapFont";
    // Point filtering keeps pixel edges hard and avoids blending in ink from the neighbouring
    // glyph.
    tex->filterMode = FilterMode::Point;
    tex->wrapMode = TextureWrapMode::Clamp;
    const Color32 ink{255, 255, 255, 255};
    // Texture rows run bottom up: cell row r (from the top) is texel row 9 - r.
    for (const auto& g : kGlyphs) {
        const int x0 = l.x[static_cast<unsigned char>(g.c)];
        // Starts at 1 to leave the top cell row blank. The seven main rows fill cell rows 1 to 7
        // and descenders 8 and 9, so the last row of 'g' lands on texel row 0.
        int row = 1, col = 0;
        for (const char* p = g.rows; *p; ++p) {
            if (*p == ' ') {
                ++row;
                col = 0;
                continue;
            }
            // The row test drops ink below the cell, which would otherwise get a negative texel
            // row.
            if (*p == '#' && row < kCellRows) tex->SetPixel32(x0 + col, kCellRows - 1 - row, ink);
            ++col;
        }
    }
    // Top and bottom edges of the box, in cell rows 1 and 8 and columns 1 to 8; the outer columns
    // 0 and 9 stay blank.
    for (int i = 1; i < kBoxWidth - 1; ++i) {
        tex->SetPixel32(l.boxX + i, kCellRows - 1 - 1, ink);
        tex->SetPixel32(l.boxX + i, kCellRows - 1 - 8, ink);
    }
    // Left and right edges, in columns 1 and 8, meeting the other two at the corners.
    for (int r = 1; r <= 8; ++r) {
        tex->SetPixel32(l.boxX + 1, kCellRows - 1 - r, ink);
        tex->SetPixel32(l.boxX + kBoxWidth - 2, kCellRows - 1 - r, ink);
    }
    cached = tex;
    return tex;
}

}  // namespace engine
