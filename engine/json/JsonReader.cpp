/*
 * Walks JSON text with a single cursor, p_, checking grammar, UTF-8 and number range on the way
 * and handing out one value, element or member per call. The public readers skip white space
 * first, while the Scan helpers expect p_ to stand on the first byte of their value already. The
 * calls share the cursor and failed_: an error sets the flag and moves p_ to end_, so later calls
 * find no input and the loops around NextElement and NextMember stop. IsValid runs Skip and AtEnd
 * over the whole text with its own reader, which FromText does before a second reader fills the
 * record.
 */
#include "engine/json/JsonReader.h"

#include <charconv>
#include <cstring>

namespace engine::json {
namespace {

// Multiplying a byte by kOnes repeats it in all eight positions: kOnes * 0x20 is
// 0x2020202020202020.
constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighs = 0x8080808080808080ull;

constexpr std::uint64_t HasZeroByte(std::uint64_t v) {
    // Subtracting 1 turns a 0x00 byte into 0xFF, and ~v drops bytes whose top bit was set before.
    // The borrow can also flag a 0x01 byte just above a zero one, so the result answers whether
    // there is a zero, not where.
    return (v - kOnes) & ~v & kHighs;
}

// True when one of the eight bytes ends a run of plain ASCII inside a string: a quote, a backslash, a
// control character or the start of a multi-byte character.
constexpr bool EndsPlainRun(std::uint64_t v) {
    // Xor turns a byte equal to the quote or the backslash into zero for HasZeroByte to find;
    // bytes below 0x20 borrow into their top bit when 0x20 is taken away.
    return ((v & kHighs) | ((v - kOnes * 0x20) & ~v & kHighs) | HasZeroByte(v ^ (kOnes * '"')) |
            HasZeroByte(v ^ (kOnes * '\\'))) != 0;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The character a one-letter escape stands for; 0 for 'u' and for letters that are no escape.
char Unescaped(char e) {
    switch (e) {
        case '"':
        case '\\':
        case '/':
            return e;
        case 'b':
            return '\b';
        case 'f':
            return '\f';
        case 'n':
            return '\n';
        case 'r':
            return '\r';
        case 't':
            return '\t';
        default:
            return 0;
    }
}

// Expects a code point up to 0x10FFFF that is no surrogate; ScanString has ruled out the rest.
// 0x20AC takes the three-byte branch and becomes E2 82 AC.
void PutUtf8(std::string& out, char32_t cp) {
    char buf[4];
    size_t n;
    if (cp < 0x80) {
        buf[0] = static_cast<char>(cp), n = 1;
    } else if (cp < 0x800) {
        buf[0] = static_cast<char>(0xC0 | (cp >> 6)), buf[1] = static_cast<char>(0x80 | (cp & 0x3F)), n = 2;
    } else if (cp < 0x10000) {
        buf[0] = static_cast<char>(0xE0 | (cp >> 12)), buf[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        buf[2] = static_cast<char>(0x80 | (cp & 0x3F)), n = 3;
    } else {
        buf[0] = static_cast<char>(0xF0 | (cp >> 18)), buf[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        buf[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F)), buf[3] = static_cast<char>(0x80 | (cp & 0x3F));
        n = 4;
    }
    out.append(buf, n);
}

// Length of the well-formed UTF-8 sequence at p (a byte >= 0x80), or 0: no overlong forms, surrogates
// or values past U+10FFFF.
size_t Utf8Length(const unsigned char* p, const unsigned char* end) {
    const unsigned char lead = p[0];
    size_t n;
    unsigned char lo = 0x80, hi = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        n = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        n = 3;
        // Only the second byte's range depends on the lead. E0 9F BF would spell 0x7FF, which fits
        // two bytes, and ED A0 80 would be the surrogate 0xD800. Likewise F0 8F BF BF is only
        // 0xFFFF, and F4 90 80 80 would be 0x110000.
        if (lead == 0xE0) lo = 0xA0;
        if (lead == 0xED) hi = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        n = 4;
        if (lead == 0xF0) lo = 0x90;
        if (lead == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    // Must come before the reads below: a sequence cut off by the end of the text would otherwise
    // be read past it.
    if (static_cast<size_t>(end - p) < n) return 0;
    if (p[1] < lo || p[1] > hi) return 0;
    for (size_t k = 2; k < n; ++k)
        if ((p[k] & 0xC0) != 0x80) return 0;
    return n;
}

// Whether a number text that from_chars found out of range is too large (rather than too small):
// the power of ten of its first significant digit decides.
bool TooLarge(std::string_view text) {
    size_t i = text[0] == '-' ? 1 : 0;
    // Ends up such that the digits before the exponent lie below 10^place and not below 10^(place
    // - 1): 250 gives 3, 0.1 gives 0 and 0.001 gives -2. So 1e400 sums to 401 and is too large,
    // 0.001e-400 to -402 and is too small.
    long long place = 0;
    bool seen = false;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        if (text[i] != '0') seen = true;
        if (seen) ++place;
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && IsDigit(text[i]); ++i) {
            if (seen) continue;
            --place;
            if (text[i] != '0') seen = true, ++place;
        }
    }
    long long exp = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        const bool negative = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
        for (; i < text.size(); ++i)
            if (exp < 1000000000) exp = exp * 10 + (text[i] - '0');
        if (negative) exp = -exp;
    }
    return place + exp > 0;
}

}  // namespace

// Integers beyond 2^53 are rounded to a double here: 9007199254740993 becomes 9007199254740992.
double JsonReader::Number::AsDouble() const {
    switch (form) {
        case Form::Signed:
            return static_cast<double>(i);
        case Form::Unsigned:
            return static_cast<double>(u);
        case Form::Float:
            break;
    }
    return d;
}

JsonReader::JsonReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") p_ += 3;
}

