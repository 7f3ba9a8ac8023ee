#pragma once
// One distribution platform of the build, as the global settings list them.

#include <string>

#include "game/frame/MultiPlatformType.h"

class MultiPlatformItem {
public:
    MultiPlatformItem() = default;
    MultiPlatformItem(MultiPlatformType pType, bool pSelected)
        : curPlatform(pType),
          isSelected(pSelected),
          iconFolder(pType == MultiPlatformType::iOS ? "_Game/UI/_Icons/iOS" : "_Game/UI/_Icons/GP") {}

    bool foldout = true;
    MultiPlatformType curPlatform = MultiPlatformType::iOS;
    bool isSelected = false;
    std::string bundleId;
    std::string bundleVersion = "0.0.1";
    std::string iconFolder;
    std::string scriptingDefs;
    std::string CompanyName;
    std::string ProductName;
    int bundleVersionCode = 1;
    int targetSdk = 28;
    // Signing settings of the build tools; the game never reads them, and the shipped asset leaves them
    // empty.
    std::string keystoreName;
    std::string keystorePass;
    std::string keyaliasName;
    std::string keyaliasPass;
};
