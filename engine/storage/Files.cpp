#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {
namespace {

Files::WriteFault& Fault() {
    static Files::WriteFault fault;
    return fault;
}

bool Injected(Files::WriteStep step, const std::string& path) {
    if (!Fault() || !Fault()(step, path)) return false;
    errno = ENOSPC;
    return true;
}

std::string ErrnoText() {
    return std::strerror(errno);
}

// Unique among processes (pid) and among writes of this process (counter), so two writers never
// share a temp file.
std::string TempPathFor(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return path + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
}

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Missing file: nullopt, errno ENOENT, no log line.
std::optional<std::string> ReadWhole(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) LogError("Cannot open " + path + " for reading: " + ErrnoText());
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
            LogError("Cannot read " + path + ": " + ErrnoText());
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
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

std::optional<std::vector<std::uint8_t>> Files::ReadBytes(const std::string& path) {
    auto text = ReadWhole(path);
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

std::optional<std::string> Files::ReadText(const std::string& path) {
    auto text = ReadWhole(path);
    if (text && text->rfind("\xEF\xBB\xBF", 0) == 0) text->erase(0, 3);
    return text;
}

bool Files::WriteAtomic(const std::string& path, std::string_view bytes) {
    const std::string temp = TempPathFor(path);
    auto fail = [&](const char* what, int fd) {
        const std::string reason = ErrnoText();
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        LogError(std::string("Cannot write ") + path + " (" + what + "): " + reason);
        return false;
    };

    int fd = -1;
    if (Injected(WriteStep::Open, path) ||
        (fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644)) < 0)
        return fail("create temp file", -1);
    if (Injected(WriteStep::Write, path) || !WriteAll(fd, bytes.data(), bytes.size()))
        return fail("write", fd);
    if (Injected(WriteStep::Sync, path) || ::fsync(fd) != 0) return fail("sync", fd);
    int closed = ::close(fd);
    if (closed != 0) return fail("close", -1);
    if (Injected(WriteStep::Rename, path) || ::rename(temp.c_str(), path.c_str()) != 0)
        return fail("replace", -1);
    return true;
}

bool Files::WriteAtomic(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    return WriteAtomic(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool Files::Delete(const std::string& path) {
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

bool Files::SetAside(const std::string& path) {
    const std::string bad = path + ".bad";
    if (::rename(path.c_str(), bad.c_str()) != 0) {
        LogError("Cannot set aside damaged file " + path + ": " + ErrnoText());
        return false;
    }
    LogWarning("Set aside damaged file " + path + " as " + bad);
    return true;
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
    Fault() = std::move(fault);
}

}  // namespace engine