bool JsonReader::IsValid(std::string_view text) {
    JsonReader r(text);
    r.Skip();
    return r.AtEnd();
}

const char* JsonReader::KindName(Kind kind) {
    switch (kind) {
        case Kind::Null:
            return "null";
        case Kind::Boolean:
            return "boolean";
        case Kind::Number:
            return "number";
        case Kind::String:
            return "string";
        case Kind::Array:
            return "array";
        case Kind::Object:
            return "object";
        case Kind::Bad:
            break;
    }
    return "discarded";
}

void JsonReader::Fail() {
    failed_ = true;
    p_ = end_;
}

bool JsonReader::Expect(char c) {
    SkipSpace();
    if (p_ != end_ && *p_ == c) {
        ++p_;
        return true;
    }
    Fail();
    return false;
}

// Looks only at the word itself. In "truex" the x stays unread and is refused by the next Expect
// or by AtEnd.
bool JsonReader::ScanLiteral(std::string_view word) {
    if (static_cast<size_t>(end_ - p_) >= word.size() && std::memcmp(p_, word.data(), word.size()) == 0) {
        p_ += word.size();
        return true;
    }
    Fail();
    return false;
}

bool JsonReader::ReadBool() {
    if (Peek() == Kind::Boolean && *p_ == 't') return ScanLiteral("true");
    ScanLiteral("false");
    return false;
}

void JsonReader::ReadNull() {
    SkipSpace();
    ScanLiteral("null");
}

