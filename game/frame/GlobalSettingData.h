#pragma once
// The build-wide settings asset "GlobalSettingData": debug and log switches, the distribution platforms
// with the one this build is for, and the name of the "appInfo" JSON from which each consumer gets the
// selected platform's section (channel ids, SDK identifiers). The distribution channel is drawn once
// per installation by weight and kept in the key-value store.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/json/JsonWriter.h"
#include "game/frame/GameLanguage.h"
#include "game/frame/MultiPlatformItem.h"

namespace JubFramework {

class GlobalSettingData : public engine::Asset {
public:
    using Json = engine::json::Json;

    static constexpr const char* ResourcePath = "GlobalSettingData";
    static constexpr const char* CurChanelIdKey = "GameCurChanelId";
    static constexpr const char* LastSelectPlatformKey = "LastSelectPlatform";

    // Loaded on first use; null when the resource is missing or unreadable (logged).
    static GlobalSettingData* Instance();

    GameLanguage CurLanguage = GameLanguage::ChineseSimplified;
    bool isDebugMode = false;
    bool EnableGUIDebug = false;
    bool IsEmptyPackage = false;
    bool EnableAnalysisLog = false;
    std::vector<MultiPlatformItem> allPlatformItems{{MultiPlatformType::iOS, false},
                                                    {MultiPlatformType::GooglePlay, true}};
    std::string AppInfoTxt = "appInfo";

    // The first selected platform; null (logged) when none is.
    const MultiPlatformItem* CurPlatform();
    // The selected platform's member name, "" without one.
    std::string CurPlatformName();
    // The selected platform's section of "appInfo"; null (logged) when it has none.
    const Json* CurPlatformData();
    // "appInfo" parsed once; null (logged once) when the resource is missing or not a JSON object.
    const Json* AppInfoData();
    // The member of the platform section, or null.
    const Json* HasDataByKey(const std::string& pKey);
    // The channel id, drawn on first need and stored for the installation.
    std::string CurChanelId();
    static std::string LastSelectPlatform();
    static void SetLastSelectPlatform(const std::string& value);

    void InitForRunning();

    // The channel a draw of 0 to 100 picks: the first id at which the running sum of rates reaches it.
    static std::optional<std::string> ChanelByDraw(const std::vector<std::pair<std::string, int>>& pRates,
                                                   int pDraw);
    // The weight of a "chanelIds" entry's "rate": its whole number, else 0.
    static int RateOf(const Json& pRate);

    // Reads the asset's JSON text; false (nothing changed) when it is not a JSON object.
    bool ReadJson(const std::string& text);

    static void EnsureRegistered();

private:
    static std::shared_ptr<GlobalSettingData> instance;

    std::optional<Json> m_AppInfoData;
    bool m_AppInfoRead = false;
    std::optional<Json> m_CurPlatformData;
    std::optional<size_t> m_CurPlatform;
};

}  // namespace JubFramework
