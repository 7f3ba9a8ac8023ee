/*
 * Builds a repair operation's text key and icon path from its type name, so renaming a type in
 * that table changes both.
 */
#include "game/state/OpeData.h"

#include "engine/core/Format.h"

std::string OpeData::GetNameKey() const {
    return engine::Format("txt_name_ope_type_{0}", OpeTypeName(Type));
}

// For Rust the result is "_RepairIcon/ico_Rust_L" when big and "_RepairIcon/ico_Rust_s" otherwise.
std::string OpeData::GetIcon(bool pBig) const {
    return engine::Format("_RepairIcon/ico_{0}_{1}", OpeTypeName(Type), pBig ? "L" : "s");
}

bool OpeData::IsInNacelle(OpeType pType) {
    switch (pType) {
        case OpeType::AddOil:
        case OpeType::AddElectricity:
        case OpeType::ChangeAirChip:
        case OpeType::ChangeOilChip:
        case OpeType::GlassWater:
        case OpeType::AntiFreeze:
            return true;
        default:
            return false;
    }
}
