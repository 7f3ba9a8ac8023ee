#pragma once
// The distribution platforms a build can be made for. A member's name is the name of its section in
// the "appInfo" JSON, so the names below are data: renaming one orphans that platform's section.

#include <optional>
#include <string_view>

enum class MultiPlatformType : int {
    iOS = 0,
    GooglePlay = 1,
    EmptyPack = 2,
    Channel3 = 3,
    Channel4 = 4,
    Channel5 = 5,
    Channel6 = 6,
    Channel7 = 7,
    Channel8 = 8,
    Channel10 = 10,
    Channel11 = 11,
    Channel20 = 20,
    Channel30 = 30,
    Channel40 = 40,
    Channel50 = 50,
    Channel60 = 60,
    Channel70 = 70,
    Channel71 = 71,
    Channel72 = 72,
    Channel80 = 80,
    Channel90 = 90,
};

// The member name ("GooglePlay"); "" for a value that is not a member.
std::string_view MultiPlatformTypeName(MultiPlatformType type);
std::optional<MultiPlatformType> MultiPlatformTypeFromName(std::string_view name);
