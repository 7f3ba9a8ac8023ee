#pragma once
// Rich text and line layout on the bitmap font's metrics. Recognised tags: <b>, <i>, <size=N>,
// <color=#RRGGBB[AA]|name>, <material=N> (ignored) and their closing forms; anything else that looks
// like a tag is shown as written. Every character of the shown text gets one quad, spaces included.

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"

namespace engine {

struct StyledChar {
    char32_t ch = 0;
    float size = 14.0f;
    bool hasColor = false;
    Color32 color{};
    bool bold = false;
    bool italic = false;
};

struct LaidChar {
    char32_t ch = 0;
    float x = 0.0f;         // pen position, relative to the line start
    float baseline = 0.0f;  // below the top of the text block (positive downwards)
    float advance = 0.0f;
    float size = 0.0f;
    int line = 0;
    bool visible = true;  // draws ink and was not cut off
    bool hasColor = false;
    Color32 color{};
};

struct LaidLine {
    float width = 0.0f;  // without trailing spaces
    float height = 0.0f;
    float top = 0.0f;  // below the top of the block
};

struct TextLayoutResult {
    std::vector<LaidChar> chars;
    std::vector<LaidLine> lines;
    float width = 0.0f;
    float height = 0.0f;
};

struct TextLayout {
    static std::u32string DecodeUtf8(std::string_view s);
    static std::string EncodeUtf8(std::u32string_view s);
    static std::vector<StyledChar> Parse(std::string_view text, float fontSize, bool richText);
    // The text without its tags.
    static std::string StripTags(std::string_view text, bool richText = true);
    // Lines broken at spaces (and between CJK characters) when wrapWidth > 0. An empty line is as tall as
    // a line of `fontSize`.
    static TextLayoutResult Layout(const std::vector<StyledChar>& chars, float wrapWidth, float lineSpacing,
                                   float fontSize);
};

}  // namespace engine
