#pragma once
// Compact JSON text in the save files' own dialect: no white space, members in stored order,
// printable ASCII as is and every other character as an upper-case \uXXXX escape.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine::json {

using Json = nlohmann::ordered_json;

std::string WriteJson(const Json& value);
// Appends to `out`; lets callers lay out several values in one buffer.
void AppendJson(std::string& out, const Json& value);
// Appends `text` (UTF-8) as a quoted, escaped JSON string. Bytes that are not valid UTF-8 become
// \uFFFD; returns false when that happened.
bool AppendJsonString(std::string& out, std::string_view text);

// Whole numbers of a float still read back as floats ("1.0"); NaN and infinities have no JSON
// form and are written as null.
void AppendJsonDouble(std::string& out, double value);
// The same text as AppendJsonDouble(out, FloatAsJsonNumber(value)), in one step.
void AppendJsonFloat(std::string& out, float value);

// The double whose shortest text is the float's shortest text, so 0.1f is written "0.1" and reads
// back as exactly 0.1f.
double FloatAsJsonNumber(float value);
// The float a JSON number stands for; nullopt when it is beyond float's range (or not finite).
std::optional<float> JsonNumberAsFloat(double value);

namespace detail {
// The one warning for strings that were not valid UTF-8.
void ReportBadUtf8();
}  // namespace detail

// nullopt on any syntax error, truncated text, bytes after the value (a NUL included) or invalid
// UTF-8; never throws.
std::optional<Json> ParseJson(std::string_view text);

}  // namespace engine::json
