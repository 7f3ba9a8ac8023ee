/*
 * Turns numbers, flags and texts into text by way of a decimal digit string, so rounding and
 * layout work on digits and don't depend on the locale. FormatList walks the format text, reads
 * the placeholders and hands an argument with its number format to AppendFormatted. That settles
 * non-finite values, then picks AppendDefault or AppendNumber, which for numbers build a Decimal,
 * round it as the format asks and write it in fixed or general form. Bad formats are logged and
 * still give text.
 */
#include "engine/core/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
// Enough for any standard format a text would use; guards against a broken text asking for megabytes.
constexpr int kMaxWidth = 1000;

// value = 0.d1 d2 d3 ... x 10^scale; no digits means zero. Digits carry no trailing zeros.
struct Decimal {
    bool negative = false;
    // 1200 is held as "12" with scale 4, 123.45 as "12345" with scale 3, and 0.05 as "5" with
    // scale -1.
    std::string digits;
    int scale = 0;
};

// The scale counts from the front, so dropping zeros at the back leaves the value unchanged.
void TrimTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) {
        d.scale = 0;
        d.negative = false;  // nothing left to be negative: "-0" is never shown
    }
}

// Keeps the first `keep` digits, rounding half away from zero on the digit after them.
void KeepDigits(Decimal& d, int keep) {
    // A negative count means the value is under a tenth of the last kept place and can't round up:
    // 0.06 with no decimals has scale -1 and becomes zero.
    if (keep < 0) {
        d.digits.clear();
    } else if (keep < static_cast<int>(d.digits.size())) {
        // A count of 0 still rounds: 0.6 with no decimals looks at the '6', keeps nothing, and the
        // carry below makes it 1.
        const bool up = d.digits[keep] >= '5';
        d.digits.resize(keep);
        if (up) {
            int i = keep - 1;
            while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
            if (i >= 0) {
                ++d.digits[i];
            } else {
                // The carry ran off the front, so the number gains a place: 9.96 kept to two
                // digits goes from "99" to "00", then "100" with scale 2, which is 10.
                d.digits.insert(d.digits.begin(), '1');
                ++d.scale;
            }
        }
    }
    TrimTrailingZeros(d);
}

// The scale is the number of digits before the point, so adding the decimals gives how many to
// keep. For 2.675 with two decimals that is 1 + 2 = 3, and "2675" becomes "268".
void RoundToDecimals(Decimal& d, int decimals) {
    KeepDigits(d, d.scale + decimals);
}

Decimal FromInteger(std::uint64_t magnitude, bool negative) {
    Decimal d;
    char buf[24];
    auto end = std::to_chars(buf, buf + sizeof buf, magnitude).ptr;
    d.digits.assign(buf, end);
    // Taken before trimming, while all digits are there: 1200 gets scale 4 and then loses its two
    // zeros.
    d.scale = static_cast<int>(d.digits.size());
    d.negative = negative;
    TrimTrailingZeros(d);
    return d;
}

// Parses the output of to_chars in scientific form ("-1.2345e+02") into a Decimal.
Decimal FromScientific(std::string_view s) {
    Decimal d;
    std::size_t i = 0;
    if (i < s.size() && s[i] == '-') {
        d.negative = true;
        ++i;
    }
    for (; i < s.size() && s[i] != 'e'; ++i)
        if (s[i] != '.') d.digits.push_back(s[i]);
    int exponent = 0;
    if (i < s.size()) {
        std::size_t j = i + 1;
        // from_chars rejects a leading '+'; without this skip the exponent would stay 0.
        if (j < s.size() && s[j] == '+') ++j;
        std::from_chars(s.data() + j, s.data() + s.size(), exponent);
    }
    // Scientific form has one digit before the point and Decimal has none, hence the extra one:
    // "1.2345e+02" becomes 0.12345 x 10^3.
    d.scale = exponent + 1;
    TrimTrailingZeros(d);
    return d;
}

// The value rounded half away from zero to `significant` digits. The digits are taken from the exact
// binary value, so the rounding itself is never rounded twice.
Decimal FromFloating(double value, int significant) {
    char buf[96];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 60);
    Decimal d = FromScientific(std::string_view(buf, r.ptr - buf));
    KeepDigits(d, significant);
    return d;
}

