/*
 * Keeps what the SDK receives in memory and sends each call on to the shared log as one JSON line.
 * The three Event overloads build an entry plus the fields to log and meet in Keep, which marks
 * whether Start had run. The other calls update their own members and go straight to Record.
 */
#include "engine/sdk/AnalyticsServiceSdk.h"

#include "engine/sdk/AnalyticsLog.h"

namespace engine {
namespace {
constexpr const char* kSdkName = "analytics";
}  // namespace

void AnalyticsServiceSdk::Record(const std::string& op, json::Json fields) {
    AnalyticsLog::AppendCall(kSdkName, op, fields);
}

void AnalyticsServiceSdk::Start(const std::string& appKey, const std::string& channel) {
    ++startCount_;
    appKey_ = appKey;
    channel_ = channel;
    Record("start", {{"app_key", appKey}, {"channel", channel}});
}

void AnalyticsServiceSdk::SetLogEnabled(bool enabled) {
    logEnabled_ = enabled;
    Record("log_enabled", {{"enabled", enabled}});
}

// Sets beforeStart from the start count at this moment, replacing whatever the caller passed, so
// an event that came before Start stays marked after a later one.
void AnalyticsServiceSdk::Keep(Received r, json::Json fields) {
    r.beforeStart = !Started();
    json::Json line = {{"name", r.name}};
    for (auto& [k, v] : fields.items()) line[k] = v;
    if (r.beforeStart) line["before_start"] = true;
    // The move empties r, so it has to follow the last reads of r.name and r.beforeStart.
    events_.push_back(std::move(r));
    Record("event", std::move(line));
}

void AnalyticsServiceSdk::Event(const std::string& name) {
    Keep({Received::Kind::Plain, name, {}, false}, json::Json::object());
}

void AnalyticsServiceSdk::Event(const std::string& name, const std::string& value) {
    Keep({Received::Kind::Value, name, {{"", value}}, false}, {{"value", value}});
}

void AnalyticsServiceSdk::Event(const std::string& name, const Values& values) {
    json::Json map = json::Json::object();
    // A repeated key keeps its last value in the log, while the entry keeps both pairs: (a, 1),
    // (a, 2) logs a as 2.
    for (const auto& [k, v] : values) map[k] = v;
    Keep({Received::Kind::Map, name, values, false}, {{"values", map}});
}

void AnalyticsServiceSdk::PageBegin(const std::string& page) {
    pages_.push_back("begin:" + page);
    Record("page_begin", {{"page", page}});
}

void AnalyticsServiceSdk::PageEnd(const std::string& page) {
    pages_.push_back("end:" + page);
    Record("page_end", {{"page", page}});
}

std::vector<std::string> AnalyticsServiceSdk::EventNames() const {
    std::vector<std::string> names;
    names.reserve(events_.size());
    for (const auto& e : events_) names.push_back(e.name);
    return names;
}

}  // namespace engine
