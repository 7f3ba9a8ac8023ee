/*
 * Derives a part's icon path, currency key and name key from its stored fields, without changing
 * the part.
 */
#include "game/state/PartData.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "game/frame/framework/JubKeys.h"

// Order 0 gives 1 for a Cover but 0 for an Engine; a negative Order is raised to the same minimum.
int PartData::OrderInt() const {
    const int low = (Type == PartType::WheelHub || Type == PartType::Engine) ? 0 : 1;
    return std::max(Order, low);
}

std::string PartData::OrderStr() const {
    return std::to_string(OrderInt());
}

std::string PartData::GetIcon() const {
    struct IconRow {
        PartType type;
        const char* format;
        bool byOrder;
    };
    // The flag picks what fills the placeholder: the numeric order or the text Id. The three
    // formats with a D3 specifier need the number.
    static constexpr IconRow kIcons[] = {
        {PartType::Cover, "_refit_item/ico_Hood_{0}", false},
        {PartType::Empennage, "_refit_item/ico_Tail_{0}", false},
        {PartType::Color, "_refit_item/ico_refit_color_{0}", false},
        {PartType::Decal, "_refit_item/ico_refit_decal_{0}", false},
        {PartType::WheelHub, "_refit_item/ico_Wheel_{0}", false},
        {PartType::ExhaustPipe, "_refit_item/ico_Exhaust_{0}", false},
        {PartType::FrontBumper, "_refit_item/ico_FrontSplitter_{0}", false},
        {PartType::Suspension, "_refit_item/icon_Shockabsorber_{0:D3}", true},
        {PartType::Turbine, "_refit_item/icon_turbine_{0:D3}", true},
        {PartType::WheelTyre, "_refit_item/ico_Tires-{0:D3}", true},
    };
    for (const auto& row : kIcons) {
        if (row.type != Type) continue;
        return row.byOrder ? engine::Format(row.format, OrderInt()) : engine::Format(row.format, Id);
    }
    // Types without a row, such as Engine, use their own Icon text.
    return engine::Format("_refit_item/{0}", Icon);
}

std::string PartData::GetCurrencyKey() const {
    if (CostType == JubKeys::Cost_Cash) return JubKeys::GoldKey;
    if (CostType == JubKeys::Cost_Gem) return JubKeys::GemKey;
    return "";
}

// OpeData builds keys with the same prefix, so a name in both tables, such as "Decal", shares one
// text.
std::string PartData::GetNameKey() const {
    return engine::Format("txt_name_ope_type_{0}", PartTypeName(Type));
}
