#pragma once
// The string literals of the game's own sources (game/ and app/), for tests that check every name the code
// uses has what it needs (a text in every language file, a registered sprite).

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace sourcescan {

// The text of every .cpp and .h file under game/ and app/.
inline std::vector<std::string> Sources() {
    namespace fs = std::filesystem;
    std::vector<std::string> out;
    const fs::path root = fs::path(BREVALTO_TESTS_DIR).parent_path();
    for (const char* dir : {"game", "app"})
        for (const auto& entry : fs::recursive_directory_iterator(root / dir)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            out.push_back(text.str());
        }
    return out;
}

// The literal starting at the quote at `at` (escapes kept as written); `at` ends past its closing quote.
inline std::string LiteralAt(const std::string& code, size_t& at) {
    std::string out;
    for (++at; at < code.size() && code[at] != '"'; ++at) {
        if (code[at] == '\\' && at + 1 < code.size()) out += code[at++];
        out += code[at];
    }
    ++at;
    return out;
}

// Every string literal of the code (character literals and comments are skipped).
inline std::vector<std::string> Literals(const std::string& code) {
    std::vector<std::string> out;
    for (size_t i = 0; i < code.size();) {
        if (code.compare(i, 2, "//") == 0) {
            i = code.find('\n', i);
            if (i == std::string::npos) break;
        } else if (code[i] == '\'') {
            i = code.find('\'', i + (code[i + 1] == '\\' ? 3 : 2)) + 1;
        } else if (code[i] == '"') {
            out.push_back(LiteralAt(code, i));
        } else {
            ++i;
        }
    }
    return out;
}

// The string literals among the arguments of every call to `callee` ("Sprite::Load("), in order per call.
inline std::vector<std::vector<std::string>> CallLiterals(const std::string& code, std::string_view callee) {
    std::vector<std::vector<std::string>> out;
    for (size_t at = code.find(callee); at != std::string::npos; at = code.find(callee, at + 1)) {
        if (at > 0 && (std::isalnum(static_cast<unsigned char>(code[at - 1])) || code[at - 1] == '_')) continue;
        std::vector<std::string> args;
        int depth = 1;
        for (size_t i = at + callee.size(); i < code.size() && depth > 0;) {
            const char c = code[i];
            if (c == '"') {
                args.push_back(LiteralAt(code, i));
                continue;
            }
            depth += c == '(' ? 1 : c == ')' ? -1 : 0;
            ++i;
        }
        out.push_back(std::move(args));
    }
    return out;
}

}  // namespace sourcescan
