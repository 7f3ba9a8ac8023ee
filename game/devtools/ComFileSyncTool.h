#pragma once
// A development settings asset listing remote files to fetch into the project ("_GLD/_ComFileSyncTool", a
// JSON resource). Nothing in the game reads the list; the addresses are data of the asset.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Resources.h"

struct SyncFileItem {
    bool FoldOut = true;
    bool EnableSync = true;
    std::string Note;
    std::string Url;
    std::string LocalFilePath;
    bool SkipDownload = false;
    std::string UpdateTime;
};

class ComFileSyncTool : public engine::Asset {
public:
    static constexpr const char* ResourcePath = "_GLD/_ComFileSyncTool";
    static constexpr const char* CREATE_ASSET_PATH = "_GLD/_ComFileSyncTool.json";
    static constexpr const char* CREATE_ASSET_Folder = "_GLD";

    bool EnableSync = false;
    std::vector<SyncFileItem> FileItems;

    // Loaded on first use and kept; null when the resource is missing or not such an asset.
    static ComFileSyncTool* Instance();
    static void ResetInstance() { instance.reset(); }
    // False (nothing changed) when the text is not a JSON object.
    bool ReadJson(const std::string& pText);

private:
    static std::shared_ptr<ComFileSyncTool> instance;
};
