#pragma once
// Lenient text parsing: 0 for what does not parse.

#include <string>

class ComParse {
public:
    ComParse() = delete;

    static float ToFloat(const std::string& pString);
    // "35%" -> 35: every "%" removed, then a whole number.
    static int PercentToInt(const std::string& pString);
};
