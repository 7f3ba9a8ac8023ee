#include "engine/json/JsonWriter.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "engine/json/JsonOut.h"

namespace engine::json {
namespace {

struct Writer {
    JsonOut& out;
    bool badUtf8 = false;

    void String(std::string_view s) {
        if (!out.String(s)) badUtf8 = true;
    }

    void Value(const Json& v) {
        switch (v.type()) {
            case Json::value_t::null:
            case Json::value_t::discarded:
                out.Null();
                break;
            case Json::value_t::boolean:
                out.Bool(v.get_ref<const Json::boolean_t&>());
                break;
            case Json::value_t::number_integer:
                out.Integer(v.get_ref<const Json::number_integer_t&>());
                break;
            case Json::value_t::number_unsigned:
                out.Integer(v.get_ref<const Json::number_unsigned_t&>());
                break;
            case Json::value_t::number_float:
                out.Double(v.get_ref<const Json::number_float_t&>());
                break;
            case Json::value_t::string:
                String(v.get_ref<const Json::string_t&>());
                break;
            case Json::value_t::array: {
                out.Put('[');
                bool first = true;
                for (const auto& e : v.get_ref<const Json::array_t&>()) {
                    if (!first) out.Put(',');
                    first = false;
                    Value(e);
                }
                out.Put(']');
                break;
            }
            case Json::value_t::object: {
                out.Put('{');
                bool first = true;
                for (const auto& [key, e] : v.get_ref<const Json::object_t&>()) {
                    if (!first) out.Put(',');
                    first = false;
                    String(key);
                    out.Put(':');
                    Value(e);
                }
                out.Put('}');
                break;
            }
            case Json::value_t::binary: {
                out.Put('[');
                bool first = true;
                for (auto b : v.get_ref<const Json::binary_t&>()) {
                    if (!first) out.Put(',');
                    first = false;
                    out.Integer(b);
                }
                out.Put(']');
                break;
            }
        }
    }
};

}  // namespace

// Short pieces go through the stack: one plain append, no spare room to fill and cut.
bool AppendJsonString(std::string& out, std::string_view text) {
    bool valid = true;
    constexpr size_t kShort = 64;
    if (text.size() <= kShort) {
        char buf[JsonOut::StringRoom(kShort)];
        out.append(buf, JsonOut::PutString(buf, text, valid));
    } else {
        JsonOut o(out, JsonOut::StringRoom(text.size()));
        valid = o.String(text);
    }
    return valid;
}

void AppendJsonDouble(std::string& out, double value) {
    char buf[JsonOut::kNumberRoom];
    out.append(buf, JsonOut::PutDouble(buf, value));
}

void AppendJsonFloat(std::string& out, float value) {
    char buf[JsonOut::kNumberRoom];
    out.append(buf, JsonOut::PutFloat(buf, value));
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
    bool badUtf8;
    {
        JsonOut o(out);
        Writer w{o};
        w.Value(value);
        badUtf8 = w.badUtf8;
    }
    if (badUtf8) detail::ReportBadUtf8();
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
    // The tree parser stops at a NUL byte as at the end; no JSON text holds one (a string escapes it).
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    try {
        Json j = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
        if (j.is_discarded()) return std::nullopt;
        return j;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace engine::json
