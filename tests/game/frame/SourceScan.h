#pragma once
// The string literals of the game's own sources (game/ and app/) that match a pattern, for tests that check
// every name the code uses has what it needs (a text in every language file, a registered sprite).

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace sourcescan {

// The first group of every match of `pattern` in every .cpp and .h file under game/ and app/.
inline std::set<std::string> Matches(const std::regex& pattern) {
    namespace fs = std::filesystem;
    std::set<std::string> out;
    const fs::path root = fs::path(BREVALTO_TESTS_DIR).parent_path();
    for (const char* dir : {"game", "app"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / dir)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string s = text.str();
            for (std::sregex_iterator it(s.begin(), s.end(), pattern), end; it != end; ++it)
                out.insert((*it)[1].str());
        }
    }
    return out;
}

}  // namespace sourcescan
