#pragma once
// Synchronous file access for the data folder. Every write goes through WriteAtomic, so a reader
// (or the next start after a crash) sees either the old file or the new one, never half of each.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
public:
    static bool Exists(const std::string& path);
    // Missing file: nullopt without a log line. Unreadable file: nullopt and an error line.
    static std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& path);
    // As ReadBytes; a leading UTF-8 byte-order mark is dropped.
    static std::optional<std::string> ReadText(const std::string& path);

    // Writes a temp file beside `path`, syncs it and renames it over `path`. On failure the old file
    // stays as it was, the temp file is removed, an error naming `path` is logged and false returned.
    static bool WriteAtomic(const std::string& path, std::string_view bytes);
    static bool WriteAtomic(const std::string& path, const std::vector<std::uint8_t>& bytes);

    // True when nothing is left at `path` (a missing file is not an error).
    static bool Delete(const std::string& path);

    // Full paths of the regular files directly in `folder` whose names match `pattern`
    // ('*' any run of characters, '?' one character), sorted by name.
    static std::vector<std::string> ListTopLevel(const std::string& folder, std::string_view pattern);

    // Renames a damaged file to "<path>.bad", replacing an older one, so its contents are kept for a
    // person to look at while the caller starts afresh.
    static bool SetAside(const std::string& path);

    static bool MakeDirs(const std::string& path);

    static bool MatchesPattern(std::string_view name, std::string_view pattern);

    // Test hook: called before each step of WriteAtomic; returning true makes that step fail as a
    // full disk would. An empty function removes the hook.
    enum class WriteStep { Open, Write, Sync, Rename };
    using WriteFault = std::function<bool(WriteStep step, const std::string& path)>;
    static void SetWriteFault(WriteFault fault);
};

}  // namespace engine
