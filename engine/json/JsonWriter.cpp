#include "engine/json/JsonWriter.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"

namespace engine::json {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";
constexpr char32_t kReplacement = 0xFFFD;

void AppendUnit(std::string& out, unsigned unit) {
    const char esc[6] = {'\\',
                         'u',
                         kHex[(unit >> 12) & 0xF],
                         kHex[(unit >> 8) & 0xF],
                         kHex[(unit >> 4) & 0xF],
                         kHex[unit & 0xF]};
    out.append(esc, sizeof esc);
}

void AppendCodePoint(std::string& out, char32_t cp) {
    if (cp >= 0x10000) {
        cp -= 0x10000;
        AppendUnit(out, 0xD800 + (cp >> 10));
        AppendUnit(out, 0xDC00 + (cp & 0x3FF));
    } else {
        AppendUnit(out, cp);
    }
}

// Decodes one UTF-8 sequence starting at text[i] (a byte >= 0x80). Overlong forms, surrogates and
// values past U+10FFFF are invalid. Advances `i` past what was consumed.
char32_t DecodeUtf8(std::string_view text, size_t& i, bool& valid) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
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
        if (i + k >= text.size() || (byte(i + k) & 0xC0) != 0x80) {
            i += k;
            valid = false;
            return kReplacement;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    i += extra + 1;
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        valid = false;
        return kReplacement;
    }
    return cp;
}

struct Writer {
    std::string& out;
    bool badUtf8 = false;

    void String(std::string_view s) {
        if (!AppendJsonString(out, s)) badUtf8 = true;
    }

    void Value(const Json& v) {
        switch (v.type()) {
            case Json::value_t::null:
            case Json::value_t::discarded:
                out += "null";
                break;
            case Json::value_t::boolean:
                out += v.get_ref<const Json::boolean_t&>() ? "true" : "false";
                break;
            case Json::value_t::number_integer:
                Integer(v.get_ref<const Json::number_integer_t&>());
                break;
            case Json::value_t::number_unsigned:
                Integer(v.get_ref<const Json::number_unsigned_t&>());
                break;
            case Json::value_t::number_float:
                AppendJsonDouble(out, v.get_ref<const Json::number_float_t&>());
                break;
            case Json::value_t::string:
                String(v.get_ref<const Json::string_t&>());
                break;
            case Json::value_t::array: {
                out += '[';
                bool first = true;
                for (const auto& e : v.get_ref<const Json::array_t&>()) {
                    if (!first) out += ',';
                    first = false;
                    Value(e);
                }
                out += ']';
                break;
            }
            case Json::value_t::object: {
                out += '{';
                bool first = true;
                for (const auto& [key, e] : v.get_ref<const Json::object_t&>()) {
                    if (!first) out += ',';
                    first = false;
                    String(key);
                    out += ':';
                    Value(e);
                }
                out += '}';
                break;
            }
            case Json::value_t::binary: {
                out += '[';
                bool first = true;
                for (auto b : v.get_ref<const Json::binary_t&>()) {
                    if (!first) out += ',';
                    first = false;
                    Integer(b);
                }
                out += ']';
                break;
            }
        }
    }

    template <class I>
    void Integer(I value) {
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, value);
        out.append(buf, r.ptr);
    }
};

}  // namespace

bool AppendJsonString(std::string& out, std::string_view text) {
    bool valid = true;
    out += '"';
    size_t i = 0;
    while (i < text.size()) {
        // Copy the longest run that needs no escape in one go.
        size_t run = i;
        while (run < text.size()) {
            const unsigned char c = static_cast<unsigned char>(text[run]);
            if (c < 32 || c > 126 || c == '"' || c == '\\') break;
            ++run;
        }
        out.append(text.data() + i, run - i);
        i = run;
        if (i >= text.size()) break;
        const unsigned char c = static_cast<unsigned char>(text[i]);
        switch (c) {
            case '"':
                out += "\\\"";
                ++i;
                continue;
            case '\\':
                out += "\\\\";
                ++i;
                continue;
            case '\b':
                out += "\\b";
                ++i;
                continue;
            case '\f':
                out += "\\f";
                ++i;
                continue;
            case '\n':
                out += "\\n";
                ++i;
                continue;
            case '\r':
                out += "\\r";
                ++i;
                continue;
            case '\t':
                out += "\\t";
                ++i;
                continue;
            default:
                break;
        }
        if (c < 0x80) {
            AppendUnit(out, c);
            ++i;
        } else {
            AppendCodePoint(out, DecodeUtf8(text, i, valid));
        }
    }
    out += '"';
    return valid;
}

void AppendJsonDouble(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buf[40];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    const std::string_view text(buf, static_cast<size_t>(r.ptr - buf));
    out += text;
    // "-0" must stay a float too, or the sign would be lost as integer 0.
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

double FloatAsJsonNumber(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    double d = 0;
    std::from_chars(buf, r.ptr, d);
    // Rarely (7.038531e-26f) the short text lands on a double that rounds to the neighbouring
    // float; the exact double then prints longer but stays exact.
    if (std::bit_cast<std::uint32_t>(static_cast<float>(d)) != std::bit_cast<std::uint32_t>(value))
        return static_cast<double>(value);
    return d;
}

std::optional<float> JsonNumberAsFloat(double value) {
    // Text such as "3.4028235e+38" is a hair above FLT_MAX as a double yet names FLT_MAX; only
    // from the midpoint towards 2^128 on would a float round to infinity.
    constexpr double kOverflow = 0x1.ffffffp127;
    constexpr double kMax = std::numeric_limits<float>::max();
    if (!(std::fabs(value) < kOverflow)) return std::nullopt;
    if (std::fabs(value) > kMax) return static_cast<float>(std::copysign(kMax, value));
    return static_cast<float>(value);
}

void AppendJson(std::string& out, const Json& value) {
    Writer w{out};
    w.Value(value);
    if (w.badUtf8) detail::ReportBadUtf8();
}

std::string WriteJson(const Json& value) {
    std::string out;
    AppendJson(out, value);
    return out;
}

namespace detail {
void ReportBadUtf8() {
    LogWarning("WriteJson: a string held invalid UTF-8; written as U+FFFD");
}
}  // namespace detail

std::optional<Json> ParseJson(std::string_view text) {
    try {
        Json j = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
        if (j.is_discarded()) return std::nullopt;
        return j;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace engine::json
