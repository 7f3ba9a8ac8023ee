#pragma once
// One refit part: a row of the sheet "改装配件配置", and the copies cars carry in their part maps.

#include <string>

#include "engine/json/Record.h"
#include "game/state/OrderedDict.h"
#include "game/state/PartType.h"

class PartData {
public:
    bool IsClean = false;
    PartType Type = PartType::None;
    std::string Id;
    int Group = 0;
    int Order = 0;
    int Star = 0;
    std::string PartName;
    std::string Tab;
    std::string CostType;
    int CostValue = 0;
    // Gems when the part is dissolved.
    int SplitNum = 0;
    // The icon name; for colour parts the hexadecimal colour.
    std::string Icon;
    bool IsAbrazine = false;
    // Scores by name ("AccelerationScore", "TopspeedScore", "ControlScore").
    OrderedDict<std::string, int> AllScoreDic;

    // `Order` kept at least 1 (0 for wheel hubs and engines, whose model numbers start at 0).
    int OrderInt() const;
    std::string OrderStr() const;
    std::string GetIcon() const;
    // "Gold", "Gem", or empty for a part that is not bought.
    std::string GetCurrencyKey() const;
    std::string GetNameKey() const;
};

template <>
struct engine::json::Members<PartData> {
    static constexpr auto list = std::make_tuple(
        Member("IsClean", &PartData::IsClean), Member("Type", &PartData::Type), Member("Id", &PartData::Id),
        Member("Group", &PartData::Group), Member("Order", &PartData::Order), Member("Star", &PartData::Star),
        Member("PartName", &PartData::PartName), Member("Tab", &PartData::Tab),
        Member("CostType", &PartData::CostType), Member("CostValue", &PartData::CostValue),
        Member("SplitNum", &PartData::SplitNum), Member("Icon", &PartData::Icon),
        Member("IsAbrazine", &PartData::IsAbrazine), Member("AllScoreDic", &PartData::AllScoreDic));
};
