#pragma once
// The templates every repair tool shares: the finished tip, the hand-tip pointer, the hand-tip path, the
// rotate widget and the operation icons, registered once per process.

#include <optional>
#include <string_view>
#include <vector>

#include "game/state/OpeType.h"

struct OperationTemplates {
    static constexpr const char* HandTipSprite = "_OpeTool/ico_hand";
    // The fourteen types with a tool (every type the operation groups produce).
    static const std::vector<OpeType>& ToolTypes();
    // The tool type of a member name ("Water"); none for an unknown name or a type without a tool.
    static std::optional<OpeType> ToolTypeByName(std::string_view pName);
    static void Register();
    // The engine-bay and part tools' templates (oil to wheel change).
    static void RegisterEngineBayTools();
};
