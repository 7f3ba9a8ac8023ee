#pragma once
// Log lines go to standard error and, once a data folder is known, to "game.log" in it.
// Tests capture lines through LogCapture instead of scraping stderr.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

void Log(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);
void Write(LogLevel level, std::string_view text);

namespace logging {
// Appends every later line to this file (empty path: stop writing to a file).
void SetFile(const std::string& path);
// While false, nothing reaches standard error (lines are still captured and written to the file).
void SetEcho(bool echo);
}  // namespace logging

// Collects every line written while it lives. Captures nest; each sees all lines.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

private:
    friend void Write(LogLevel, std::string_view);
    std::vector<LogLine> lines_;
};

}  // namespace engine
