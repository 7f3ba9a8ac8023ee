#pragma once
// Stand-in for the analytics service's SDK: start with an app key and a channel, a switch for its own
// log, events (by name, with one value, with a map of values) and page begin and end. Nothing comes back.
// It records every call (events handed over before the start included, marked so) and appends each as
// a JSON line to "analytics.log".

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/json/JsonWriter.h"

namespace engine {

class AnalyticsServiceSdk : public RuntimeModule {
public:
    using Values = std::vector<std::pair<std::string, std::string>>;

    static AnalyticsServiceSdk& Get() { return Runtime::Current().Module<AnalyticsServiceSdk>(); }

    void Start(const std::string& appKey, const std::string& channel);
    void SetLogEnabled(bool enabled);
    void Event(const std::string& name);
    void Event(const std::string& name, const std::string& value);
    void Event(const std::string& name, const Values& values);
    void PageBegin(const std::string& page);
    void PageEnd(const std::string& page);

    struct Received {
        enum class Kind { Plain, Value, Map };
        Kind kind = Kind::Plain;
        std::string name;
        Values values;  // Value: one pair with an empty key
        bool beforeStart = false;
    };
    bool Started() const { return startCount_ > 0; }
    int StartCount() const { return startCount_; }
    const std::string& AppKey() const { return appKey_; }
    const std::string& Channel() const { return channel_; }
    bool LogEnabled() const { return logEnabled_; }
    const std::vector<Received>& Events() const { return events_; }
    std::vector<std::string> EventNames() const;
    // "begin:Name" and "end:Name", in call order.
    const std::vector<std::string>& Pages() const { return pages_; }

private:
    void Record(const std::string& op, json::Json fields);
    void Keep(Received r, json::Json fields);

    int startCount_ = 0;
    std::string appKey_;
    std::string channel_;
    bool logEnabled_ = false;
    std::vector<Received> events_;
    std::vector<std::string> pages_;
};

}  // namespace engine
