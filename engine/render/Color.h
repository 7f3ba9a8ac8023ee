#pragma once
// Colours: float RGBA for maths and materials, 8-bit RGBA for pixels.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color32&) const = default;
};

struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    // Each channel v / 255, so a Color32 converts back to itself exactly.
    Color(const Color32& c);

    // Each channel clamped to 0..1 and rounded to the nearest of 0..255.
    Color32 ToColor32() const;
    operator Color32() const { return ToColor32(); }

    bool operator==(const Color&) const = default;
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    float operator[](int i) const { return i == 0 ? r : i == 1 ? g : i == 2 ? b : a; }

    static Color Lerp(const Color& a, const Color& b, float t);  // t clamped to 0..1
    static Color LerpUnclamped(const Color& a, const Color& b, float t);
    // "#RGB", "#RRGGBB", "#RGBA", "#RRGGBBAA" or a few plain names ("red", "white", ...); false leaves `out`
    // alone.
    static bool TryParseHtmlString(std::string_view text, Color& out);
    // "RRGGBB" upper-case hex of the rounded channels (and "RRGGBBAA" with alpha).
    static std::string ToHtmlStringRGB(const Color& c);
    static std::string ToHtmlStringRGBA(const Color& c);

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
};

}  // namespace engine
