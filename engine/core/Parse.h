#pragma once
// Number parsing for sheet cells, stored values and typed-in text. Culture-invariant ('.' decimal point),
// surrounding whitespace allowed. The plain forms give 0 for anything that is not a number, as the game
// expects; the Try forms say whether the text was one and leave `out` unchanged when it was not.
//
// Integers: optional sign and decimal digits only ("1.0", "1e3" and "1,000" are not integers); a value
// outside the type's range is a failure. Floats also take a fraction, an exponent and ',' between
// thousands before the point ("1,234.5"). Overflow, "NaN" and "Infinity" are failures, so no sheet can
// feed a non-finite value into the game's sums; a value too small to represent reads as 0.

#include <cstdint>
#include <string_view>

namespace engine {

bool TryParseInt(std::string_view text, int& out);
bool TryParseInt64(std::string_view text, std::int64_t& out);
bool TryParseFloat(std::string_view text, float& out);
bool TryParseDouble(std::string_view text, double& out);

int ParseInt(std::string_view text);
std::int64_t ParseInt64(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);

// The text without the whitespace the parsers skip (space, tab, CR, LF, VT, FF) at either end.
std::string_view TrimSpaces(std::string_view text);

}  // namespace engine
