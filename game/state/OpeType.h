#pragma once
// Repair operation types, stored in the save files by value.

#include <string_view>

enum class OpeType {
    None = 0,
    Bubble = 10,
    Water = 15,
    Rust = 20,
    Scratch = 30,
    AddOil = 35,
    AddElectricity = 38,
    Decal = 40,
    SheetMetal = 50,
    ChangeAirChip = 60,
    ChangeBumper = 70,
    ChangeOilChip = 80,
    GlassWater = 90,
    AntiFreeze = 100,
    ChangeWheel = 110,
    Ignition = 120,
};

// The member name ("Rust"), which localisation keys and icon paths are built from; the number as
// text for a value that is no member.
std::string OpeTypeName(OpeType type);
