/*
 * Sends each message to up to three places: standard error, an append-mode file, and every live
 * LogCapture. The three level functions go through Write, which reads one LogState shared by the
 * whole process. A capture adds its own address to that state when constructed and removes it when
 * destroyed, which keeps the raw pointers valid while Write uses them.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <memory>

namespace engine {
namespace {

struct LogState {
    std::vector<LogCapture*> captures;
    std::unique_ptr<std::ofstream> file;
    bool echo = true;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
        default: return "[info] ";
    }
}

}  // namespace

void Write(LogLevel level, std::string_view text) {
    auto& s = State();
    // The view need not end in a null character, so its length goes in as the precision.
    if (s.echo) std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    if (s.file && s.file->good()) {
        *s.file << Prefix(level) << text << '\n';
        s.file->flush();
    }
    // Captures get the text without the prefix, so a search for "[error]" does not match on the
    // level.
    for (auto* c : s.captures) c->lines_.push_back({level, std::string(text)});
}

void Log(std::string_view text) { Write(LogLevel::Info, text); }
void LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void LogError(std::string_view text) { Write(LogLevel::Error, text); }

namespace logging {
void SetFile(const std::string& path) {
    auto& s = State();
    // Closes the old file first, so reopening the same path appends after all that was written.
    s.file.reset();
    if (!path.empty()) s.file = std::make_unique<std::ofstream>(path, std::ios::app);
}
void SetEcho(bool echo) { State().echo = echo; }
}  // namespace logging

LogCapture::LogCapture() { State().captures.push_back(this); }

LogCapture::~LogCapture() {
    auto& c = State().captures;
    for (auto it = c.begin(); it != c.end(); ++it) {
        if (*it == this) {
            c.erase(it);
            break;
        }
    }
}

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

// Counts lines, not occurrences: "a" in the single line "banana" gives 1.
int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (const auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