bool JsonReader::ScanNumber(Number* number) {
    const char* start = p_;
    if (p_ != end_ && *p_ == '-') ++p_;
    if (p_ != end_ && *p_ == '0') {
        // A leading zero ends the whole part. "012" stops after the 0, and the leftover 12 fails
        // at the next Expect or AtEnd.
        ++p_;
    } else if (p_ != end_ && IsDigit(*p_)) {
        while (p_ != end_ && IsDigit(*p_)) ++p_;
    } else {
        Fail();
        return false;
    }
    // Goes by spelling, not value: 1.0 and 1e2 count as Float, which NumberAsInteger refuses for
    // integer members.
    bool whole = true;
    if (p_ != end_ && *p_ == '.') {
        whole = false;
        if (++p_ == end_ || !IsDigit(*p_)) return Fail(), false;
        while (p_ != end_ && IsDigit(*p_)) ++p_;
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
        whole = false;
        if (++p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
        if (p_ == end_ || !IsDigit(*p_)) return Fail(), false;
        while (p_ != end_ && IsDigit(*p_)) ++p_;
    }
    // A short whole number always fits an integer form or a double; only a double can overflow.
    if (whole && !number && p_ - start <= 20) return true;
    Number scratch;
    Number& n = number ? *number : scratch;
    if (whole) {
        if (*start == '-') {
            // An integer that does not fit falls through to the double below: 18446744073709551615
            // is still Unsigned, 18446744073709551616 becomes Float.
            if (std::from_chars(start, p_, n.i).ec == std::errc()) return n.form = Number::Form::Signed, true;
        } else if (std::from_chars(start, p_, n.u).ec == std::errc()) {
            return n.form = Number::Form::Unsigned, true;
        }
    }
    n.form = Number::Form::Float;
    if (std::from_chars(start, p_, n.d).ec == std::errc()) return true;
    const std::string_view text(start, static_cast<size_t>(p_ - start));
    if (TooLarge(text)) return Fail(), false;
    // from_chars leaves n.d unset when out of range, so a number too small is given its zero here,
    // sign kept: -1e-400 reads as -0.0.
    n.d = *start == '-' ? -0.0 : 0.0;
    return true;
}

JsonReader::Number JsonReader::ReadNumber() {
    Number n;
    SkipSpace();
    ScanNumber(&n);
    return n;
}

bool JsonReader::ScanString(std::string& scratch, std::string_view& text) {
    const auto* start = reinterpret_cast<const unsigned char*>(++p_);
    const auto* end = reinterpret_cast<const unsigned char*>(end_);
    const auto* q = start;
    // Most strings hold no escape: then they are used where they stand.
    for (;;) {
        // Steps over eight plain bytes at a time; memcpy allows any alignment. On a hit q stays at
        // the start of the word, and the byte loop below finds the exact spot.
        for (std::uint64_t v; end - q >= 8; q += 8) {
            std::memcpy(&v, q, 8);
            if (EndsPlainRun(v)) break;
        }
        while (q != end && *q >= 0x20 && *q < 0x80 && *q != '"' && *q != '\\') ++q;
        if (q == end || *q < 0x20) return Fail(), false;
        if (*q == '"') {
            text = std::string_view(reinterpret_cast<const char*>(start), static_cast<size_t>(q - start));
            p_ = reinterpret_cast<const char*>(q + 1);
            return true;
        }
        if (*q == '\\') break;
        const size_t n = Utf8Length(q, end);
        if (n == 0) return Fail(), false;
        q += n;
    }
    // From the first escape on the text differs from its source, so the run passed so far is
    // copied and the rest is added piece by piece.
    scratch.assign(reinterpret_cast<const char*>(start), static_cast<size_t>(q - start));
    for (;;) {
        if (q == end || *q < 0x20) return Fail(), false;
        const unsigned char c = *q;
        if (c == '"') break;
        if (c >= 0x80) {
            const size_t n = Utf8Length(q, end);
            if (n == 0) return Fail(), false;
            scratch.append(reinterpret_cast<const char*>(q), n);
            q += n;
            continue;
        }
        if (c != '\\') {
            scratch.push_back(static_cast<char>(c));
            ++q;
            continue;
        }
        if (++q == end) return Fail(), false;
        const char e = static_cast<char>(*q++);
        if (const char plain = Unescaped(e)) {
            scratch.push_back(plain);
            continue;
        }
        if (e != 'u') return Fail(), false;
        // Reads four hex digits as one UTF-16 unit; q moves only when all four are good.
        const auto unit = [&](char32_t& out) {
            if (end - q < 4) return false;
            out = 0;
            for (int k = 0; k < 4; ++k) {
                const int h = HexValue(static_cast<char>(q[k]));
                if (h < 0) return false;
                out = out * 16 + static_cast<char32_t>(h);
            }
            q += 4;
            return true;
        };
        char32_t cp;
        // A low surrogate may not come first, and a high one must be followed at once by an
        // escaped low one.
        if (!unit(cp) || (cp >= 0xDC00 && cp <= 0xDFFF)) return Fail(), false;
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            char32_t low;
            if (end - q < 2 || q[0] != '\\' || q[1] != 'u') return Fail(), false;
            q += 2;
            if (!unit(low) || low < 0xDC00 || low > 0xDFFF) return Fail(), false;
            // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        PutUtf8(scratch, cp);
    }
    // The view now points into scratch and holds only while scratch is left unchanged.
    text = scratch;
    p_ = reinterpret_cast<const char*>(q + 1);
    return true;
}

void JsonReader::ReadString(std::string& out) {
    SkipSpace();
    if (p_ == end_ || *p_ != '"') return Fail();
    std::string_view text;
    // With escapes the text was built in `out` itself, and the pointer test avoids assigning it
    // from its own view; without them it still has to be copied from the source.
    if (ScanString(out, text) && text.data() != out.data()) out.assign(text);
}

void JsonReader::BeginArray() {
    Expect('[');
}

void JsonReader::BeginObject() {
    Expect('{');
}

bool JsonReader::NextElement(bool& first) {
    SkipSpace();
    if (p_ == end_) return Fail(), false;
    if (*p_ == ']') {
        ++p_;
        return false;
    }
    // A comma before the closing bracket is not caught here: for "[1,]" this returns true, and
    // Skip then fails as Peek finds no value.
    if (!first && !Expect(',')) return false;
    first = false;
    return true;
}

bool JsonReader::NextMember(bool& first, std::string_view& key) {
    SkipSpace();
    if (p_ == end_) return Fail(), false;
    if (*p_ == '}') {
        ++p_;
        return false;
    }
    if (!first && !Expect(',')) return false;
    first = false;
    SkipSpace();
    if (p_ == end_ || *p_ != '"') return Fail(), false;
    // key_ is written only when the key holds escapes; otherwise `key` points into the source
    // text, which must outlive it.
    return ScanString(key_, key) && Expect(':');
}

// For [1,{}] the array is pushed, 1 is scanned, NextElement takes the comma, the object is pushed,
// and the two closing brackets pop both entries, which ends the loop. Deep nesting grows `open`,
// not the call stack.
void JsonReader::Skip() {
    // Open containers: 'a' / 'o' for arrays and objects, upper case before their first entry.
    std::string open;
    for (;;) {
        switch (Peek()) {
            case Kind::Object:
                ++p_;
                open.push_back('O');
                break;
            case Kind::Array:
                ++p_;
                open.push_back('A');
                break;
            case Kind::String: {
                std::string_view text;
                ScanString(key_, text);
                break;
            }
            case Kind::Number:
                ScanNumber(nullptr);
                break;
            case Kind::Boolean:
                ReadBool();
                break;
            case Kind::Null:
                ReadNull();
                break;
            case Kind::Bad:
                return Fail();
        }
        // Close what ends here, then stop once the outermost value is whole.
        for (;;) {
            if (failed_ || open.empty()) return;
            char& top = open.back();
            // The letter's case stores `first` between visits, so a comma is demanded only from
            // the second entry on.
            bool first = top == 'O' || top == 'A';
            bool more;
            if (top == 'A' || top == 'a') {
                more = NextElement(first);
                top = 'a';
            } else {
                std::string_view key;
                more = NextMember(first, key);
                top = 'o';
            }
            if (more) break;
            open.pop_back();
        }
    }
}

// Fail also leaves p_ at end_, so the position alone cannot tell a finished text from a broken
// one.
bool JsonReader::AtEnd() {
    SkipSpace();
    // Nothing may follow the value, a NUL byte included: a file cut or padded is not the file written.
    return !failed_ && p_ == end_;
}

}  // namespace engine::json