// Shortest text that reads back as the same float (or double); past `maxDigits`, rounded to that many.
Decimal Shortest(double value, bool isFloat) {
    char buf[64];
    // A float must be converted as a float: as a double, 0.1f would need 0.10000000149011612 to
    // read back the same.
    std::to_chars_result r =
        isFloat
            ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(value), std::chars_format::scientific)
            : std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    Decimal d = FromScientific(std::string_view(buf, r.ptr - buf));
    const int maxDigits = isFloat ? kFloatDigits : kDoubleDigits;
    // Rounds afresh from the value, because the shortest digits were already rounded once. The
    // float 16777216 has eight digits and becomes "1677722" with scale 8.
    if (static_cast<int>(d.digits.size()) > maxDigits) d = FromFloating(value, maxDigits);
    return d;
}

void AppendDigitsGrouped(std::string& out, std::string_view digits, bool grouped) {
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before a digit when the digits left, itself included, are a multiple of
        // three; the test on i keeps "123" from starting with one.
        if (grouped && i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
}

// Fixed-point text with exactly `decimals` digits after the point; `d` is already rounded.
void AppendFixed(std::string& out, const Decimal& d, int decimals, bool grouped) {
    if (d.negative) out.push_back('-');
    const int n = static_cast<int>(d.digits.size());
    if (d.scale <= 0) {
        out.push_back('0');
    } else {
        std::string whole = d.digits.substr(0, std::min(n, d.scale));
        // Puts back the zeros that trimming removed: "12" with scale 4 becomes "1200".
        whole.append(static_cast<std::size_t>(std::max(0, d.scale - n)), '0');
        AppendDigitsGrouped(out, whole, grouped);
    }
    if (decimals <= 0) return;
    out.push_back('.');
    for (int k = 0; k < decimals; ++k) {
        // Index of this decimal place in the digit string; outside it the digit is zero. For 0.05,
        // scale -1, the first place is at -1 and gives '0', the second at 0 and gives '5'.
        const int pos = d.scale + k;
        out.push_back(pos >= 0 && pos < n ? d.digits[pos] : '0');
    }
}

// General form: fixed while the exponent lies in (-5, precision), else "1.5E+07"; `d` is already rounded.
void AppendGeneral(std::string& out, const Decimal& d, int precision, char expChar) {
    if (d.digits.empty()) {
        out.push_back('0');
        return;
    }
    const int n = static_cast<int>(d.digits.size());
    const int exponent = d.scale - 1;
    if (exponent > -5 && exponent < precision) {
        // Just enough decimals to show all digits: 0.0001 has one digit and scale -3, so it gets
        // four.
        AppendFixed(out, d, std::max(0, n - d.scale), false);
        return;
    }
    if (d.negative) out.push_back('-');
    out.push_back(d.digits[0]);
    if (n > 1) {
        out.push_back('.');
        out.append(d.digits, 1);
    }
    out.push_back(expChar);
    out.push_back(exponent < 0 ? '-' : '+');
    const int e = std::abs(exponent);
    if (e < 10) out.push_back('0');
    out += std::to_string(e);
}

struct NumberFormat {
    char letter = 0;     // 0: no format
    int precision = -1;  // -1: none given
    bool valid = true;
};

// Splits "F2" into letter 'F' and precision 2. A bad format only clears valid; the caller logs it.
NumberFormat ParseNumberFormat(std::string_view format) {
    NumberFormat s;
    if (format.empty()) return s;
    s.letter = format[0];
    if (format.size() > 1) {
        int p = 0;
        auto r = std::from_chars(format.data() + 1, format.data() + format.size(), p);
        // The rest must be a number of at most two digits. from_chars accepts a minus sign, so
        // "F-1" would otherwise read as -1, the mark for no precision.
        if (r.ec != std::errc() || r.ptr != format.data() + format.size() || format.size() > 3 ||
            format[1] == '-') {
            s.valid = false;
        } else {
            s.precision = p;
        }
    }
    if (std::string_view("FfNnPpDdGgRr").find(s.letter) == std::string_view::npos) s.valid = false;
    return s;
}

bool IsNumber(FormatArg::Kind k) {
    return k == FormatArg::Kind::Int || k == FormatArg::Kind::UInt || k == FormatArg::Kind::Float ||
           k == FormatArg::Kind::Double;
}

bool IsFloating(FormatArg::Kind k) {
    return k == FormatArg::Kind::Float || k == FormatArg::Kind::Double;
}

Decimal ToDecimal(const FormatArg& v) {
    switch (v.kind()) {
        case FormatArg::Kind::Int: {
            const std::int64_t i = v.AsInt();
            // Negates in unsigned arithmetic, because negating the lowest int64 as a signed value
            // would overflow.
            const std::uint64_t mag =
                i < 0 ? 0 - static_cast<std::uint64_t>(i) : static_cast<std::uint64_t>(i);
            return FromInteger(mag, i < 0);
        }
        case FormatArg::Kind::UInt:
            return FromInteger(v.AsUInt(), false);
        // Floating values lose their excess digits before a format rounds them, so 2.675 rounds as
        // the decimal 2.675 although the stored binary value is slightly lower.
        case FormatArg::Kind::Float:
            return FromFloating(v.AsDouble(), kFloatDigits);
        default:
            return FromFloating(v.AsDouble(), kDoubleDigits);
    }
}

void AppendDefault(std::string& out, const FormatArg& v) {
    switch (v.kind()) {
        case FormatArg::Kind::Int:
        case FormatArg::Kind::UInt:
            AppendFixed(out, ToDecimal(v), 0, false);
            break;
        case FormatArg::Kind::Float:
        case FormatArg::Kind::Double: {
            const bool isFloat = v.kind() == FormatArg::Kind::Float;
            AppendGeneral(out, Shortest(v.AsDouble(), isFloat), isFloat ? kFloatDigits : kDoubleDigits, 'E');
            break;
        }
        case FormatArg::Kind::Bool:
            out += v.AsBool() ? "True" : "False";
            break;
        case FormatArg::Kind::Char:
            out.push_back(v.AsChar());
            break;
        case FormatArg::Kind::Text:
            out += v.AsText();
            break;
    }
}

void AppendNumber(std::string& out, const FormatArg& v, const NumberFormat& s) {
    // Clearing bit 0x20 makes an ASCII letter upper case, so "f2" acts as "F2".
    const char upper = static_cast<char>(s.letter & ~0x20);
    if (upper == 'R' || (upper == 'G' && s.precision <= 0)) {
        AppendDefault(out, v);
        return;
    }
    Decimal d = ToDecimal(v);
    const int decimals = s.precision >= 0 ? s.precision : 2;
    switch (upper) {
        case 'F':
            RoundToDecimals(d, decimals);
            AppendFixed(out, d, decimals, false);
            break;
        case 'N':
            RoundToDecimals(d, decimals);
            AppendFixed(out, d, decimals, true);
            break;
        case 'P':
            // Multiplies by 100 by moving the point, without floating-point error: 0.125 goes from
            // scale 0 to 2, and "P1" gives "12.5%".
            if (!d.digits.empty()) d.scale += 2;
            RoundToDecimals(d, decimals);
            AppendFixed(out, d, decimals, true);
            out.push_back('%');
            break;
        case 'G':
            // The same precision decides the form: 1234.5 with "G2" keeps "12", its exponent 3 is
            // not below 2, and the result is "1.2E+03".
            KeepDigits(d, s.precision);
            AppendGeneral(out, d, s.precision, s.letter == 'g' ? 'e' : 'E');
            break;
        case 'D': {
            if (IsFloating(v.kind())) LogError("Format: \"D\" needs an integer, rounding " + FormatValue(v));
            RoundToDecimals(d, 0);
            // The sign goes first and isn't counted in the padding, so -7 with "D3" gives "-007".
            // With no precision the pad is negative and nothing is added.
            if (d.negative) out.push_back('-');
            std::string whole = d.digits;
            whole.append(static_cast<std::size_t>(std::max(0, d.scale - static_cast<int>(whole.size()))),
                         '0');
            if (whole.empty()) whole = "0";
            const int pad = std::min(s.precision, kMaxWidth) - static_cast<int>(whole.size());
            if (pad > 0) out.append(static_cast<std::size_t>(pad), '0');
            out += whole;
            break;
        }
    }
}

}  // namespace

