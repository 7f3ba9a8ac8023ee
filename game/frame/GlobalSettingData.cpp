/*
 * Loads the global settings asset, works out which platform is selected, and serves that
 * platform's section of a separate app info JSON. Instance registers the loader, loads the asset
 * and prepares it for a running game. CurPlatform, AppInfoData and CurPlatformData build on one
 * another and cache what they find. CurChanelId uses that section to draw a weighted channel id
 * once and keeps it in Prefs, where later calls find it.
 */
#include "game/frame/GlobalSettingData.h"

#include <cstdint>
#include <functional>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Prefs.h"
#include "game/frame/ExtensionMethods.h"

namespace JubFramework {

std::shared_ptr<GlobalSettingData> GlobalSettingData::instance;

namespace {

using Json = GlobalSettingData::Json;

constexpr const char* kChanelIds = "chanelIds";
// This and the next two markers are what CurChanelId returns when the configuration gives no
// usable list. They are returned before anything is stored, so a later call looks at the
// configuration again.
constexpr const char* kNoPlatformSection = "None_EmptyPlatform";
constexpr const char* kNoChanelKey = "None_EmptyChanelKey";
constexpr const char* kChanelNotArray = "None_EmptyChanelArray";
constexpr int kMaxRate = 100;

// Copies a field only when it exists with the matching JSON type; otherwise out keeps its earlier
// value, which acts as the default. Numbers must be JSON integers, so 3.0 is ignored where 3 is
// read.
template <class T>
void ReadValue(const Json& obj, const char* key, T& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    // Compile-time branches are needed because one body serves bool, string and integer targets,
    // and only the matching conversion is instantiated.
    if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) out = it->template get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (it->is_string()) out = it->template get<std::string>();
    } else {
        if (it->is_number_integer()) out = it->template get<T>();
    }
}

MultiPlatformItem ReadPlatformItem(const Json& j) {
    MultiPlatformItem item;
    // The platform may be given by name or by number. An unknown name is logged and leaves the
    // item's default platform, while the rest of the item is still read.
    if (auto it = j.find("curPlatform"); it != j.end()) {
        if (it->is_string()) {
            if (auto type = MultiPlatformTypeFromName(it->get<std::string>()))
                item.curPlatform = *type;
            else
                engine::LogError("GlobalSettingData -> ReadJson: 未知的平台 " + it->get<std::string>());
        } else if (it->is_number_integer()) {
            item.curPlatform = static_cast<MultiPlatformType>(it->get<int>());
        }
    }
    ReadValue(j, "foldout", item.foldout);
    ReadValue(j, "isSelected", item.isSelected);
    ReadValue(j, "bundleId", item.bundleId);
    ReadValue(j, "bundleVersion", item.bundleVersion);
    ReadValue(j, "iconFolder", item.iconFolder);
    ReadValue(j, "scriptingDefs", item.scriptingDefs);
    ReadValue(j, "CompanyName", item.CompanyName);
    ReadValue(j, "ProductName", item.ProductName);
    ReadValue(j, "bundleVersionCode", item.bundleVersionCode);
    ReadValue(j, "targetSdk", item.targetSdk);
    ReadValue(j, "keystoreName", item.keystoreName);
    ReadValue(j, "keyaliasName", item.keyaliasName);
    // Signing passwords belong to the build machine's secret store, never to a shipped resource.
    for (const char* secret : {"keystorePass", "keyaliasPass"}) {
        // Only the field's name goes to the log; the value is not copied into the item.
        if (j.contains(secret))
            engine::LogError(std::string("GlobalSettingData -> ReadJson: 已忽略 ") + secret);
    }
    return item;
}

// Strings are taken directly because dump would put quotes around them. A numeric id 12 becomes
// "12" and null becomes an empty text.
std::string TextOf(const Json& j) {
    if (j.is_string()) return j.get<std::string>();
    if (j.is_null()) return "";
    return j.dump();
}

}  // namespace

void GlobalSettingData::EnsureRegistered() {
    // The local static runs its initialiser once, on the first call, so repeated calls register
    // neither the loader nor the reset again.
    static const bool registered = [] {
        engine::Resources::Register(ResourcePath, []() -> std::shared_ptr<engine::Asset> {
            auto text = engine::Resources::LoadText(ResourcePath);
            if (!text) return nullptr;
            auto settings = std::make_shared<GlobalSettingData>();
            settings->name = ResourcePath;
            if (!settings->ReadJson(*text)) return nullptr;
            return settings;
        });
        engine::RegisterStaticReset([] { instance.reset(); });
        return true;
    }();
    (void)registered;
}

GlobalSettingData* GlobalSettingData::Instance() {
    if (!instance) {
        // Must come before the load, as Resources learns how to build this asset only here.
        EnsureRegistered();
        instance = engine::Resources::Load<GlobalSettingData>(ResourcePath);
        // The instance stays null after a failure, so the next call tries the load again.
        if (!instance) {
            engine::LogError("GlobalSettingData -> Instance: 未找到全局设置资源 GlobalSettingData");
            return nullptr;
        }
        if (engine::Runtime::HasCurrent()) instance->InitForRunning();
    }
    return instance.get();
}

