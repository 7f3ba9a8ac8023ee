/*
 * Fills the tuning object from JSON through a table that pairs each field name with a typed
 * reader. A loader registered during static initialization parses the asset text when the resource
 * system asks for it, and Instance requests it on first use and holds the result. The readers
 * share one contract: they assign their output only when the whole value is usable and otherwise
 * return false, which is what lets a default survive a bad entry.
 */
#include "game/state/GameConfig.h"

#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonWriter.h"

float GameConfig::ScreenRatio = 1.0f;
std::shared_ptr<GameConfig> GameConfig::m_Instance;

namespace {

using Json = engine::json::Json;

// Whole numbers pass as well, so both 90 and 90.5 fill a float field.
bool ReadNumber(const Json& j, float& out) {
    if (!j.is_number()) return false;
    out = j.get<float>();
    return true;
}
// Stricter than ReadNumber: 10.0 is a floating-point value in JSON terms and is refused, so an int
// field must be written as 10.
bool ReadInt(const Json& j, int& out) {
    if (!j.is_number_integer()) return false;
    out = j.get<int>();
    return true;
}
// A pair is written either as [x, y] or as {"x": .., "y": ..}.
bool ReadVec2(const Json& j, glm::vec2& out) {
    // The array must have exactly two entries; [1, 2, 3] is refused rather than cut short.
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
// Serves int lists and enum lists alike; the cast does not check that a number names an
// enumerator. Items gather in a local list, so one bad element leaves the old list whole, while an
// empty array is valid and replaces the default with nothing.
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

// Total by design of its last branch: an unknown word or a value that is no string gives Clamp, so
// a wrap mode cannot make a curve fail.
engine::WrapMode ReadWrap(const Json& j) {
    const std::string mode = j.is_string() ? j.get<std::string>() : "";
    return mode == "Loop"       ? engine::WrapMode::Loop
           : mode == "PingPong" ? engine::WrapMode::PingPong
                                : engine::WrapMode::Clamp;
}

// A missing member and one of the wrong type are treated alike, so a misspelt "time" silently
// becomes the fallback instead of rejecting the key.
float NumberOr(const Json& j, const char* name, float fallback) {
    auto it = j.find(name);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

// {"preWrapMode": "Clamp", "postWrapMode": "Clamp", "keys": [{"time", "value", "inTangent", "outTangent"}]}
bool ReadCurve(const Json& j, engine::AnimationCurve& out) {
    if (!j.is_object() || !j.contains("keys") || !j["keys"].is_array()) return false;
    std::vector<engine::Keyframe> keys;
    for (const auto& k : j["keys"]) {
        // One entry that is no object discards the whole curve, not just that key.
        if (!k.is_object()) return false;
        keys.push_back({NumberOr(k, "time", 0), NumberOr(k, "value", 0), NumberOr(k, "inTangent", 0),
                        NumberOr(k, "outTangent", 0)});
    }
    // The wrap modes are set on a local curve after its keys; a mode absent from the JSON stays as
    // the constructor left it.
    engine::AnimationCurve curve(std::move(keys));
    if (j.contains("preWrapMode")) curve.preWrapMode = ReadWrap(j["preWrapMode"]);
    if (j.contains("postWrapMode")) curve.postWrapMode = ReadWrap(j["postWrapMode"]);
    out = std::move(curve);
    return true;
}

// {"mode": "Blend", "colorKeys": [{"time", "color": [r, g, b, a]}], "alphaKeys": [{"time", "alpha"}]}
bool ReadGradient(const Json& j, engine::Gradient& out) {
    if (!j.is_object()) return false;
    std::vector<engine::Gradient::ColorKey> colors;
    std::vector<engine::Gradient::AlphaKey> alphas;
    // Either key list may be absent, in which case an empty one goes to SetKeys. A present but
    // malformed key rejects the gradient as a whole.
    if (auto it = j.find("colorKeys"); it != j.end() && it->is_array()) {
        for (const auto& k : *it) {
            if (!k.is_object() || !k.contains("color") || !k["color"].is_array() || k["color"].size() < 3)
                return false;
            const auto& c = k["color"];
            for (const auto& channel : c)
                if (!channel.is_number()) return false;
            // The alpha channel is optional: [1, 0.5, 0] reads as opaque, [1, 0.5, 0, 0.2] keeps
            // 0.2.
            const float a = c.size() > 3 ? c[3].get<float>() : 1.0f;
            colors.push_back({engine::Color(c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), a),
                              NumberOr(k, "time", 0)});
        }
    }
    if (auto it = j.find("alphaKeys"); it != j.end() && it->is_array()) {
        for (const auto& k : *it) {
            if (!k.is_object()) return false;
            // The initializer follows the member order of AlphaKey, alpha before time; both are
            // floats, so swapping them would still compile.
            alphas.push_back({NumberOr(k, "alpha", 1), NumberOr(k, "time", 0)});
        }
    }
    engine::Gradient gradient;
    gradient.mode = j.value("mode", std::string("Blend")) == "Fixed" ? engine::Gradient::Mode::Fixed
                                                                     : engine::Gradient::Mode::Blend;
    gradient.SetKeys(std::move(colors), std::move(alphas));
    out = std::move(gradient);
    return true;
}

// One row of the table: the exact, case-sensitive JSON name and the function that stores its value
// in the given config.
struct ConfigField {
    const char* name;
    std::function<bool(GameConfig&, const Json&)> read;
};

// A field without a row here is never read from the asset and stays at its default. The table is
// built on the first call, so it does not depend on the order in which static objects of other
// sources are initialized.
const std::vector<ConfigField>& Fields() {
    static const std::vector<ConfigField> fields = {
        {"MaxLevel", [](GameConfig& c, const Json& j) { return ReadInt(j, c.MaxLevel); }},
        {"UiDragThresholdMin", [](GameConfig& c, const Json& j) { return ReadInt(j, c.UiDragThresholdMin); }},
        {"UiDragThresholdMax", [](GameConfig& c, const Json& j) { return ReadInt(j, c.UiDragThresholdMax); }},
        {"RepairCamRotateSpeed",
         [](GameConfig& c, const Json& j) { return ReadNumber(j, c.RepairCamRotateSpeed); }},
        {"HoodOpenTime", [](GameConfig& c, const Json& j) { return ReadNumber(j, c.HoodOpenTime); }},
        {"RustDis", [](GameConfig& c, const Json& j) { return ReadNumber(j, c.RustDis); }},
        {"SprayDis", [](GameConfig& c, const Json& j) { return ReadNumber(j, c.SprayDis); }},
        {"ToolRotateCarHalfEdge",
         [](GameConfig& c, const Json& j) { return ReadNumber(j, c.ToolRotateCarHalfEdge); }},
        {"ToolRotateXLimitVec",
         [](GameConfig& c, const Json& j) { return ReadVec2(j, c.ToolRotateXLimitVec); }},
        {"ToolRotateYLimitVec",
         [](GameConfig& c, const Json& j) { return ReadVec2(j, c.ToolRotateYLimitVec); }},
        {"ToolRotateCarSpeed",
         [](GameConfig& c, const Json& j) { return ReadNumber(j, c.ToolRotateCarSpeed); }},
        {"ToolRotateCarCurve",
         [](GameConfig& c, const Json& j) { return ReadCurve(j, c.ToolRotateCarCurve); }},
        {"DragCamCurve", [](GameConfig& c, const Json& j) { return ReadCurve(j, c.DragCamCurve); }},
        {"ElectricColorCurve",
         [](GameConfig& c, const Json& j) { return ReadGradient(j, c.ElectricColorCurve); }},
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

// The lambda runs once, while static objects are initialized, which puts the loader in place
// without an explicit call. Being the initializer of a static member, it may also touch the
// private m_Instance.
const bool GameConfig::registered_ = [] {
    engine::Resources::Register(ResourcePath, []() -> std::shared_ptr<engine::Asset> {
        auto text = engine::Resources::LoadText(ResourcePath);
        if (!text) return nullptr;
        auto config = std::make_shared<GameConfig>();
        config->name = ResourcePath;
        // Only text that is not a JSON object makes the load fail; a field of the wrong type costs
        // just that field.
        if (!config->ReadJson(*text)) return nullptr;
        return config;
    });
    engine::RegisterStaticReset([] {
        ScreenRatio = 1.0f;
        // Dropping the held object makes the next Instance call load again. Raw pointers taken
        // earlier must not be used past this point.
        m_Instance.reset();
    });
    return true;
}();

// Walks the table, not the JSON, so names without a row are ignored. With {"MaxLevel": "5",
// "RustDis": 0.02} the string is refused with a warning and MaxLevel stays 1, RustDis becomes
// 0.02, and the result is still true.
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
            engine::LogWarning(std::string("GameConfig -> ReadJson: 字段类型不对，保留默认值: ") +
                               field.name);
    }
    return true;
}

// The returned pointer is owned by m_Instance; callers must not delete it.
GameConfig* GameConfig::Instance() {
    if (!m_Instance) {
        m_Instance = engine::Resources::Load<GameConfig>(ResourcePath);
        if (!m_Instance) {
            engine::LogError("GameConfig -> Instance: 未找到配置资源GameConfig，使用默认值");
            // The defaults are held like a loaded asset, so the failed load and its error line are
            // not repeated on every call.
            m_Instance = std::make_shared<GameConfig>();
        }
    }
    return m_Instance.get();
}
