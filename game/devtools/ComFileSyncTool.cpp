/*
 * Reads the tool's settings from a JSON text resource and keeps one shared instance. During static
 * initialization a loader for ResourcePath and a reset callback are registered; Instance asks
 * Resources for that path on first use.
 */
#include "game/devtools/ComFileSyncTool.h"

#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonWriter.h"

std::shared_ptr<ComFileSyncTool> ComFileSyncTool::instance;

namespace {

template <class T>
void Read(const engine::json::Json& j, const char* key, T& into) {
    auto it = j.find(key);
    if (it == j.end()) return;
    // Only the branch matching T is compiled. A missing key or a value of another type leaves the
    // field unchanged.
    if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) into = it->get<bool>();
    } else {
        if (it->is_string()) into = it->get<std::string>();
    }
}

const bool kRegistered = [] {
    engine::Resources::Register(ComFileSyncTool::ResourcePath, []() -> std::shared_ptr<engine::Asset> {
        auto text = engine::Resources::LoadText(ComFileSyncTool::ResourcePath);
        auto tool = std::make_shared<ComFileSyncTool>();
        // Absent text or invalid JSON gives null instead of a tool with default settings.
        if (!text || !tool->ReadJson(*text)) return nullptr;
        return tool;
    });
    engine::RegisterStaticReset(&ComFileSyncTool::ResetInstance);
    return true;
}();

}  // namespace

ComFileSyncTool* ComFileSyncTool::Instance() {
    // After a failed load instance stays null, so the caller gets null and the next call tries
    // again.
    if (!instance) instance = engine::Resources::Load<ComFileSyncTool>(ResourcePath);
    return instance.get();
}

bool ComFileSyncTool::ReadJson(const std::string& pText) {
    auto parsed = engine::json::ParseJson(pText);
    // Returns before any field is touched, so a failed parse keeps the earlier settings.
    if (!parsed || !parsed->is_object()) {
        engine::LogError("ComFileSyncTool -> ReadJson: 不是有效的JSON对象");
        return false;
    }
    Read(*parsed, "EnableSync", EnableSync);
    // Cleared even when the key is absent, so a second read replaces the rows.
    FileItems.clear();
    if (auto it = parsed->find("FileItems"); it != parsed->end() && it->is_array()) {
        for (const auto& row : *it) {
            if (!row.is_object()) continue;
            SyncFileItem item;
            Read(row, "FoldOut", item.FoldOut);
            Read(row, "EnableSync", item.EnableSync);
            Read(row, "Note", item.Note);
            Read(row, "Url", item.Url);
            Read(row, "LocalFilePath", item.LocalFilePath);
            Read(row, "SkipDownload", item.SkipDownload);
            Read(row, "UpdateTime", item.UpdateTime);
            FileItems.push_back(std::move(item));
        }
    }
    return true;
}
