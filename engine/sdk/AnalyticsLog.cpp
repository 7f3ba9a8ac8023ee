#include "engine/sdk/AnalyticsLog.h"

#include "engine/core/Resources.h"
#include "engine/storage/Files.h"

namespace engine {

AnalyticsLog::AnalyticsLog() {
    const std::string dir = Resources::DataPath();
    if (!dir.empty()) path_ = dir + "/" + kFileName;
}

AnalyticsLog::~AnalyticsLog() {
    Flush();
}

void AnalyticsLog::Append(const json::Json& line) {
    Runtime::Current().Module<AnalyticsLog>().Add(line);
}

void AnalyticsLog::Add(const json::Json& line) {
    if (path_.empty()) return;
    // Readable UTF-8 rather than the save files' escapes; bad bytes become U+FFFD instead of throwing.
    pending_ += line.dump(-1, ' ', false, json::Json::error_handler_t::replace);
    pending_ += '\n';
    dirty_ = true;
}

void AnalyticsLog::Flush() {
    dirty_ = false;
    if (pending_.empty() || path_.empty()) return;
    if (!loaded_) {
        // Earlier runs' lines stay in front of ours.
        content_ = Files::ReadText(path_).value_or("");
        if (!content_.empty() && content_.back() != '\n') content_ += '\n';
        loaded_ = true;
    }
    const size_t before = content_.size();
    content_ += pending_;
    if (Files::WriteAtomic(path_, content_)) {
        pending_.clear();
    } else {
        // The lines wait for the next attempt; the failure is already logged.
        content_.resize(before);
    }
}

void AnalyticsLog::AppendCall(const char* sdk, const std::string& op, const json::Json& fields) {
    json::Json line = json::Json::object();
    line["sdk"] = sdk;
    line["op"] = op;
    for (auto& [k, v] : fields.items()) line[k] = v;
    line["frame"] = Runtime::Current().frameCount();
    Append(line);
}

}  // namespace engine
