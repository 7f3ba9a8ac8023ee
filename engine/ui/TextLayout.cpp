/*
 * Decodes UTF-8, strips and applies rich-text tags, and arranges the remaining characters in
 * lines. Parse gives each character its style; Layout measures them, splits them into spans and
 * then assigns positions, with y growing downwards from the top of the first line. The result
 * keeps one entry per parsed character, line breaks included, so indices match between the two
 * steps. Nothing is stored between calls.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "engine/ui/BitmapFont.h"

namespace engine {
namespace {

// Covers everything from the CJK radicals upwards, so kana, Hangul and emoji also allow a line
// break on either side.
bool IsCjk(char32_t c) {
    return c >= 0x2E80;
}

// Open tags at the current character. The first size is the base size and is never popped; an
// empty colour stack means no tag colour. Bold and italic are depths, so nested tags close
// correctly.
struct Style {
    std::vector<float> sizes;
    std::vector<Color32> colors;
    int bold = 0, italic = 0;
};

// Recognises a tag at `i` (text[i] == '<'); returns its length or 0 when it is not one we know.
size_t ApplyTag(std::u32string_view text, size_t i, Style& st) {
    const size_t close = text.find(U'>', i);
    if (close == std::u32string_view::npos) return 0;
    std::string tag;
    for (size_t k = i + 1; k < close; ++k) {
        // Tag names are plain ASCII; anything else between the brackets makes this ordinary text.
        if (text[k] > 127) return 0;
        tag += static_cast<char>(text[k]);
    }
    const size_t len = close - i + 1;
    auto value = [&](std::string_view name) -> std::optional<std::string> {
        // Needs at least one character after the equals sign: "size=2" passes, "size=" doesn't.
        if (tag.size() > name.size() + 1 && tag.compare(0, name.size(), name) == 0 &&
            tag[name.size()] == '=') {
            std::string v = tag.substr(name.size() + 1);
            if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
                v = v.substr(1, v.size() - 2);
            return v;
        }
        return std::nullopt;
    };
    if (tag == "b") return ++st.bold, len;
    // A stray closing tag is still removed from the text, and the depth stays at 0.
    if (tag == "/b") return st.bold = std::max(0, st.bold - 1), len;
    if (tag == "i") return ++st.italic, len;
    if (tag == "/i") return st.italic = std::max(0, st.italic - 1), len;
    if (auto v = value("size")) {
        char* end = nullptr;
        const float s = std::strtof(v->c_str(), &end);
        // Without a positive number the tag is refused and shows up as typed.
        if (end == v->c_str() || s <= 0) return 0;
        st.sizes.push_back(s);
        return len;
    }
    if (tag == "/size") {
        if (st.sizes.size() > 1) st.sizes.pop_back();
        return len;
    }
    if (auto v = value("color")) {
        Color c;
        if (!Color::TryParseHtmlString(*v, c)) return 0;
        st.colors.push_back(c.ToColor32());
        return len;
    }
    if (tag == "/color") {
        if (!st.colors.empty()) st.colors.pop_back();
        return len;
    }
    // Material tags are swallowed without effect.
    if (value("material") || tag == "/material") return len;
    return 0;
}

}  // namespace

std::u32string TextLayout::DecodeUtf8(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the length: 0xE4 >> 4 is 14, so three bytes. A
        // continuation byte in this place gives 0.
        int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + static_cast<size_t>(n) > s.size()) {
            out.push_back(0xFFFD);  // a broken byte shows as a box, never stops the text
            ++i;
            continue;
        }
        // The shift leaves the payload bits of the lead byte: 0x0F for three bytes. E4 BD A0 thus
        // decodes to 0x4F60.
        char32_t c = n == 1 ? b : (b & (0x7F >> n));
        bool ok = true;
        for (int k = 1; k < n; ++k) {
            const auto cb = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((cb >> 6) != 2) ok = false;
            c = (c << 6) | (cb & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Skips only the lead byte, so a valid character right after a broken sequence is
            // still read.
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<size_t>(n);
    }
    return out;
}

// Picks the shortest form by value and puts six bits in each continuation byte: 0xE9 becomes C3
// A9.
std::string TextLayout::EncodeUtf8(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::vector<StyledChar> TextLayout::Parse(std::string_view text, float fontSize, bool richText) {
    const std::u32string u = DecodeUtf8(text);
    std::vector<StyledChar> out;
    out.reserve(u.size());
    Style st;
    st.sizes.push_back(fontSize);
    for (size_t i = 0; i < u.size(); ++i) {
        if (richText && u[i] == U'<') {
            if (size_t len = ApplyTag(u, i, st)) {
                // One less than the tag's length, because the loop adds the last step. A length of
                // 0 falls through and keeps the '<' as a character.
                i += len - 1;
                continue;
            }
        }
        StyledChar sc;
        sc.ch = u[i];
        sc.size = st.sizes.back();
        sc.hasColor = !st.colors.empty();
        if (sc.hasColor) sc.color = st.colors.back();
        sc.bold = st.bold > 0;
        sc.italic = st.italic > 0;
        out.push_back(sc);
    }
    return out;
}

std::string TextLayout::StripTags(std::string_view text, bool richText) {
    std::u32string plain;
    // The size passed here has no influence, as only the characters are used.
    for (const auto& c : Parse(text, 14.0f, richText)) plain.push_back(c.ch);
    return EncodeUtf8(plain);
}

TextLayoutResult TextLayout::Layout(const std::vector<StyledChar>& chars, float wrapWidth, float lineSpacing,
                                    float fontSize) {
    TextLayoutResult r;
    r.chars.resize(chars.size());
    for (size_t i = 0; i < chars.size(); ++i) {
        LaidChar& lc = r.chars[i];
        lc.ch = chars[i].ch;
        lc.size = chars[i].size;
        lc.advance = BitmapFont::Advance(lc.ch) * lc.size;
        lc.hasColor = chars[i].hasColor;
        lc.color = chars[i].color;
        lc.visible = BitmapFont::HasInk(lc.ch);
    }
    // Break into lines: hard breaks, then greedy wrapping at the last space or CJK boundary.
    std::vector<std::pair<size_t, size_t>> spans;  // [begin, end) of each line
    size_t begin = 0;
    const bool wrap = wrapWidth > 0;
    // The <= lets empty text through once, so it still yields one line.
    while (begin <= chars.size()) {
        size_t end = begin;
        float w = 0.0f;
        size_t lastBreak = std::u32string::npos;
        while (end < chars.size() && r.chars[end].ch != U'\n') {
            const LaidChar& c = r.chars[end];
            // Spaces never force a break and may hang past the edge. Requiring end > begin puts at
            // least one character on each line, without which a too narrow width would loop
            // forever.
            if (wrap && c.ch != U' ' && w + c.advance > wrapWidth + 0.001f && end > begin) {
                // With advances of 1 and a width of 4, "ab cd" overflows at 'd' and goes back to
                // 3, giving "ab " and "cd". With no break point the word is split where it
                // overflows.
                if (lastBreak != std::u32string::npos && lastBreak > begin) end = lastBreak;
                break;
            }
            w += c.advance;
            if (c.ch == U' ') lastBreak = end + 1;
            if (IsCjk(c.ch)) lastBreak = end + 1;
            // Also allows a break before a CJK character, even directly after a Latin letter.
            if (end + 1 < chars.size() && IsCjk(r.chars[end + 1].ch)) lastBreak = end + 1;
            ++end;
        }
        spans.emplace_back(begin, end);
        if (end >= chars.size()) break;
        // A newline is stepped over and lies in no span; a wrapped line continues at the character
        // that didn't fit.
        begin = r.chars[end].ch == U'\n' ? end + 1 : end;
        // A final newline opens an empty last line: "a" plus a newline gives the spans [0, 1) and
        // [1, 1).
        if (r.chars[end].ch == U'\n' && begin == chars.size()) {
            spans.emplace_back(begin, begin);
            break;
        }
    }
    float top = 0.0f;
    for (size_t li = 0; li < spans.size(); ++li) {
        const auto [b, e] = spans[li];
        float maxSize = 0.0f;
        for (size_t i = b; i < e; ++i) maxSize = std::max(maxSize, r.chars[i].size);
        // An empty line takes its height from the newline that ends it, or from the base size at
        // the end of the text.
        if (maxSize == 0.0f) maxSize = b < chars.size() ? r.chars[b].size : fontSize;
        LaidLine line;
        line.top = top;
        line.height = maxSize * BitmapFont::kLineHeight * lineSpacing;
        // Line spacing is left out, so it changes the distance to the next line but not where text
        // sits in its own.
        const float baseline =
            top + maxSize * ((BitmapFont::kLineHeight - 1.0f) * 0.5f + BitmapFont::kAscent);
        float x = 0.0f, inked = 0.0f;
        for (size_t i = b; i < e; ++i) {
            LaidChar& c = r.chars[i];
            c.x = x;
            c.baseline = baseline;
            c.line = static_cast<int>(li);
            x += c.advance;
            // Trailing spaces don't count towards the width, so centred and right-aligned lines
            // follow their visible text.
            if (c.ch != U' ') inked = x;
        }
        // The line break itself sits at the end of its line.
        if (e < chars.size() && r.chars[e].ch == U'\n') {
            r.chars[e].x = x;
            r.chars[e].baseline = baseline;
            // Callers look up the line of every character, newlines included, so this index must
            // be set too.
            r.chars[e].line = static_cast<int>(li);
        }
        line.width = inked;
        r.width = std::max(r.width, inked);
        top += line.height;
        r.lines.push_back(line);
    }
    r.height = top;
    return r;
}

}  // namespace engine
