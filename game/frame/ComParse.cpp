/*
 * Passes text to the engine's number parsers, taking out percent signs first where a percentage is
 * expected.
 */
#include "game/frame/ComParse.h"

#include <algorithm>

#include "engine/core/Parse.h"

float ComParse::ToFloat(const std::string& pString) {
    return engine::ParseFloat(pString);
}

int ComParse::PercentToInt(const std::string& pString) {
    std::string s = pString;
    s.erase(std::remove(s.begin(), s.end(), '%'), s.end());
    return engine::ParseInt(s);
}
