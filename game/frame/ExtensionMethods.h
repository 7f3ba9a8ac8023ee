#pragma once
// Display names of the distribution platforms.

#include <string>

#include "game/frame/MultiPlatformType.h"

class ExtensionMethods {
public:
    ExtensionMethods() = delete;

    // What the version label shows: "Empty" for the build without an ad SDK, else the member name.
    static std::string GetVersionPlatform(MultiPlatformType pType);
    static std::string GetName(MultiPlatformType pType);
};