void AppendFormatted(std::string& out, const FormatArg& value, std::string_view numberFormat) {
    // Handled before digits are taken, since infinity and NaN have none. The number format is
    // ignored here, even an unknown one.
    if (IsFloating(value.kind()) && !std::isfinite(value.AsDouble())) {
        const double x = value.AsDouble();
        out += std::isnan(x) ? "NaN" : (x < 0 ? "-Infinity" : "Infinity");
        return;
    }
    const NumberFormat s = ParseNumberFormat(numberFormat);
    if (s.letter == 0 || !IsNumber(value.kind())) {
        AppendDefault(out, value);
        return;
    }
    if (!s.valid) {
        LogError("Format: unknown number format \"" + std::string(numberFormat) + "\"");
        AppendDefault(out, value);
        return;
    }
    AppendNumber(out, value, s);
}

std::string FormatValue(const FormatArg& value, std::string_view numberFormat) {
    std::string out;
    AppendFormatted(out, value, numberFormat);
    return out;
}

namespace {

struct Placeholder {
    // Stays false on each early return of ReadPlaceholder, which marks the placeholder as
    // malformed.
    bool ok = false;
    std::size_t end = 0;  // index of the closing '}'
    std::size_t index = 0;
    int width = 0;  // negative: left-aligned
    // A view into the format text, so it must not outlive that text.
    std::string_view format;
};

void SkipSpaces(std::string_view f, std::size_t& i) {
    while (i < f.size() && f[i] == ' ') ++i;
}

// Reads "{index[,width][:format]}" starting at the '{' at `start`.
Placeholder ReadPlaceholder(std::string_view f, std::size_t start) {
    Placeholder p;
    std::size_t i = start + 1;
    SkipSpaces(f, i);
    const std::size_t digitsAt = i;
    while (i < f.size() && f[i] >= '0' && f[i] <= '9') {
        // Only the first seven digits count; the rest are passed over, so a long run can't
        // overflow the index.
        if (i - digitsAt < 7) p.index = p.index * 10 + static_cast<std::size_t>(f[i] - '0');
        ++i;
    }
    if (i == digitsAt) return p;
    SkipSpaces(f, i);
    if (i < f.size() && f[i] == ',') {
        ++i;
        SkipSpaces(f, i);
        const bool left = i < f.size() && f[i] == '-';
        if (left) ++i;
        const std::size_t widthAt = i;
        int width = 0;
        while (i < f.size() && f[i] >= '0' && f[i] <= '9') {
            // Capped at each step, so a long run of digits can't overflow int.
            width = std::min(kMaxWidth, width * 10 + (f[i] - '0'));
            ++i;
        }
        if (i == widthAt) return p;
        p.width = left ? -width : width;
        SkipSpaces(f, i);
    }
    if (i < f.size() && f[i] == ':') {
        const std::size_t formatAt = ++i;
        while (i < f.size() && f[i] != '}' && f[i] != '{') ++i;
        p.format = f.substr(formatAt, i - formatAt);
    }
    // The format part stops at either brace, so "{0:F{1}" ends at the inner '{' and fails here.
    if (i >= f.size() || f[i] != '}') return p;
    p.end = i;
    p.ok = true;
    return p;
}

}  // namespace

