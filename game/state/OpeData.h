#pragma once
// One repair operation a car still needs (or has had), in the order the repair room runs them.

#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "game/state/OpeType.h"

class OpeData {
public:
    OpeType Type = OpeType::None;
    // The damage variant: rust or dirt texture set, or the wheel number.
    int Index = 1;
    bool IsFinished = false;
    // Damage spots on the body.
    std::vector<int> PosList;
    bool DownPrice = false;

    std::string GetNameKey() const;
    std::string GetIcon(bool pBig) const;
    // AddOil, AddElectricity, ChangeAirChip, ChangeOilChip, GlassWater and AntiFreeze.
    static bool IsInNacelle(OpeType pType);
};

template <>
struct engine::json::Members<OpeData> {
    static constexpr auto list =
        std::make_tuple(Member("Type", &OpeData::Type), Member("Index", &OpeData::Index),
                        Member("IsFinished", &OpeData::IsFinished), Member("PosList", &OpeData::PosList),
                        Member("DownPrice", &OpeData::DownPrice));
};