// Fields missing from the text keep their present values, so a partial object is accepted. Only
// text that is not a JSON object fails.
bool GlobalSettingData::ReadJson(const std::string& text) {
    auto parsed = engine::json::ParseJson(text);
    if (!parsed || !parsed->is_object()) {
        engine::LogError("GlobalSettingData -> ReadJson: 设置不是有效的JSON对象");
        return false;
    }
    const Json& j = *parsed;
    // The enum passes through an int because ReadValue reads integers. Starting from the current
    // value keeps the language when the field is missing.
    int language = static_cast<int>(CurLanguage);
    ReadValue(j, "CurLanguage", language);
    CurLanguage = static_cast<GameLanguage>(language);
    ReadValue(j, "isDebugMode", isDebugMode);
    ReadValue(j, "EnableGUIDebug", EnableGUIDebug);
    ReadValue(j, "IsEmptyPackage", IsEmptyPackage);
    ReadValue(j, "EnableAnalysisLog", EnableAnalysisLog);
    ReadValue(j, "AppInfoTxt", AppInfoTxt);
    if (auto it = j.find("allPlatformItems"); it != j.end() && it->is_array()) {
        // The old list is cleared only once a replacement array is known to exist; entries that
        // are not objects are dropped.
        allPlatformItems.clear();
        for (const auto& item : *it)
            if (item.is_object()) allPlatformItems.push_back(ReadPlatformItem(item));
    }
    return true;
}

// Forgets the parsed app info and the selected index, so both are worked out again on next use.
void GlobalSettingData::InitForRunning() {
    m_AppInfoData.reset();
    m_AppInfoRead = false;
    m_CurPlatform.reset();
    if (engine::Runtime::HasCurrent() &&
        engine::Runtime::Current().device().platform == engine::Platform::Editor) {
        // A build switched to another platform in the editor draws its own channel.
        const std::string platform = CurPlatformName();
        // Deleting the stored id makes the next CurChanelId call draw from the new platform's
        // list. Recording the platform at the same time keeps the next start from deleting that
        // new id. With no platform selected, the stored values stay as they are.
        if (!platform.empty() && platform != LastSelectPlatform()) {
            engine::Prefs::DeleteKey(CurChanelIdKey);
            SetLastSelectPlatform(platform);
        }
    }
    engine::LogError("GlobalSettingData -> InitForRunning ");
}

// Picks the first selected item and remembers its index rather than its address, since refilling
// the vector would invalidate a pointer. The bounds check covers a list that has become shorter
// since. The returned pointer is good only while allPlatformItems is unchanged.
const MultiPlatformItem* GlobalSettingData::CurPlatform() {
    if (!m_CurPlatform) {
        for (size_t i = 0; i < allPlatformItems.size(); ++i) {
            if (allPlatformItems[i].isSelected) {
                m_CurPlatform = i;
                break;
            }
        }
    }
    if (!m_CurPlatform || *m_CurPlatform >= allPlatformItems.size()) {
        engine::LogError("GlobalSettingData -> CurPlatform: 没有选中的平台，请检查GlobalSettingData");
        return nullptr;
    }
    return &allPlatformItems[*m_CurPlatform];
}

std::string GlobalSettingData::CurPlatformName() {
    const MultiPlatformItem* platform = CurPlatform();
    return platform ? std::string(MultiPlatformTypeName(platform->curPlatform)) : std::string();
}

const GlobalSettingData::Json* GlobalSettingData::AppInfoData() {
    if (!m_AppInfoRead) {
        // Set before the attempt so that a missing or broken file is loaded and logged once. Later
        // calls return null quietly until InitForRunning clears the flag.
        m_AppInfoRead = true;
        auto text = engine::Resources::Load<engine::TextAsset>(AppInfoTxt);
        if (!text) {
            engine::LogError("GlobalSettingData -> AppInfoData: 未找到 " + AppInfoTxt + " 文件");
        } else if (auto parsed = engine::json::ParseJson(text->text); !parsed || !parsed->is_object()) {
            engine::LogError("GlobalSettingData -> AppInfoData: " + AppInfoTxt + " 不是有效的JSON对象");
        } else {
            // A variable declared in an if condition lives on in its else branch, so parsed can be
            // moved from here instead of being copied.
            m_AppInfoData = std::move(*parsed);
        }
    }
    return m_AppInfoData ? &*m_AppInfoData : nullptr;
}

// Needs both a selected platform and an app info object whose key equals the platform's name. A
// section that is found is kept as a copy, so its pointer does not depend on m_AppInfoData. A miss
// is not cached and is logged on each call.
const GlobalSettingData::Json* GlobalSettingData::CurPlatformData() {
    if (m_CurPlatformData) return &*m_CurPlatformData;
    const std::string platform = CurPlatformName();
    const Json* info = AppInfoData();
    if (info && !platform.empty()) {
        auto it = info->find(platform);
        if (it != info->end() && it->is_object()) {
            m_CurPlatformData = *it;
            return &*m_CurPlatformData;
        }
    }
    engine::LogError("未发现平台[" + platform + "]的配置，请检查appinfo文件！");
    return nullptr;
}

