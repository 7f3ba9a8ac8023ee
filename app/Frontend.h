#pragma once
// The terminal front end: options, and a whole session (interactive or scripted).

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace brevalto::app {

struct FrontendOptions {
    std::string script;  // empty: interactive on standard input; "-": script from standard input
    std::string dataDir;
    bool fast = false;
    uint64_t seed = 1;
    int screenWidth = 768;
    int screenHeight = 1366;
    std::string language;              // empty: English
    std::string platform = "android";  // android | ios | editor
    bool verbose = false;              // echo log lines to the terminal (they always go to game.log)
    bool help = false;                 // print the options and commands, then end
    bool web = false;                  // also serve the live screen to a browser page
    int webPort = 0;                   // 0: the first free one from 8760
    std::string webHost = "127.0.0.1";
};

// Parses the options; false (with a message in `error`) on an unknown, incomplete or invalid option.
bool ParseOptions(const std::vector<std::string>& args, FrontendOptions& out, std::string& error);

// Runs a whole session; returns the process status (1 when a scripted command failed).
int RunFrontend(int argc, char** argv);
int RunSession(const FrontendOptions& options, std::istream& in, std::ostream& out);

// The runtime's name for a language code ("zh-CN" -> "ChineseSimplified"); names pass through.
std::string LanguageName(const std::string& code);

}  // namespace brevalto::app
