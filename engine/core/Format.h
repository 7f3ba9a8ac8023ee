#pragma once
// Composite formatting for every text the game shows, stores or logs:
//   Format("{0} of {1:F0}%", a, b)   "{n}", "{n:Fk}", "{n:Nk}", "{n:Dk}", "{n:Pk}", "{n:Gk}", "{n,w}", "{{",
//   "}}".
// Numbers read as the original runtime wrote them, whatever the machine's locale: '.' and ',' grouping,
// rounding half away from zero, and a float reduced to 7 significant digits (a double to 15) before a
// format rounds it further, so 2.675 with "F2" gives "2.68" where printf gives "2.67".
// A float with no format is the shortest text that reads back the same, if that fits in 7 digits.

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

template <typename T>
concept FormatInteger =
    std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, wchar_t> &&
    !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

// One argument of Format. Texts are borrowed: an argument lives only as long as the call it is passed to.
class FormatArg {
public:
    enum class Kind { Int, UInt, Float, Double, Bool, Char, Text };

    template <FormatInteger T>
    FormatArg(T value) {  // NOLINT(google-explicit-constructor): arguments convert implicitly
        if constexpr (std::is_signed_v<T>) {
            kind_ = Kind::Int;
            int_ = value;
        } else {
            kind_ = Kind::UInt;
            uint_ = value;
        }
    }
    FormatArg(float value) : kind_(Kind::Float), double_(value) {}               // NOLINT
    FormatArg(double value) : kind_(Kind::Double), double_(value) {}             // NOLINT
    FormatArg(bool value) : kind_(Kind::Bool), bool_(value) {}                   // NOLINT
    FormatArg(char value) : kind_(Kind::Char), char_(value) {}                   // NOLINT
    FormatArg(std::string_view text) : kind_(Kind::Text), text_(text) {}         // NOLINT
    FormatArg(const std::string& text) : kind_(Kind::Text), text_(text) {}       // NOLINT
    FormatArg(const char* text) : kind_(Kind::Text), text_(text ? text : "") {}  // NOLINT

    Kind kind() const { return kind_; }
    std::int64_t AsInt() const { return int_; }
    std::uint64_t AsUInt() const { return uint_; }
    double AsDouble() const { return double_; }  // exact for a float too
    bool AsBool() const { return bool_; }
    char AsChar() const { return char_; }
    std::string_view AsText() const { return text_; }

private:
    Kind kind_;
    union {
        std::int64_t int_;
        std::uint64_t uint_;
        double double_;
        bool bool_;
        char char_;
    };
    std::string_view text_;
};

// Appends `value` written with a standard number format ("", "F0", "N2", "D3", "P0", "G7", "R"); texts and
// flags ignore it. An unknown format logs an error and writes the value as "{0}" would.
void AppendFormatted(std::string& out, const FormatArg& value, std::string_view numberFormat);

std::string FormatValue(const FormatArg& value, std::string_view numberFormat = {});

// Placeholders whose index has no argument stay in the result as written, and an error is logged;
// so do malformed placeholders and a lone '}'.
std::string FormatList(std::string_view format, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatList(format, {});
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return FormatList(format, list);
    }
}

}  // namespace engine
