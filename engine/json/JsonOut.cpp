#include "engine/json/JsonOut.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace engine::json {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";
constexpr char32_t kReplacement = 0xFFFD;
constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighs = 0x8080808080808080ull;

constexpr std::uint64_t HasZeroByte(std::uint64_t v) {
    return (v - kOnes) & ~v & kHighs;
}

// True when any of the eight bytes is outside printable ASCII or is a quote or a backslash.
constexpr bool NeedsEscape(std::uint64_t v) {
    return ((v & kHighs) | ((v - kOnes * 0x20) & ~v & kHighs) | HasZeroByte(v ^ (kOnes * 0x7F)) |
            HasZeroByte(v ^ (kOnes * '"')) | HasZeroByte(v ^ (kOnes * '\\'))) != 0;
}

char* PutUnit(char* p, unsigned unit) {
    p[0] = '\\';
    p[1] = 'u';
    p[2] = kHex[(unit >> 12) & 0xF];
    p[3] = kHex[(unit >> 8) & 0xF];
    p[4] = kHex[(unit >> 4) & 0xF];
    p[5] = kHex[unit & 0xF];
    return p + 6;
}

char* PutCodePoint(char* p, char32_t cp) {
    if (cp < 0x10000) return PutUnit(p, cp);
    cp -= 0x10000;
    p = PutUnit(p, 0xD800 + (cp >> 10));
    return PutUnit(p, 0xDC00 + (cp & 0x3FF));
}

// Decodes one UTF-8 sequence starting at s[i] (a byte >= 0x80). Overlong forms, surrogates and
// values past U+10FFFF are invalid. Advances `i` past what was consumed.
char32_t DecodeUtf8(const unsigned char* s, size_t n, size_t& i, bool& valid) {
    const unsigned char lead = s[i];
    int extra = 0;
    char32_t cp = 0, min = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1, cp = lead & 0x1F, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2, cp = lead & 0x0F, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3, cp = lead & 0x07, min = 0x10000;
    } else {
        ++i;
        valid = false;
        return kReplacement;
    }
    for (int k = 1; k <= extra; ++k) {
        if (i + k >= n || (s[i + k] & 0xC0) != 0x80) {
            i += k;
            valid = false;
            return kReplacement;
        }
        cp = (cp << 6) | (s[i + k] & 0x3F);
    }
    i += extra + 1;
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        valid = false;
        return kReplacement;
    }
    return cp;
}

// "-0" and "5" must read back as floats too, or the sign and the kind would be lost.
char* KeepFloat(char* begin, char* end) {
    for (char* q = begin; q != end; ++q)
        if (*q == '.' || *q == 'e') return end;
    end[0] = '.';
    end[1] = '0';
    return end + 2;
}

}  // namespace

JsonOut::JsonOut(std::string& out, size_t expected) : out_(out), start_(out.size()) {
    out_.resize(start_ + std::max<size_t>(expected, 16));
    cur_ = out_.data() + start_;
    end_ = out_.data() + out_.size();
}

JsonOut::~JsonOut() {
    out_.resize(Size());
}

void JsonOut::Grow(size_t n) {
    const size_t used = Size();
    // Doubles what this buffer wrote, not the whole string: small appends to a long text stay cheap.
    out_.resize(used + std::max(n, used - start_ + 64));
    cur_ = out_.data() + used;
    end_ = out_.data() + out_.size();
}

char* JsonOut::PutString(char* p, std::string_view text, bool& valid) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    *p++ = '"';
    size_t i = 0;
    while (i < n) {
        if (n - i >= 8) {
            std::uint64_t v;
            std::memcpy(&v, s + i, 8);
            if (!NeedsEscape(v)) {
                std::memcpy(p, s + i, 8);
                p += 8, i += 8;
                continue;
            }
        }
        const unsigned char c = s[i];
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
            *p++ = static_cast<char>(c);
            ++i;
            continue;
        }
        char shortForm = 0;
        switch (c) {
            case '"':
                shortForm = '"';
                break;
            case '\\':
                shortForm = '\\';
                break;
            case '\b':
                shortForm = 'b';
                break;
            case '\f':
                shortForm = 'f';
                break;
            case '\n':
                shortForm = 'n';
                break;
            case '\r':
                shortForm = 'r';
                break;
            case '\t':
                shortForm = 't';
                break;
            default:
                break;
        }
        if (shortForm) {
            p[0] = '\\', p[1] = shortForm;
            p += 2, ++i;
        } else if (c < 0x80) {
            p = PutUnit(p, c);
            ++i;
        } else {
            p = PutCodePoint(p, DecodeUtf8(s, n, i, valid));
        }
    }
    *p++ = '"';
    return p;
}

bool JsonOut::String(std::string_view text) {
    bool valid = true;
    cur_ = PutString(Room(StringRoom(text.size())), text, valid);
    return valid;
}

char* JsonOut::PutDouble(char* p, double value) {
    if (!std::isfinite(value)) return std::copy_n("null", 4, p);
    return KeepFloat(p, std::to_chars(p, p + 38, value).ptr);
}

char* JsonOut::PutFloat(char* p, float value) {
    if (!std::isfinite(value)) return std::copy_n("null", 4, p);
    char* end = std::to_chars(p, p + 38, value).ptr;
    // The float's shortest text is also the shortest text of the double it reads as (checked over
    // every float), except where that double rounds to the neighbouring float (7.038531e-26f): then
    // the exact double, longer but exact.
    double d = 0;
    std::from_chars(p, end, d);
    if (std::bit_cast<std::uint32_t>(static_cast<float>(d)) != std::bit_cast<std::uint32_t>(value))
        end = std::to_chars(p, p + 38, static_cast<double>(value)).ptr;
    return KeepFloat(p, end);
}

}  // namespace engine::json
