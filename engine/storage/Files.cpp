/*
 * Replaces files by writing a temp file beside the target, syncing it and renaming it into place,
 * so an interrupted write leaves the old content whole. CommitQuiet extends this to several files
 * of one folder through a record of the renames to do; FinishInterruptedCommit replays that
 * record, and must run before RemoveLeftoverTemps, which would delete the temps it names.
 * ReadWhole, Exists, WriteAtomic, Delete and SetAside first wait for the background writer to
 * finish with the path. The Quiet functions are what that writer runs, so they neither wait nor
 * log but return the error text.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/storage/DiskWriter.h"

namespace engine {
namespace {

// Left to the process's end on purpose: the background writer may still consult them while other
// statics go away.
struct Hooks {
    // Guards both hooks, which are set on one thread and may be read on the worker.
    std::mutex mutex;
    Files::WriteFault write;
    Files::ReadFault read;
};

Hooks& TestHooks() {
    static Hooks* hooks = new Hooks;
    return *hooks;
}

// Imitates a killed process: while set, Injected fails each step it is asked about, Delete
// refuses, and WriteAtomic, Append and SetAside fail without a log line.
std::atomic<bool> g_cut{false};

// Tells whether a write step is to fail and sets errno as a real call would, so callers report
// both kinds of failure through ErrnoText. The hook is copied under the lock and run outside it,
// so a slow hook does not hold up other threads.
bool Injected(Files::WriteStep step, const std::string& path) {
    if (g_cut.load(std::memory_order_relaxed)) {
        errno = EIO;
        return true;
    }
    Files::WriteFault fault;
    {
        std::lock_guard lock(TestHooks().mutex);
        fault = TestHooks().write;
    }
    if (!fault || !fault(step, path)) return false;
    errno = ENOSPC;
    return true;
}

bool InjectedRead(const std::string& path) {
    Files::ReadFault fault;
    {
        std::lock_guard lock(TestHooks().mutex);
        fault = TestHooks().read;
    }
    if (!fault || !fault(path)) return false;
    errno = EIO;
    return true;
}

std::string ErrnoText() {
    return std::strerror(errno);
}

constexpr std::string_view kTempMark = ".tmp";

// Unique among processes (pid) and among writes of this process (counter), so two writers never
// share a temp file; IsTempName recognises the shape.
std::string TempPathFor(const std::string& path) {
    // The third write of a process with pid 4321 to "save" goes to "save.tmp4321_2".
    static std::atomic<unsigned> counter{0};
    return path + std::string(kTempMark) + std::to_string(::getpid()) + "_" + std::to_string(counter++);
}

bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The pid in a temp file's name, or -1.
long TempOwner(std::string_view name) {
    // The last mark counts, and something must stand before it. For "a.tmp12_3" the tail is "12_3"
    // and the result 12; "a.tmp_3" and "a.tmpx_3" give -1, because both parts must be non-empty
    // digits.
    const size_t mark = name.rfind(kTempMark);
    if (mark == std::string_view::npos || mark == 0) return -1;
    const std::string_view tail = name.substr(mark + kTempMark.size());
    const size_t sep = tail.find('_');
    if (sep == std::string_view::npos || !AllDigits(tail.substr(0, sep)) || !AllDigits(tail.substr(sep + 1)))
        return -1;
    return std::strtol(std::string(tail.substr(0, sep)).c_str(), nullptr, 10);
}

// Goes on after short writes and after signals that interrupt the call. `written` grows with each
// piece and stays valid on failure, which lets Append tell its caller how much got through.
bool WriteAll(int fd, const char* data, size_t size, size_t& written) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
        written += static_cast<size_t>(n);
    }
    return true;
}

// "x/y/a" gives "x/y", "/a" gives "/", and a bare "a" gives ".", so the result can be opened as a
// folder in each case.
std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Some file systems cannot sync a folder (EINVAL); that is no reason to fail the write.
bool SyncFolder(const std::string& folder) {
    // A rename changes the folder, not the file, so the file's own fsync does not make the new
    // name durable; this does.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS;
    // close may change errno, and the callers print it after this returns.
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return ok;
}

// Missing file: nullopt, `error` empty, no log line.
std::optional<std::string> ReadWhole(const std::string& path, std::string& error) {
    // A text submitted but not yet written must be on disk before the read, or the caller would
    // get the older one. The worker itself must not come here for a path it is writing, since it
    // would wait for itself.
    DiskWriter::Get().WaitFor(path);
    error.clear();
    int fd = -1;
    if (InjectedRead(path) || (fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC)) < 0) {
        if (errno != ENOENT) {
            error = ErrnoText();
            LogError("Cannot open " + path + " for reading: " + error);
        }
        return std::nullopt;
    }
    std::string out;
    struct stat st {};
    // The size only saves reallocations; the loop reads to the real end even if the file has
    // changed since.
    if (::fstat(fd, &st) == 0 && st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            error = ErrnoText();
            LogError("Cannot read " + path + ": " + error);
            ::close(fd);
            return std::nullopt;
        }
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return out;
}

}  // namespace

bool Files::Exists(const std::string& path) {
    DiskWriter::Get().WaitFor(path);
    // With an error code the call does not throw; a path that cannot be examined counts as
    // missing.
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

std::optional<std::vector<std::uint8_t>> Files::ReadBytes(const std::string& path) {
    std::string error;
    auto text = ReadWhole(path, error);
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

std::optional<std::string> Files::ReadText(const std::string& path) {
    std::string error;
    return ReadText(path, error);
}

std::optional<std::string> Files::ReadText(const std::string& path, std::string& error) {
    auto text = ReadWhole(path, error);
    // A leading UTF-8 byte order mark is dropped here only; ReadBytes returns it with the rest.
    if (text && text->rfind("\xEF\xBB\xBF", 0) == 0) text->erase(0, 3);
    return text;
}

bool Files::WriteAtomic(const std::string& path, std::string_view bytes) {
    // Without the wait, an older text still queued for this path could land after this one and
    // replace it.
    DiskWriter::Get().WaitFor(path);
    std::string error;
    if (WriteAtomicQuiet(path, bytes, error)) return true;
    if (!g_cut) LogError(error);
    return false;
}

namespace {

// Writes `bytes` to a new `temp` and syncs it; on failure nothing is left at `temp`.
bool WriteTemp(const std::string& path, const std::string& temp, std::string_view bytes, std::string& error) {
    auto fail = [&](const char* what, int fd) {
        // Taken first, because close and unlink below may overwrite errno.
        const std::string reason = ErrnoText();
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        error = std::string("Cannot write ") + path + " (" + what + "): " + reason;
        return false;
    };
    int fd = -1;
    size_t written = 0;
    if (Injected(Files::WriteStep::Open, path) ||
        (fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644)) < 0)
        return fail("create temp file", -1);
    if (Injected(Files::WriteStep::Write, path) || !WriteAll(fd, bytes.data(), bytes.size(), written))
        return fail("write", fd);
    // The data must be on disk before the caller's rename; otherwise a power loss could leave the
    // final name on incomplete content.
    if (Injected(Files::WriteStep::Sync, path) || ::fsync(fd) != 0) return fail("sync", fd);
    // The descriptor is given up even when close fails, so fail gets -1 and does not close it
    // twice.
    if (::close(fd) != 0) return fail("close", -1);
    return true;
}

enum class Linked { Yes, Nothing, Failed };

// A second name for the file now at `path`, so a rename can later make it the previous generation
// while `path` itself is replaced. A first write has nothing to keep; a file system without hard links
// keeps no previous generation rather than failing the save.
Linked LinkCurrent(const std::string& path, const std::string& link, std::string& error) {
    if (!Injected(Files::WriteStep::Link, path) && ::link(path.c_str(), link.c_str()) == 0) return Linked::Yes;
    // Injected sets EIO or ENOSPC, neither of which is in this list, so an injected link fault
    // counts as a failure and not as nothing to keep.
    if (errno == ENOENT || errno == EPERM || errno == EOPNOTSUPP || errno == EMLINK) return Linked::Nothing;
    error = "Cannot write " + path + " (keep previous): " + ErrnoText();
    return Linked::Failed;
}

std::string NameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The name is fixed, so a folder has room for one multi-file commit at a time; DiskWriter's single
// worker keeps to that for its own commits.
std::string CommitRecordPath(const std::string& folder) { return folder + "/" + std::string(Files::kCommitRecord); }

// A name the record may rename: one plain entry of the folder.
bool PlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

// "commit\n", one "<from>\t<to>\n" per rename, "end <count>\n". A record cut short by a kill lacks the
// end line (or its count), so it is recognisably incomplete.
std::string RecordText(const std::vector<std::pair<std::string, std::string>>& renames) {
    std::string text = "commit\n";
    // Bare names without the folder; FinishInterruptedCommit puts its own folder in front again.
    for (const auto& [from, to] : renames) text += NameOf(from) + "\t" + NameOf(to) + "\n";
    text += "end " + std::to_string(renames.size()) + "\n";
    return text;
}

std::optional<std::vector<std::pair<std::string, std::string>>> ParseRecord(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> renames;
    // The required final newline guarantees that the find in the loop succeeds, so eol + 1 stays
    // within the text.
    if (!text.starts_with("commit\n") || !text.ends_with("\n")) return std::nullopt;
    text.remove_prefix(7);
    while (!text.empty()) {
        const size_t eol = text.find('\n');
        const std::string_view line = text.substr(0, eol);
        text.remove_prefix(eol + 1);
        if (line.starts_with("end ")) {
            // The end line must be the last one and its count must match: two renames followed by
            // "end 3" are refused.
            if (!text.empty() || line.substr(4) != std::to_string(renames.size())) return std::nullopt;
            return renames;
        }
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos) return std::nullopt;
        const std::string_view from = line.substr(0, tab), to = line.substr(tab + 1);
        // The source must look like a temp file, so a damaged record cannot move an ordinary file
        // away.
        if (!PlainName(from) || !PlainName(to) || !Files::IsTempName(from)) return std::nullopt;
        renames.emplace_back(std::string(from), std::string(to));
    }
    return std::nullopt;
}

}  // namespace

// Works in the order temp file, previous generation, replacement, folder sync. A failure before
// the replacement leaves `path` with its old content and removes the temp; a failed folder sync
// returns false although the new content is already at `path`.
bool Files::WriteAtomicQuiet(const std::string& path, std::string_view bytes, std::string& error,
                             bool keepPrevious) {
    const std::string temp = TempPathFor(path);
    if (!WriteTemp(path, temp, bytes, error)) return false;
    auto fail = [&](const char* what) {
        error = std::string("Cannot write ") + path + " (" + what + "): " + ErrnoText();
        ::unlink(temp.c_str());
        return false;
    };
    if (keepPrevious) {
        const std::string previous = PreviousPath(path);
        // link refuses a name that exists, while rename replaces it, so the old previous
        // generation is swapped through a temp name in one step.
        const std::string link = TempPathFor(previous);
        const Linked linked = LinkCurrent(path, link, error);
        if (linked == Linked::Failed) {
            ::unlink(temp.c_str());
            return false;
        }
        // A kill between the two renames leaves the current file in both places: still whole.
        if (linked == Linked::Yes && ::rename(link.c_str(), previous.c_str()) != 0) {
            ::unlink(link.c_str());
            return fail("keep previous");
        }
        // Renaming a name over another name of the same file leaves both: the link goes by hand.
        if (linked == Linked::Yes) ::unlink(link.c_str());
    }
    if (Injected(WriteStep::Rename, path) || ::rename(temp.c_str(), path.c_str()) != 0) return fail("replace");
    // The new file is in place; only its durability is in doubt, so the temp file is already gone.
    if (!SyncFolder(FolderOf(path))) {
        error = "Cannot write " + path + " (sync folder): " + ErrnoText();
        return false;
    }
    return true;
}

// First writes all temps and links, then the synced record, then does the renames, and drops the
// record last. A kill before the record is complete leaves the current files as they were; a kill
// after it lets FinishInterruptedCommit carry out the remaining renames. False with "the next
// start finishes the commit" in `error` therefore means that some files are already new.
bool Files::CommitQuiet(const std::vector<CommitFile>& files, std::string& error) {
    error.clear();
    if (files.empty()) return true;
    // A single rename is atomic by itself and needs no record.
    if (files.size() == 1) return WriteAtomicQuiet(files[0].path, files[0].bytes, error, files[0].keepPrevious);
    const std::string folder = FolderOf(files[0].path);
    const bool oneFolder = std::all_of(files.begin(), files.end(), [&](const CommitFile& f) {
        return FolderOf(f.path) == folder && PlainName(NameOf(f.path));
    });
    // The record holds bare names of one folder, so files from several folders are written one by
    // one. A failure does not stop the others; the errors are joined and the result is true only
    // if all succeeded.
    if (!oneFolder) {
        bool ok = true;
        for (const auto& f : files) {
            std::string one;
            if (WriteAtomicQuiet(f.path, f.bytes, one, f.keepPrevious)) continue;
            ok = false;
            error += (error.empty() ? "" : "; ") + one;
        }
        return ok;
    }

    // Previous generations are renamed first, so the record's order never loses an old file.
    std::vector<std::pair<std::string, std::string>> previous, renames;
    std::vector<std::string> made;
    auto dropMade = [&] {
        for (const auto& m : made) ::unlink(m.c_str());
    };
    for (const auto& f : files) {
        const std::string temp = TempPathFor(f.path);
        // WriteTemp has removed its own temp, so only the earlier files' temps and links are left
        // to drop.
        if (!WriteTemp(f.path, temp, f.bytes, error)) {
            dropMade();
            return false;
        }
        made.push_back(temp);
        renames.emplace_back(temp, f.path);
        if (!f.keepPrevious) continue;
        const std::string prev = PreviousPath(f.path);
        const std::string link = TempPathFor(prev);
        const Linked linked = LinkCurrent(f.path, link, error);
        if (linked == Linked::Failed) {
            dropMade();
            return false;
        }
        if (linked == Linked::Nothing) continue;
        made.push_back(link);
        previous.emplace_back(link, prev);
    }
    // Renames before this one only move previous generations aside: the current files are untouched.
    const size_t firstTarget = previous.size();
    previous.insert(previous.end(), renames.begin(), renames.end());
    renames = std::move(previous);

    const std::string record = CommitRecordPath(folder);
    const std::string recordText = RecordText(renames);
    int fd = -1;
    size_t written = 0;
    // The point of no return: the record, and through the folder sync the names of the temps, must
    // be durable before the first rename, or a replay could miss what it needs.
    if (Injected(WriteStep::Record, record) ||
        (fd = ::open(record.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)) < 0 ||
        !WriteAll(fd, recordText.data(), recordText.size(), written) || ::fsync(fd) != 0 || ::close(fd) != 0 ||
        !SyncFolder(folder)) {
        error = "Cannot write " + files[0].path + " and " + std::to_string(files.size() - 1) +
                " more (commit record): " + ErrnoText();
        if (fd >= 0) ::close(fd);
        ::unlink(record.c_str());
        dropMade();
        return false;
    }
    for (size_t i = 0; i < renames.size(); ++i) {
        const auto& [from, to] = renames[i];
        if (!Injected(WriteStep::Rename, to) && ::rename(from.c_str(), to.c_str()) == 0) continue;
        error = "Cannot write " + to + " (replace): " + ErrnoText();
        // Equality belongs here: with firstTarget 2, a failure at 2 means that the first
        // replacement did not happen, while at 3 one current file is already new and the temps
        // must stay for the replay.
        if (i <= firstTarget) {
            // No current file replaced yet: the commit is dropped whole.
            ::unlink(record.c_str());
            dropMade();
        } else {
            // Half done: the record stays, so the next start finishes it.
            error += "; the next start finishes the commit";
        }
        return false;
    }
    // A rename onto another name of the same file leaves its source (a previous generation that
    // already was the current file).
    for (size_t i = 0; i < firstTarget; ++i) ::unlink(renames[i].first.c_str());
    // The record may go only after the renames are durable. If this sync fails it stays, and a
    // replay then skips the renames whose sources are gone.
    if (!SyncFolder(folder)) {
        error = "Cannot write " + files[0].path + " (sync folder): " + ErrnoText();
        return false;
    }
    ::unlink(record.c_str());
    return true;
}

// True only when a complete record was found and replayed. An incomplete one proves that no rename
// had begun, so it is dropped and its temps are left to RemoveLeftoverTemps. Running the replay
// again does no harm, since a rename already done has no source and ends in ENOENT.
bool Files::FinishInterruptedCommit(const std::string& folder) {
    const std::string record = CommitRecordPath(folder);
    std::string error;
    auto text = ReadWhole(record, error);
    if (!text) return false;
    const auto renames = ParseRecord(*text);
    if (!renames) {
        ::unlink(record.c_str());
        LogWarning("Dropped an unfinished commit in " + folder + "; its files stay as they were");
        return false;
    }
    size_t done = 0;
    for (const auto& [from, to] : *renames) {
        const std::string source = folder + "/" + from;
        // If both names already belong to the same file, rename succeeds but leaves the source,
        // hence the unlink after it.
        if (::rename(source.c_str(), (folder + "/" + to).c_str()) == 0) {
            ++done;
            ::unlink(source.c_str());
        } else if (errno != ENOENT) {
            LogError("Cannot finish the commit of " + folder + "/" + to + ": " + ErrnoText());
        }
    }
    SyncFolder(folder);
    ::unlink(record.c_str());
    LogWarning("Finished an interrupted commit in " + folder + " (" + std::to_string(done) + " of " +
               std::to_string(renames->size()) + " renames were left)");
    return true;
}

bool Files::WriteAtomic(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    return WriteAtomic(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<char> Files::LastByte(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    char c = 0;
    // The end offset is the size: a file of 5 bytes is read at offset 4. An empty file has no last
    // byte and gives nullopt, as a missing or unreadable one does.
    const off_t size = ::lseek(fd, 0, SEEK_END);
    const bool ok = size > 0 && ::pread(fd, &c, 1, size - 1) == 1;
    ::close(fd);
    if (!ok) return std::nullopt;
    return c;
}

// Writes straight to the file, so a failure can leave part of `bytes` at its end; `written` tells
// how much. Nothing is synced, so success means handed to the system, not safely on disk.
bool Files::Append(const std::string& path, std::string_view bytes, size_t& written) {
    written = 0;
    int fd = -1;
    auto fail = [&](const char* what) {
        const std::string reason = ErrnoText();
        if (fd >= 0) ::close(fd);
        if (!g_cut) LogError(std::string("Cannot append to ") + path + " (" + what + "): " + reason);
        return false;
    };
    if (Injected(WriteStep::Open, path) ||
        (fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644)) < 0)
        return fail("open");
    if (Injected(WriteStep::Write, path) || !WriteAll(fd, bytes.data(), bytes.size(), written))
        return fail("write");
    if (::close(fd) != 0) {
        // Keeps fail from closing the same descriptor again.
        fd = -1;
        return fail("close");
    }
    return true;
}

bool Files::IsTempName(std::string_view name) {
    return TempOwner(name) >= 0;
}

size_t Files::RemoveLeftoverTemps(const std::string& folder) {
    size_t removed = 0;
    // The pattern is only a coarse filter; TempOwner decides, so a name such as "a.tmpx_y" is
    // listed but left alone.
    for (const auto& path : ListTopLevel(folder, "*" + std::string(kTempMark) + "*_*")) {
        const long owner = TempOwner(path.substr(path.rfind('/') + 1));
        // Ours may be a write of the background writer in flight.
        if (owner < 0 || owner == ::getpid()) continue;
        if (::unlink(path.c_str()) == 0) ++removed;
        else if (errno != ENOENT) LogError("Cannot remove the leftover temp file " + path + ": " + ErrnoText());
    }
    if (removed > 0)
        LogWarning("Removed " + std::to_string(removed) + " temp files that interrupted writes left in " + folder);
    return removed;
}

bool Files::Delete(const std::string& path) {
    // A write still queued would otherwise bring the file back after the unlink. A file that is
    // already missing counts as deleted.
    DiskWriter::Get().WaitFor(path);
    if (g_cut) return false;
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    LogError("Cannot delete " + path + ": " + ErrnoText());
    return false;
}

std::vector<std::string> Files::ListTopLevel(const std::string& folder, std::string_view pattern) {
    namespace fs = std::filesystem;
    std::vector<std::pair<std::string, std::string>> found;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) {
        // A folder that does not exist yet simply has no files, so this case is not logged.
        if (ec != std::errc::no_such_file_or_directory)
            LogWarning("Cannot list " + folder + ": " + ec.message());
        return {};
    }
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        std::error_code typeEc;
        if (!it->is_regular_file(typeEc)) continue;
        std::string name = it->path().filename().string();
        if (MatchesPattern(name, pattern)) found.emplace_back(name, it->path().string());
    }
    // Directory order is unspecified; sorting by name gives callers a repeatable one.
    std::sort(found.begin(), found.end());
    std::vector<std::string> paths;
    paths.reserve(found.size());
    for (auto& f : found) paths.push_back(std::move(f.second));
    return paths;
}

// Tries path.bad, then path.bad.1, path.bad.2 and so on, so earlier damaged copies are kept.
// Returns the name used, or nullopt when the file could not be moved.
std::optional<std::string> Files::SetAside(const std::string& path) {
    DiskWriter::Get().WaitFor(path);
    if (Injected(WriteStep::SetAside, path)) {
        if (g_cut) return std::nullopt;
        LogError("Cannot set aside damaged file " + path + ": " + ErrnoText());
        return std::nullopt;
    }
    // RENAME_NOREPLACE: a .bad name taken between the check and the rename is never overwritten.
    for (int n = 0; n < 10000; ++n) {
        const std::string bad = path + ".bad" + (n == 0 ? std::string() : "." + std::to_string(n));
        struct stat st {};
        if (::lstat(bad.c_str(), &st) == 0) continue;
        int moved = ::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, bad.c_str(), RENAME_NOREPLACE);
        // A file system without the flag: the check above is all there is.
        if (moved != 0 && errno == EINVAL) moved = ::rename(path.c_str(), bad.c_str());
        if (moved == 0) {
            LogWarning("Set aside damaged file " + path + " as " + bad);
            return bad;
        }
        if (errno == EEXIST) continue;
        // Other errors, such as a missing source, would not go away with another name.
        break;
    }
    LogError("Cannot set aside damaged file " + path + ": " + ErrnoText());
    return std::nullopt;
}

bool Files::MakeDirs(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    std::error_code dirEc;
    // The folder's presence decides, not `ec`, so one that already exists or that another process
    // has just made counts as success.
    if (std::filesystem::is_directory(path, dirEc)) return true;
    LogError("Cannot create folder " + path + ": " + (ec ? ec.message() : "not a folder"));
    return false;
}

// '?' stands for one character and '*' for any run, even an empty one. For "abcb" and "*b" the
// first b matches too early with text left over, so the star takes in "ab", then "abc", and the
// last b ends the match. Going back to the last star is enough, since giving an earlier one more
// text could not help.
bool Files::MatchesPattern(std::string_view name, std::string_view pattern) {
    // Greedy match with one backtrack point: the last '*' seen.
    size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Once the name is used up, only stars may remain in the pattern, so "ab" does not match
    // "ab?".
    return p == pattern.size();
}

void Files::SetWriteFault(WriteFault fault) {
    // Lets writes already handed over finish under the old hook. It must come before the lock: the
    // worker takes that mutex in Injected, and waiting for it while holding the mutex would hang
    // both.
    DiskWriter::Get().WaitIdle();
    std::lock_guard lock(TestHooks().mutex);
    TestHooks().write = std::move(fault);
}

// Does not wait for the writer, so a commit can be cut between two steps, as a kill would do.
void Files::SetProcessCut(bool on) { g_cut.store(on); }

bool Files::ProcessCut() { return g_cut.load(); }

// No wait for the writer here, as its commits do not go through ReadWhole.
void Files::SetReadFault(ReadFault fault) {
    std::lock_guard lock(TestHooks().mutex);
    TestHooks().read = std::move(fault);
}

}  // namespace engine
