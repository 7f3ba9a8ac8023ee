/*
 * Turns text into numbers through two templates, one for integers and one for floating types,
 * which the typed functions wrap. Both trim the text, remove what std::from_chars does not accept,
 * require it to consume everything left, and write the result only on success. The plain forms
 * turn a failure into 0, so "0" and "abc" look alike there; callers that must tell them apart need
 * the Try forms.
 */
#include "engine/core/Parse.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace engine {
namespace {

bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

template <typename T>
bool TryParseInteger(std::string_view text, T& out) {
    text = TrimSpaces(text);
    const bool plus = !text.empty() && text[0] == '+';
    if (plus) text.remove_prefix(1);
    // The '+' is already stripped here, so without this test "+-5" would read as -5.
    if (text.empty() || (text[0] == '-' && plus)) return false;
    T value{};
    auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first character it cannot use; the pointer check is what
    // rejects "12abc".
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return false;
    out = value;
    return true;
}

template <typename T>
bool TryParseFloating(std::string_view text, T& out) {
    text = TrimSpaces(text);
    // from_chars takes neither '+' nor group separators; both are fine before the point.
    std::string clean;
    clean.reserve(text.size());
    bool pastWhole = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+' && i == 0) continue;
        if (c == '.' || c == 'e' || c == 'E') pastWhole = true;
        if (c == ',') {
            // A comma needs a digit before it and no point or exponent: "1,234.5" becomes
            // "1234.5", while ",5" and "1.5,0" fail. Group sizes are not checked, so "1,2" reads
            // as 12.
            if (pastWhole || clean.empty() || clean == "-") return false;
            continue;
        }
        clean.push_back(c);
    }
    if (clean.empty() || (clean[0] == '-' && text[0] == '+')) return false;
    // Only digits, a point and an exponent: from_chars would also read "inf", "nan" and hex digits.
    for (char c : clean)
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-' || c == '+'))
            return false;
    T value{};
    const char* begin = clean.data();
    const char* end = begin + clean.size();
    auto r = std::from_chars(begin, end, value, std::chars_format::general);
    // The character filter lets "1.2.3" through; parsing stops at the second point, and this
    // rejects it.
    if (r.ptr != end) return false;
    if (r.ec == std::errc::result_out_of_range) {
        // Underflow reads as zero; overflow is not a number the game can use.
        double wide = 0;
        // The error code is the same for too large and too small, so a float is read again as a
        // double: "1e-50" is below 1 and becomes 0, "1e50" is not and fails.
        auto w = std::from_chars(begin, end, wide, std::chars_format::general);
        if (w.ec != std::errc() || std::fabs(wide) >= 1.0) return false;
        value = T(0);
    } else if (r.ec != std::errc() || !std::isfinite(value)) {
        return false;
    }
    out = value;
    return true;
}

}  // namespace

std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool TryParseInt(std::string_view text, int& out) {
    return TryParseInteger(text, out);
}
bool TryParseInt64(std::string_view text, std::int64_t& out) {
    return TryParseInteger(text, out);
}
bool TryParseFloat(std::string_view text, float& out) {
    return TryParseFloating(text, out);
}
bool TryParseDouble(std::string_view text, double& out) {
    return TryParseFloating(text, out);
}

int ParseInt(std::string_view text) {
    int v = 0;
    return TryParseInt(text, v) ? v : 0;
}

std::int64_t ParseInt64(std::string_view text) {
    std::int64_t v = 0;
    return TryParseInt64(text, v) ? v : 0;
}

float ParseFloat(std::string_view text) {
    float v = 0;
    return TryParseFloat(text, v) ? v : 0.0f;
}

double ParseDouble(std::string_view text) {
    double v = 0;
    return TryParseDouble(text, v) ? v : 0.0;
}

}  // namespace engine
