/*
 * Loads named haptic presets from a JSON resource and looks them up by name. A loader registered
 * during static initialisation fills AllItems through ReadJson; the first Instance() call triggers
 * the load and, when a runtime is current, has InitForRunning index the records for Find. A static
 * reset drops the shared instance, so the next call asks Resources again.
 */
#include "game/frame/GameVibrationConfig.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonWriter.h"

float GameVibrationConfig::ComIntensity = 0.9f;
float GameVibrationConfig::ComSharpness = 0.3f;
float GameVibrationConfig::ComDuration = 0.01f;
std::shared_ptr<GameVibrationConfig> GameVibrationConfig::instance;

namespace {

// The variable exists for its initialiser, which registers the loader without any explicit call.
// The loader returns null for a missing text or a failed ReadJson.
[[maybe_unused]] const bool g_registered = [] {
    engine::Resources::Register(GameVibrationConfig::ResourcePath, []() -> std::shared_ptr<engine::Asset> {
        auto text = engine::Resources::LoadText(GameVibrationConfig::ResourcePath);
        if (!text) return nullptr;
        auto config = std::make_shared<GameVibrationConfig>();
        config->name = GameVibrationConfig::ResourcePath;
        if (!config->ReadJson(*text)) return nullptr;
        return config;
    });
    return true;
}();

[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { GameVibrationConfig::ResetForRestart(); });
    return true;
}();

float Number(const engine::json::Json& j, const char* key) {
    const auto it = j.find(key);
    // A missing key or a value of another type reads as 0, so one bad field does not reject the
    // record.
    return it != j.end() && it->is_number() ? it->get<float>() : 0.0f;
}

}  // namespace

void GameVibrationConfig::ResetForRestart() {
    instance.reset();
}

GameVibrationConfig* GameVibrationConfig::Instance() {
    if (!instance) {
        instance = engine::Resources::Load<GameVibrationConfig>(ResourcePath);
        // A failed load is not remembered: each later call tries again and logs again.
        if (!instance) {
            engine::LogError("GameVibrationConfig -> Instance: 未找到震动配置 GameVibrationConfig");
            return nullptr;
        }
        if (engine::Runtime::HasCurrent()) instance->InitForRunning();
    }
    return instance.get();
}

bool GameVibrationConfig::ReadJson(const std::string& text) {
    auto parsed = engine::json::ParseJson(text);
    if (!parsed || !parsed->is_object()) {
        engine::LogError("GameVibrationConfig -> ReadJson: 震动配置不是有效的JSON对象");
        return false;
    }
    AllItems.clear();
    const auto items = parsed->find("AllItems");
    // An object without an AllItems array still counts as a valid config, just one with no
    // presets.
    if (items == parsed->end() || !items->is_array()) return true;
    for (const auto& item : *items) {
        if (!item.is_object()) continue;
        engine::HapticPresetRecord r;
        if (auto it = item.find("name"); it != item.end() && it->is_string()) r.name = it->get<std::string>();
        if (auto it = item.find("preset"); it != item.end() && it->is_string())
            r.preset = engine::HapticPresetFromName(it->get<std::string>());
        r.intensity = Number(item, "intensity");
        r.sharpness = Number(item, "sharpness");
        r.duration = Number(item, "duration");
        AllItems.push_back(std::move(r));
    }
    return true;
}

void GameVibrationConfig::InitForRunning() {
    PresetItemDic.clear();
    // Because emplace ignores a name already present, two records "a" with intensities 0.2 and 0.8
    // leave Find returning 0.2.
    for (const auto& item : AllItems) PresetItemDic.emplace(item.name, item);
}

// Searches the index rather than AllItems, so it finds nothing before InitForRunning. The pointer
// refers into the map and ends with the next rebuild or with the config.
const engine::HapticPresetRecord* GameVibrationConfig::Find(const std::string& name) const {
    const auto it = PresetItemDic.find(name);
    return it == PresetItemDic.end() ? nullptr : &it->second;
}
