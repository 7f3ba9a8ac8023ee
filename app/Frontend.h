#pragma once
// The terminal front end: options, the command loop and the screen as text.

#include <iosfwd>
#include <string>
#include <vector>

namespace brevalto::app {

struct FrontendOptions {
    std::string script;   // empty: interactive on standard input; "-": script from standard input
    std::string dataDir;
    bool fast = false;
    uint64_t seed = 1;
};

// Parses the options; false (with a message in `error`) on an unknown or incomplete option.
bool ParseOptions(const std::vector<std::string>& args, FrontendOptions& out, std::string& error);

// Runs a whole session; returns the process status.
int RunFrontend(int argc, char** argv);
int RunSession(const FrontendOptions& options, std::istream& in, std::ostream& out);

}  // namespace brevalto::app
