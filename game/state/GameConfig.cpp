#include "game/state/GameConfig.h"

#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonWriter.h"

float GameConfig::ScreenRatio = 1.0f;
std::shared_ptr<GameConfig> GameConfig::m_Instance;

namespace {

using Json = engine::json::Json;

bool ReadNumber(const Json& j, float& out) {
    if (!j.is_number()) return false;
    out = j.get<float>();
    return true;
}
bool ReadInt(const Json& j, int& out) {
    if (!j.is_number_integer()) return false;
    out = j.get<int>();
    return true;
}
// A pair is written either as [x, y] or as {"x": .., "y": ..}.
bool ReadVec2(const Json& j, glm::vec2& out) {
    if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
        out = {j[0].get<float>(), j[1].get<float>()};
        return true;
    }
    if (j.is_object() && j.contains("x") && j.contains("y") && j["x"].is_number() && j["y"].is_number()) {
        out = {j["x"].get<float>(), j["y"].get<float>()};
        return true;
    }
    return false;
}
template <class T>
bool ReadIntList(const Json& j, std::vector<T>& out) {
    if (!j.is_array()) return false;
    std::vector<T> items;
    for (const auto& e : j) {
        if (!e.is_number_integer()) return false;
        items.push_back(static_cast<T>(e.get<int>()));
    }
    out = std::move(items);
    return true;
}

struct ConfigField {
    const char* name;
    std::function<bool(GameConfig&, const Json&)> read;
};

const std::vector<ConfigField>& Fields() {
    static const std::vector<ConfigField> fields = {
        {"MaxLevel", [](GameConfig& c, const Json& j) { return ReadInt(j, c.MaxLevel); }},
        {"UiDragThresholdMin", [](GameConfig& c, const Json& j) { return ReadInt(j, c.UiDragThresholdMin); }},
        {"UiDragThresholdMax", [](GameConfig& c, const Json& j) { return ReadInt(j, c.UiDragThresholdMax); }},
        {"RepairCamRotateSpeed", [](GameConfig& c, const Json& j) { return ReadNumber(j, c.RepairCamRotateSpeed); }},
        {"HoodOpenTime", [](GameConfig& c, const Json& j) { return ReadNumber(j, c.HoodOpenTime); }},
        {"RustDis", [](GameConfig& c, const Json& j) { return ReadNumber(j, c.RustDis); }},
        {"SprayDis", [](GameConfig& c, const Json& j) { return ReadNumber(j, c.SprayDis); }},
        {"ToolRotateCarHalfEdge",
         [](GameConfig& c, const Json& j) { return ReadNumber(j, c.ToolRotateCarHalfEdge); }},
        {"ToolRotateXLimitVec", [](GameConfig& c, const Json& j) { return ReadVec2(j, c.ToolRotateXLimitVec); }},
        {"ToolRotateYLimitVec", [](GameConfig& c, const Json& j) { return ReadVec2(j, c.ToolRotateYLimitVec); }},
        {"ToolRotateCarSpeed", [](GameConfig& c, const Json& j) { return ReadNumber(j, c.ToolRotateCarSpeed); }},
        {"CarRustTypes", [](GameConfig& c, const Json& j) { return ReadIntList(j, c.CarRustTypes); }},
        {"CarDirtyTypes", [](GameConfig& c, const Json& j) { return ReadIntList(j, c.CarDirtyTypes); }},
        {"RentEventProbability",
         [](GameConfig& c, const Json& j) { return ReadNumber(j, c.RentEventProbability); }},
        {"DragCamMax", [](GameConfig& c, const Json& j) { return ReadNumber(j, c.DragCamMax); }},
        {"EditorDialogDebugEnable",
         [](GameConfig& c, const Json& j) {
             if (!j.is_boolean()) return false;
             c.EditorDialogDebugEnable = j.get<bool>();
             return true;
         }},
        {"EditorDialogCar",
         [](GameConfig& c, const Json& j) {
             if (!j.is_string()) return false;
             c.EditorDialogCar = j.get<std::string>();
             return true;
         }},
        {"EditorDialogOpes", [](GameConfig& c, const Json& j) { return ReadIntList(j, c.EditorDialogOpes); }},
    };
    return fields;
}

}  // namespace

void GameConfig::EnsureRegistered() {
    static const bool registered = [] {
        engine::Resources::Register(GameConfig::ResourcePath, []() -> std::shared_ptr<engine::Asset> {
            auto text = engine::Resources::LoadText(GameConfig::ResourcePath);
            if (!text) return nullptr;
            auto config = std::make_shared<GameConfig>();
            config->name = GameConfig::ResourcePath;
            if (!config->ReadJson(*text)) return nullptr;
            return config;
        });
        engine::RegisterStaticReset([] {
            ScreenRatio = 1.0f;
            m_Instance.reset();
        });
        return true;
    }();
    (void)registered;
}

bool GameConfig::ReadJson(const std::string& json) {
    auto parsed = engine::json::ParseJson(json);
    if (!parsed || !parsed->is_object()) {
        engine::LogError("GameConfig -> ReadJson: 配置不是有效的JSON对象");
        return false;
    }
    for (const auto& field : Fields()) {
        auto it = parsed->find(field.name);
        if (it == parsed->end()) continue;
        if (!field.read(*this, *it))
            engine::LogWarning(std::string("GameConfig -> ReadJson: 字段类型不对，保留默认值: ") + field.name);
    }
    return true;
}

GameConfig* GameConfig::Instance() {
    EnsureRegistered();
    if (!m_Instance) {
        m_Instance = engine::Resources::Load<GameConfig>(ResourcePath);
        if (!m_Instance) {
            engine::LogError("GameConfig -> Instance: 未找到配置资源GameConfig，使用默认值");
            m_Instance = std::make_shared<GameConfig>();
        }
    }
    return m_Instance.get();
}