// Each branch of the loop moves i forward, so a broken format text still comes to an end.
std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 >= format.size() || format[i + 1] != '}')
                LogError("Format: lone '}' in \"" + std::string(format) + "\"");
            out.push_back('}');
            i += (i + 1 < format.size() && format[i + 1] == '}') ? 2 : 1;
            continue;
        }
        if (c != '{') {
            const std::size_t next = format.find_first_of("{}", i);
            const std::size_t stop = next == std::string_view::npos ? format.size() : next;
            out.append(format, i, stop - i);
            i = stop;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        const Placeholder p = ReadPlaceholder(format, i);
        if (!p.ok) {
            LogError("Format: malformed placeholder in \"" + std::string(format) + "\"");
            const std::size_t next = format.find_first_of("{}", i + 1);
            // Copies through the next '}' if no '{' comes first, so "{x}" logs one error, not a
            // second for a lone '}'. Otherwise only the '{' is copied: in "{x {0}" the later
            // placeholder is still filled.
            const std::size_t stop = next != std::string_view::npos && format[next] == '}' ? next + 1 : i + 1;
            out.append(format, i, stop - i);
            i = stop;
            continue;
        }
        if (p.index >= args.size()) {
            LogError("Format: no argument " + std::to_string(p.index) + " for \"" + std::string(format) +
                     "\" (" + std::to_string(args.size()) + " given)");
            out.append(format, i, p.end + 1 - i);
            i = p.end + 1;
            continue;
        }
        const std::size_t before = out.size();
        AppendFormatted(out, args[p.index], p.format);
        int written = 0;  // characters, not bytes: names and texts are UTF-8
        // UTF-8 continuation bytes have the bits 10xxxxxx and are left out, so a two-byte letter
        // counts as one.
        for (std::size_t k = before; k < out.size(); ++k)
            if ((static_cast<unsigned char>(out[k]) & 0xC0) != 0x80) ++written;
        const int pad = std::abs(p.width) - written;
        if (pad > 0) {
            // 42 with "{0,5}" gets three spaces in front, with "{0,-5}" three behind. Text longer
            // than the width is not cut.
            if (p.width > 0) {
                out.insert(before, static_cast<std::size_t>(pad), ' ');
            } else {
                out.append(static_cast<std::size_t>(pad), ' ');
            }
        }
        i = p.end + 1;
    }
    return out;
}

}  // namespace engine