// Returns the value itself, not a yes or no. A key present with JSON null gives a non-null
// pointer, so callers still have to check the type. The pointer refers into the cached platform
// section.
const GlobalSettingData::Json* GlobalSettingData::HasDataByKey(const std::string& pKey) {
    const Json* section = CurPlatformData();
    if (!section) return nullptr;
    auto it = section->find(pKey);
    if (it == section->end()) {
        engine::LogError("当前平台[" + CurPlatformName() + "]未配置 " + pKey + " 的key，功能未开启");
        return nullptr;
    }
    return &*it;
}

std::string GlobalSettingData::LastSelectPlatform() {
    return engine::Prefs::GetString(LastSelectPlatformKey, "");
}

void GlobalSettingData::SetLastSelectPlatform(const std::string& value) {
    engine::Prefs::SetString(LastSelectPlatformKey, value);
}

// A stored id is returned without reading the app info at all. Otherwise the platform's list
// becomes id and rate pairs, ChanelByDraw picks one, and the pick is stored for later calls.
std::string GlobalSettingData::CurChanelId() {
    const std::string stored = engine::Prefs::GetString(CurChanelIdKey, "");
    if (!stored.empty()) {
        engine::LogError("Chanel Id 已经存在 为[" + stored + "]");
        // Records the current platform so that the next start in the editor sees no switch and
        // keeps this id.
        SetLastSelectPlatform(CurPlatformName());
        return stored;
    }
    const Json* section = CurPlatformData();
    if (!section) return kNoPlatformSection;
    const std::string platform = CurPlatformName();
    auto ids = section->find(kChanelIds);
    if (ids == section->end()) {
        engine::LogError("未发现平台[" + platform + "]的ChanelId配置，请检查appinfo文件！");
        return kNoChanelKey;
    }
    if (!ids->is_array()) {
        engine::LogError("平台[" + platform + "]的ChanelId配置不是数组，请检查appinfo文件！");
        return kChanelNotArray;
    }
    std::vector<std::pair<std::string, int>> rates;
    for (const auto& entry : *ids) {
        std::string id;
        int rate = 0;
        // An entry that is not an object goes in as an empty id with rate 0 instead of stopping
        // the draw.
        if (entry.is_object()) {
            if (auto it = entry.find("id"); it != entry.end()) id = TextOf(*it);
            if (auto it = entry.find("rate"); it != entry.end()) rate = RateOf(*it);
        }
        bool repeated = false;
        // The first entry of an id counts and later ones add no weight: A 30, B 50, A 20 totals
        // 80, not 100.
        for (const auto& [known, _] : rates) repeated = repeated || known == id;
        if (repeated) {
            engine::LogError("Chanel Id 出现重复，检查appinfo文件");
            continue;
        }
        rates.emplace_back(std::move(id), rate);
    }
    auto chosen = ChanelByDraw(rates, engine::Random::Range(0, kMaxRate + 1));
    // Weights below 100 leave part of the draw empty: nothing is stored, so the next call draws again.
    if (!chosen) return "";
    engine::LogError("随机到了 Chanel Id 为[" + *chosen + "]");
    // Storing the id ends the drawing, since later calls return at the top while it remains in
    // Prefs.
    engine::Prefs::SetString(CurChanelIdKey, *chosen);
    SetLastSelectPlatform(platform);
    return *chosen;
}

// The whole number in the text of a JSON value: 30 and "30" both read 30. A value that is not a whole
// number (30.5, "30.5", 1e300) or lies outside the int range reads 0, as a rate that does not parse.
int GlobalSettingData::RateOf(const Json& j) {
    constexpr auto kMax = std::numeric_limits<int>::max();
    constexpr auto kMin = std::numeric_limits<int>::min();
    // Unsigned values are tested first because is_number_integer is true for them too. Read as
    // int64, 18446744073709551615 would wrap to -1 and pass the range check below; here it gives
    // 0.
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        return u <= static_cast<std::uint64_t>(kMax) ? static_cast<int>(u) : 0;
    }
    if (j.is_number_integer()) {
        const auto i = j.get<std::int64_t>();
        // The comparison is made in 64 bits before the cast, so an out-of-range value is never
        // narrowed.
        return i >= kMin && i <= kMax ? static_cast<int>(i) : 0;
    }
    if (j.is_string()) return engine::ParseInt(j.get<std::string>());
    // Fractions, booleans, null, arrays and objects all end here.
    return 0;
}

// Adds up the rates in order and returns the first id whose running sum reaches the draw. With A
// 30 and B 50, draws up to 30 give A, 31 to 80 give B, and 81 or more give nothing. The order of
// the list therefore decides which draws belong to which id, and an empty list gives nothing.
std::optional<std::string> GlobalSettingData::ChanelByDraw(
    const std::vector<std::pair<std::string, int>>& pRates, int pDraw) {
    // Wide enough that no list of int rates can overflow it.
    std::int64_t sum = 0;
    for (const auto& [id, rate] : pRates) {
        sum += rate;
        if (sum >= pDraw) return id;
    }
    return std::nullopt;
}

}  // namespace JubFramework
