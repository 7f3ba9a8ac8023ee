#include "engine/storage/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// The product folder name comes from the game, but a name that could climb out of the data root
// must never turn into a path.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string HomeFolder() {
    std::string home = Env("HOME");
    if (!home.empty()) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return {};
}

}  // namespace

std::string DataFolder::DefaultFor(const std::string& productFolder) {
    if (!IsPlainName(productFolder)) return {};
    // A relative XDG_DATA_HOME is invalid by the XDG rules and would depend on the working folder.
    std::string root = Env("XDG_DATA_HOME");
    if (root.empty() || root.front() != '/') {
        std::string home = HomeFolder();
        if (home.empty()) return {};
        root = home + "/.local/share";
    }
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    return root + "/" + productFolder;
}

std::optional<std::string> DataFolder::Resolve(const std::string& productFolder,
                                               const std::string& explicitFolder) {
    std::string folder = explicitFolder;
    if (folder.empty()) {
        folder = DefaultFor(productFolder);
        if (folder.empty()) {
            LogError("No data folder for \"" + productFolder + "\": no usable home folder or bad name");
            return std::nullopt;
        }
    }
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    if (!Files::MakeDirs(folder)) return std::nullopt;
    return folder;
}

}  // namespace engine
