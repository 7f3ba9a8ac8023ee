#pragma once
// Refit part types; a part's type is the number of its group, and a car's part maps are keyed by that
// number as decimal text.

#include <iterator>
#include <string>

enum class PartType {
    None = 0,
    Cover = 1,
    Empennage = 2,
    Color = 3,
    Decal = 4,
    Suspension = 5,
    WheelHub = 6,
    Engine = 7,
    Turbine = 8,
    ExhaustPipe = 9,
    WheelTyre = 10,
    FrontBumper = 11,
};

// The member name ("WheelHub"); the number as text for a value that is no member.
std::string PartTypeName(PartType type);
