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
    std::mutex mutex;
    Files::WriteFault write;
    Files::ReadFault read;
};

Hooks& TestHooks() {
    static Hooks* hooks = new Hooks;
    return *hooks;
}

bool Injected(Files::WriteStep step, const std::string& path) {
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
    static std::atomic<unsigned> counter{0};
    return path + std::string(kTempMark) + std::to_string(::getpid()) + "_" + std::to_string(counter++);
}

bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The pid in a temp file's name, or -1.
long TempOwner(std::string_view name) {
    const size_t mark = name.rfind(kTempMark);
    if (mark == std::string_view::npos || mark == 0) return -1;
    const std::string_view tail = name.substr(mark + kTempMark.size());
    const size_t sep = tail.find('_');
    if (sep == std::string_view::npos || !AllDigits(tail.substr(0, sep)) || !AllDigits(tail.substr(sep + 1)))
        return -1;
    return std::strtol(std::string(tail.substr(0, sep)).c_str(), nullptr, 10);
}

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

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Some file systems cannot sync a folder (EINVAL); that is no reason to fail the write.
bool SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS;
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return ok;
}

// Missing file: nullopt, `error` empty, no log line.
std::optional<std::string> ReadWhole(const std::string& path, std::string& error) {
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
    if (text && text->rfind("\xEF\xBB\xBF", 0) == 0) text->erase(0, 3);
    return text;
}

bool Files::WriteAtomic(const std::string& path, std::string_view bytes) {
    DiskWriter::Get().WaitFor(path);
    std::string error;
    if (WriteAtomicQuiet(path, bytes, error)) return true;
    LogError(error);
    return false;
}

bool Files::WriteAtomicQuiet(const std::string& path, std::string_view bytes, std::string& error) {
    const std::string temp = TempPathFor(path);
    auto fail = [&](const char* what, int fd) {
        const std::string reason = ErrnoText();
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        error = std::string("Cannot write ") + path + " (" + what + "): " + reason;
        return false;
    };

    int fd = -1;
    size_t written = 0;
    if (Injected(WriteStep::Open, path) ||
        (fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644)) < 0)
        return fail("create temp file", -1);
    if (Injected(WriteStep::Write, path) || !WriteAll(fd, bytes.data(), bytes.size(), written))
        return fail("write", fd);
    if (Injected(WriteStep::Sync, path) || ::fsync(fd) != 0) return fail("sync", fd);
    int closed = ::close(fd);
    if (closed != 0) return fail("close", -1);
    if (Injected(WriteStep::Rename, path) || ::rename(temp.c_str(), path.c_str()) != 0)
        return fail("replace", -1);
    // The new file is in place; only its durability is in doubt, so the temp file is already gone.
    if (!SyncFolder(FolderOf(path))) {
        error = "Cannot write " + path + " (sync folder): " + ErrnoText();
        return false;
    }
    return true;
}

bool Files::WriteAtomic(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    return WriteAtomic(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<char> Files::LastByte(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    char c = 0;
    const off_t size = ::lseek(fd, 0, SEEK_END);
    const bool ok = size > 0 && ::pread(fd, &c, 1, size - 1) == 1;
    ::close(fd);
    if (!ok) return std::nullopt;
    return c;
}

bool Files::Append(const std::string& path, std::string_view bytes, size_t& written) {
    written = 0;
    int fd = -1;
    auto fail = [&](const char* what) {
        const std::string reason = ErrnoText();
        if (fd >= 0) ::close(fd);
        LogError(std::string("Cannot append to ") + path + " (" + what + "): " + reason);
        return false;
    };
    if (Injected(WriteStep::Open, path) ||
        (fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644)) < 0)
        return fail("open");
    if (Injected(WriteStep::Write, path) || !WriteAll(fd, bytes.data(), bytes.size(), written))
        return fail("write");
    if (::close(fd) != 0) {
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
    DiskWriter::Get().WaitFor(path);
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
    std::sort(found.begin(), found.end());
    std::vector<std::string> paths;
    paths.reserve(found.size());
    for (auto& f : found) paths.push_back(std::move(f.second));
    return paths;
}

std::optional<std::string> Files::SetAside(const std::string& path) {
    DiskWriter::Get().WaitFor(path);
    if (Injected(WriteStep::SetAside, path)) {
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
        break;
    }
    LogError("Cannot set aside damaged file " + path + ": " + ErrnoText());
    return std::nullopt;
}

bool Files::MakeDirs(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    std::error_code dirEc;
    if (std::filesystem::is_directory(path, dirEc)) return true;
    LogError("Cannot create folder " + path + ": " + (ec ? ec.message() : "not a folder"));
    return false;
}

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
    return p == pattern.size();
}

void Files::SetWriteFault(WriteFault fault) {
    DiskWriter::Get().WaitIdle();
    std::lock_guard lock(TestHooks().mutex);
    TestHooks().write = std::move(fault);
}

void Files::SetReadFault(ReadFault fault) {
    std::lock_guard lock(TestHooks().mutex);
    TestHooks().read = std::move(fault);
}

}  // namespace engine
