/*
 * Turns platform values into text and back through one table, searched from the top in both
 * directions. The two label functions share that table but first divert EmptyPack, which has a
 * version label and a display name of its own. A value without a row comes out as empty text, and
 * a name without a row as no value.
 */
#include "game/frame/ExtensionMethods.h"

#include <utility>

namespace {

struct PlatformNameRow {
    MultiPlatformType type;
    std::string_view name;
};

constexpr PlatformNameRow kPlatformNames[] = {
    {MultiPlatformType::iOS, "iOS"},
    {MultiPlatformType::GooglePlay, "GooglePlay"},
    {MultiPlatformType::EmptyPack, "EmptyPack"},
    {MultiPlatformType::Channel3, "Channel3"},
    {MultiPlatformType::Channel4, "Channel4"},
    {MultiPlatformType::Channel5, "Channel5"},
    {MultiPlatformType::Channel6, "Channel6"},
    {MultiPlatformType::Channel7, "Channel7"},
    {MultiPlatformType::Channel8, "Channel8"},
    {MultiPlatformType::Channel10, "Channel10"},
    {MultiPlatformType::Channel11, "Channel11"},
    {MultiPlatformType::Channel20, "Channel20"},
    {MultiPlatformType::Channel30, "Channel30"},
    {MultiPlatformType::Channel40, "Channel40"},
    {MultiPlatformType::Channel50, "Channel50"},
    {MultiPlatformType::Channel60, "Channel60"},
    {MultiPlatformType::Channel70, "Channel70"},
    {MultiPlatformType::Channel71, "Channel71"},
    {MultiPlatformType::Channel72, "Channel72"},
    {MultiPlatformType::Channel80, "Channel80"},
    {MultiPlatformType::Channel90, "Channel90"},
};

// EmptyPack has three spellings: its table name and these two labels. The labels do not convert
// back: MultiPlatformTypeFromName("Empty") finds no row and gives nullopt.
constexpr const char* kEmptyVersionName = "Empty";
constexpr const char* kEmptyDisplayName = "白包";

}  // namespace

// The view points at a string literal, so it stays valid for the whole run.
std::string_view MultiPlatformTypeName(MultiPlatformType type) {
    for (const auto& row : kPlatformNames)
        if (row.type == type) return row.name;
    return {};
}

// The whole name must match, case included: "iOS" is found, "ios" is not.
std::optional<MultiPlatformType> MultiPlatformTypeFromName(std::string_view name) {
    for (const auto& row : kPlatformNames)
        if (row.name == name) return row.type;
    return std::nullopt;
}

std::string ExtensionMethods::GetVersionPlatform(MultiPlatformType pType) {
    if (pType == MultiPlatformType::EmptyPack) return kEmptyVersionName;
    return std::string(MultiPlatformTypeName(pType));
}

std::string ExtensionMethods::GetName(MultiPlatformType pType) {
    if (pType == MultiPlatformType::EmptyPack) return kEmptyDisplayName;
    return std::string(MultiPlatformTypeName(pType));
}
