/*
 * Uses the type's value as an index into the names, so their order must match the enum; values
 * outside 0 to 11 come back as numbers.
 */
#include "game/state/PartType.h"

namespace {
constexpr const char* kNames[] = {"None",    "Cover",       "Empennage", "Color",
                                  "Decal",   "Suspension",  "WheelHub",  "Engine",
                                  "Turbine", "ExhaustPipe", "WheelTyre", "FrontBumper"};
}  // namespace

std::string PartTypeName(PartType type) {
    const int i = static_cast<int>(type);
    if (i >= 0 && i < static_cast<int>(std::size(kNames))) return kNames[i];
    return std::to_string(i);
}
