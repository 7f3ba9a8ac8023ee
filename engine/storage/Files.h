#pragma once
// File access for the data folder. Every whole-file write goes through WriteAtomic (or the background
// writer, which uses WriteAtomicQuiet), so a reader or the next start after a crash sees either the old
// file or the new one, never half of each. Reads and writes of a path first wait for the background
// writer's pending writes of that path, so a file never goes back to older text.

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
    // As ReadText, with the reason in `error` when the file exists but could not be read whole
    // (`error` stays empty for a missing file).
    static std::optional<std::string> ReadText(const std::string& path, std::string& error);

    // Writes a temp file beside `path`, syncs it, renames it over `path` and syncs the folder (so the
    // rename itself survives a power cut). On failure the old file stays as it was, the temp file is
    // removed, an error naming `path` is logged and false returned.
    static bool WriteAtomic(const std::string& path, std::string_view bytes);
    static bool WriteAtomic(const std::string& path, const std::vector<std::uint8_t>& bytes);
    // As WriteAtomic without waiting for the background writer and without logging: on failure
    // `error` holds the line to log. Safe on any thread.
    // With `keepPrevious` the file being replaced becomes "<path>.prev" in the same step (see PreviousPath).
    static bool WriteAtomicQuiet(const std::string& path, std::string_view bytes, std::string& error,
                                 bool keepPrevious = false);

    // The generation a keepPrevious write replaced: what a reader falls back to when `path` is damaged.
    static std::string PreviousPath(const std::string& path) { return path + ".prev"; }

    // Several files of one folder replaced together: after a kill or power cut at any point the next
    // start (FinishInterruptedCommit) sees either all of them old or all of them new. Each is written to
    // its temp file and synced, then the commit record naming the renames is written and synced, the
    // renames are done, the folder synced and the record removed. Quiet and safe on any thread, as
    // WriteAtomicQuiet. Files in different folders are each written on their own.
    struct CommitFile {
        std::string path;
        std::string_view bytes;
        bool keepPrevious = false;
    };
    static bool CommitQuiet(const std::vector<CommitFile>& files, std::string& error);
    static constexpr std::string_view kCommitRecord = "commit.pending";
    // At start, before anything reads the folder: a complete commit record left by a kill is carried
    // out (its remaining renames done), an incomplete one dropped (its temp files go with
    // RemoveLeftoverTemps). Logs what it did. True when a commit was finished.
    static bool FinishInterruptedCommit(const std::string& folder);

    // The file's last byte; nullopt when it is missing, empty or unreadable.
    static std::optional<char> LastByte(const std::string& path);
    // Appends `bytes` at the end of `path` (created when missing) in as few writes as it takes. False
    // with an error line when not all of them reached the file; `written` says how many did.
    static bool Append(const std::string& path, std::string_view bytes, size_t& written);

    // Removes the temp files that writes killed before their rename left directly in `folder`
    // (those of this process excepted); logs their count once. Returns that count.
    static size_t RemoveLeftoverTemps(const std::string& folder);
    static bool IsTempName(std::string_view name);

    // True when nothing is left at `path` (a missing file is not an error).
    static bool Delete(const std::string& path);

    // Full paths of the regular files directly in `folder` whose names match `pattern`
    // ('*' any run of characters, '?' one character), sorted by name.
    static std::vector<std::string> ListTopLevel(const std::string& folder, std::string_view pattern);

    // Renames a damaged file to "<path>.bad" (or "<path>.bad.1", ".bad.2", ... when older ones exist,
    // which are never replaced), so its contents are kept for a person to look at while the caller
    // starts afresh. Returns the new path; nullopt with an error line when the file stays where it was.
    static std::optional<std::string> SetAside(const std::string& path);

    static bool MakeDirs(const std::string& path);

    static bool MatchesPattern(std::string_view name, std::string_view pattern);

    // Test hook: called before each step of WriteAtomic, CommitQuiet, Append (Open, Write) and SetAside,
    // on the thread doing it; returning true makes that step fail as a full disk would (a kill test
    // may end the process there instead). Setting it first waits for
    // the background writer, so each write meets the hook that was set when it was handed over. An
    // empty function removes the hook.
    enum class WriteStep { Open, Write, Sync, Rename, SetAside, Link, Record };
    using WriteFault = std::function<bool(WriteStep step, const std::string& path)>;
    static void SetWriteFault(WriteFault fault);
    // While on, every write, append, delete and set-aside of this process fails quietly, as after a kill:
    // the front end's restart lets the old game go without its teardown reaching the disk.
    static void SetProcessCut(bool on);
    static bool ProcessCut();
    // Test hook: returning true makes reading that path fail with an I/O error.
    using ReadFault = std::function<bool(const std::string& path)>;
    static void SetReadFault(ReadFault fault);
};

}  // namespace engine
