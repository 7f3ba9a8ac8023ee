/*
 * Converts colours between floats, bytes and HTML-style text. Parsing builds bytes first and then
 * a Color, while formatting rounds through ToColor32 before printing hex. Text therefore carries 8
 * bits per channel, and finer float detail is lost on a round trip.
 */
#include "engine/render/Color.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

// Clamping first keeps the cast in range, so bright values saturate instead of wrapping. Halves
// round up: 0.5 gives 127.5, stored as 128.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// The value of one hex digit in either case, or -1, which the parser takes as failure.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct NamedColor {
    const char* name;
    Color32 value;
};
// Matched exactly, so "Red" is not found. Alpha is left at its default of 255.
constexpr std::array<NamedColor, 12> kNamed = {{
    {"red", {255, 0, 0}},
    {"cyan", {0, 255, 255}},
    {"blue", {0, 0, 255}},
    {"darkblue", {0, 0, 160}},
    {"lightblue", {173, 216, 230}},
    {"purple", {128, 0, 128}},
    {"yellow", {255, 255, 0}},
    {"lime", {0, 255, 0}},
    {"fuchsia", {255, 0, 255}},
    {"white", {255, 255, 255}},
    {"black", {0, 0, 0}},
    {"grey", {128, 128, 128}},
}};

}  // namespace

Color::Color(const Color32& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

Color32 Color::ToColor32() const {
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

Color Color::Lerp(const Color& a, const Color& b, float t) {
    // Clamped, t can't overshoot the end colours; LerpUnclamped extrapolates instead.
    return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Color Color::LerpUnclamped(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

bool Color::TryParseHtmlString(std::string_view text, Color& out) {
    if (text.empty()) return false;
    if (text[0] != '#') {
        for (const auto& n : kNamed) {
            if (text == n.name) {
                out = Color(n.value);
                return true;
            }
        }
        return false;
    }
    text.remove_prefix(1);
    const size_t n = text.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    // Alpha starts opaque and is overwritten only when the text has a fourth channel.
    std::array<int, 4> ch = {0, 0, 0, 255};
    const bool shortForm = n <= 4;
    const size_t count = shortForm ? n : n / 2;
    for (size_t i = 0; i < count; ++i) {
        int v;
        if (shortForm) {
            const int d = HexDigit(text[i]);
            if (d < 0) return false;
            // Times 17 repeats the digit, so F becomes 255 and 8 becomes 136 (hex 88). "#F80" thus
            // equals "#FF8800".
            v = d * 17;
        } else {
            const int hi = HexDigit(text[2 * i]), lo = HexDigit(text[2 * i + 1]);
            if (hi < 0 || lo < 0) return false;
            v = hi * 16 + lo;
        }
        ch[i] = v;
    }
    // Written only after every digit has parsed, which keeps `out` untouched on failure.
    out = Color(Color32(static_cast<uint8_t>(ch[0]), static_cast<uint8_t>(ch[1]), static_cast<uint8_t>(ch[2]),
                        static_cast<uint8_t>(ch[3])));
    return true;
}

std::string Color::ToHtmlStringRGB(const Color& c) {
    const Color32 v = c.ToColor32();
    // Six digits and the terminating zero fit; adding a channel needs the larger buffer used
    // below.
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", v.r, v.g, v.b);
    return buf;
}

std::string Color::ToHtmlStringRGBA(const Color& c) {
    const Color32 v = c.ToColor32();
    char buf[12];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", v.r, v.g, v.b, v.a);
    return buf;
}

}  // namespace engine
