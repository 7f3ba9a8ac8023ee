/*
 * Turns a repair type into its name by searching a table, with the number as the fallback.
 */
#include "game/state/OpeType.h"

#include <string>

namespace {
struct OpeTypeNameRow {
    OpeType type;
    const char* name;
};
// Rows are matched by value because the enum has gaps (10, 15, 20), so a value can't serve as an
// index. A new type needs a row here.
constexpr OpeTypeNameRow kNames[] = {
    {OpeType::None, "None"},
    {OpeType::Bubble, "Bubble"},
    {OpeType::Water, "Water"},
    {OpeType::Rust, "Rust"},
    {OpeType::Scratch, "Scratch"},
    {OpeType::AddOil, "AddOil"},
    {OpeType::AddElectricity, "AddElectricity"},
    {OpeType::Decal, "Decal"},
    {OpeType::SheetMetal, "SheetMetal"},
    {OpeType::ChangeAirChip, "ChangeAirChip"},
    {OpeType::ChangeBumper, "ChangeBumper"},
    {OpeType::ChangeOilChip, "ChangeOilChip"},
    {OpeType::GlassWater, "GlassWater"},
    {OpeType::AntiFreeze, "AntiFreeze"},
    {OpeType::ChangeWheel, "ChangeWheel"},
    {OpeType::Ignition, "Ignition"},
};
}  // namespace

std::string OpeTypeName(OpeType type) {
    for (const auto& row : kNames)
        if (row.type == type) return row.name;
    // A value without a row, such as 25, gives "25".
    return std::to_string(static_cast<int>(type));
}
