#pragma once
// "analytics.log" in the data folder: one JSON object per line for every call the SDK stand-ins receive,
// kept across runs. Lines collect during a frame and are appended at the end of the frame; the file is
// never rewritten. A killed process leaves every complete line readable and at most one partial last
// line, which ReadLines skips (the next run starts its lines on a fresh line).

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/json/JsonWriter.h"

namespace engine {

class AnalyticsLog : public RuntimeModule {
public:
    static constexpr const char* kFileName = "analytics.log";

    AnalyticsLog();
    ~AnalyticsLog() override;

    // On the current runtime; `line` should be an object (its members keep their order).
    static void Append(const json::Json& line);
    // One call an SDK back-end received: its name, the operation, the fields and the frame.
    static void AppendCall(const char* sdk, const std::string& op, const json::Json& fields);
    // The lines of a log file that parse as JSON, in order; a cut-off or broken line is skipped.
    static std::vector<json::Json> ReadLines(const std::string& path);

    void Add(const json::Json& line);
    void Flush();
    // The full path, empty when the runtime has no data folder.
    const std::string& path() const { return path_; }

    void OnFrameEnd() override {
        if (dirty_) Flush();
    }

private:
    void CloseCutLine();

    std::string path_;
    std::string pending_;
    bool checkedEnd_ = false;
    // A failed write is retried when the next line arrives, not every frame.
    bool dirty_ = false;
};

}  // namespace engine
