#pragma once
// The settings asset "GameVibrationConfig": named haptic presets for whoever wants a haptic by name, with
// the strength the game's own transients use. Loaded on first use from resources/GameVibrationConfig.json.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/haptics/Haptics.h"

class GameVibrationConfig : public engine::Asset {
public:
    static constexpr const char* ResourcePath = "GameVibrationConfig";

    static float ComIntensity;
    static float ComSharpness;
    static float ComDuration;

    std::vector<engine::HapticPresetRecord> AllItems;
    std::map<std::string, engine::HapticPresetRecord> PresetItemDic;

    // Null (logged) when the asset is missing or not JSON.
    static GameVibrationConfig* Instance();

    // Fills AllItems from the asset's text; false (logged) when it is not a JSON object.
    bool ReadJson(const std::string& text);
    // PresetItemDic from AllItems; the first record of a name wins.
    void InitForRunning();
    // The record of a name, or null.
    const engine::HapticPresetRecord* Find(const std::string& name) const;

    static void ResetForRestart();

private:
    static std::shared_ptr<GameVibrationConfig> instance;
};
