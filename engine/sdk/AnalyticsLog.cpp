#include "engine/sdk/AnalyticsLog.h"

#include <sstream>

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

// A run killed mid-line left a partial last line; ours must not be glued onto it.
void AnalyticsLog::CloseCutLine() {
    checkedEnd_ = true;
    const auto last = Files::LastByte(path_);
    if (last && *last != '\n') pending_.insert(0, 1, '\n');
}

void AnalyticsLog::Flush() {
    dirty_ = false;
    if (pending_.empty() || path_.empty()) return;
    if (!checkedEnd_) CloseCutLine();
    size_t written = 0;
    // What reached the file stays there; the rest waits for the next attempt (the failure is logged).
    Files::Append(path_, pending_, written);
    pending_.erase(0, written);
}

std::vector<json::Json> AnalyticsLog::ReadLines(const std::string& path) {
    std::vector<json::Json> lines;
    std::istringstream in(Files::ReadText(path).value_or(""));
    std::string line;
    while (std::getline(in, line)) {
        auto parsed = json::ParseJson(line);
        if (parsed && parsed->is_object()) lines.push_back(std::move(*parsed));
    }
    return lines;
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
