#pragma once
// Where the game keeps its saves, store file and log.

#include <optional>
#include <string>

namespace engine {

class DataFolder {
public:
    // `explicitFolder` (the --data-dir option, tests' temp folders) wins when not empty; otherwise
    // $XDG_DATA_HOME/<productFolder>, else ~/.local/share/<productFolder>. The folder is created.
    // nullopt (with an error line) when no usable folder can be made.
    static std::optional<std::string> Resolve(const std::string& productFolder,
                                              const std::string& explicitFolder = "");

    // The default location without creating anything; empty when no home folder is known.
    static std::string DefaultFor(const std::string& productFolder);
};

}  // namespace engine
