/*
 * Turns the command line into one session and its result into the exit code. RunFrontend lets
 * ParseOptions fill the options, then prints the help, or passes standard input or an opened
 * script to RunSession, which builds the Session and runs it to its end. A bad option or an
 * unreadable script ends with 1 and a message on the error stream before any session exists.
 */
#include "app/Frontend.h"

#include <fstream>
#include <iostream>

#include "app/Session.h"
#include "engine/core/Parse.h"

namespace brevalto::app {
namespace {

struct LanguageCode {
    const char* code;
    const char* name;
};

// Codes must be written in lower case with dashes, because LanguageName brings its input to that
// form before comparing; an entry with capitals or an underscore would never match.
constexpr LanguageCode kLanguages[] = {
    {"en", "English"},
    {"zh", "ChineseSimplified"},
    {"zh-cn", "ChineseSimplified"},
    {"zh-hans", "ChineseSimplified"},
    {"zh-tw", "ChineseTraditional"},
    {"zh-hant", "ChineseTraditional"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"fr", "French"},
    {"de", "German"},
    {"it", "Italian"},
    {"pt", "Portuguese"},
    {"ru", "Russian"},
    {"es", "Spanish"},
};

// The short list that goes with the unknown-option error; kOptionHelp is the long form for --help.
// A new option needs a branch in ParseOptions and a line in both texts.
constexpr const char* kUsage =
    "options: --script FILE|-, --data-dir DIR, --fast, --seed N, --screen WxH, --language CODE, "
    "--platform android|ios|editor, --verbose, --web, --port N, --web-host ADDR, --help";

constexpr const char* kOptionHelp =
    "usage: brevalto [OPTION]...\n"
    "Plays Brevalto in this terminal: the screen is printed as text after each command.\n"
    "\n"
    "options:\n"
    "  --script FILE|-        play the commands of FILE (- for standard input), stop at the first failure\n"
    "  --data-dir DIR         keep the saves and game.log in DIR (default: the user's data folder)\n"
    "  --fast                 run frames as fast as possible instead of in real time\n"
    "  --seed N               the random seed (1 by default)\n"
    "  --screen WxH           the phone's screen in pixels (768x1366 by default)\n"
    "  --language CODE        the phone's language: en, zh, ja, ko, fr, de, it, pt, ru, es\n"
    "  --platform P           android (default), ios or editor\n"
    "  --verbose              echo the game's log lines as they come\n"
    "  --web                  also show the phone's screen live in a browser page (the address is printed)\n"
    "  --port N               the page's port (the first free one from 8760 by default)\n"
    "  --web-host ADDR        listen on ADDR instead of 127.0.0.1 (anyone on that network can then play)\n"
    "  --help                 this text\n"
    "\n";

}  // namespace

// Normalises a copy of the code and looks it up: "zh_CN" becomes "zh-cn" and gives
// "ChineseSimplified".
std::string LanguageName(const std::string& code) {
    std::string lower;
    for (char c : code)
        lower += c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& l : kLanguages)
        if (lower == l.code) return l.name;
    // Without a match the text is returned as it was typed, so a full name such as "English"
    // passes through, and so does "en-US", which is not in the table.
    return code;
}

// Writes into `out` as it goes, so after false some options may already be set. When an option is
// repeated, the last one counts.
bool ParseOptions(const std::vector<std::string>& args, FrontendOptions& out, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the option's value and advances `i`, so the loop does not
        // read that value as an option. At the end of the list it sets the error instead.
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size()) {
                error = "option " + a + " needs a value";
                return false;
            }
            into = args[++i];
            return true;
        };
        std::string v;
        if (a == "--script") {
            if (!value(out.script)) return false;
        } else if (a == "--data-dir") {
            if (!value(out.dataDir)) return false;
        } else if (a == "--fast") {
            out.fast = true;
        } else if (a == "--verbose") {
            out.verbose = true;
        } else if (a == "--web") {
            out.web = true;
        } else if (a == "--port") {
            if (!value(v)) return false;
            const int port = engine::ParseInt(v);
            if (port < 1 || port > 65535) {
                error = "--port wants a port number, 1 to 65535";
                return false;
            }
            out.webPort = port;
            // Giving a port, like giving a web host, switches the web page on without a separate
            // --web.
            out.web = true;
        } else if (a == "--web-host") {
            if (!value(out.webHost)) return false;
            out.web = true;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            out.seed = static_cast<uint64_t>(engine::ParseInt64(v));
        } else if (a == "--screen") {
            if (!value(v)) return false;
            // "1080x2340" splits at index 4 into 1080 and 2340. Without an x both sizes become 0,
            // which the minimum of 16 below refuses.
            const size_t x = v.find_first_of("xX");
            const int w = x == std::string::npos ? 0 : engine::ParseInt(v.substr(0, x));
            const int h = x == std::string::npos ? 0 : engine::ParseInt(v.substr(x + 1));
            if (w < 16 || h < 16 || w > 8192 || h > 8192) {
                error = "--screen wants WIDTHxHEIGHT in pixels, e.g. 1080x2340";
                return false;
            }
            out.screenWidth = w;
            out.screenHeight = h;
        } else if (a == "--language") {
            if (!value(out.language)) return false;
        } else if (a == "--platform") {
            if (!value(v)) return false;
            // Compared exactly, so "Android" with a capital is refused.
            if (v != "android" && v != "ios" && v != "editor") {
                error = "--platform is android, ios or editor";
                return false;
            }
            out.platform = v;
        } else if (a == "--help" || a == "-h") {
            // Only noted here; the remaining arguments are still parsed, so an error after --help
            // wins over the help text.
            out.help = true;
        } else {
            error = "unknown option " + a + " (" + kUsage + ")";
            return false;
        }
    }
    return true;
}

// The session only borrows the two streams, and it is destroyed before this function returns, so
// the caller's script file outlives it.
int RunSession(const FrontendOptions& options, std::istream& in, std::ostream& out) {
    Session session(options, out);
    return session.Run(in);
}

int RunFrontend(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    FrontendOptions options;
    std::string error;
    if (!ParseOptions(args, options, error)) {
        std::cerr << "brevalto: " << error << std::endl;
        return 1;
    }
    if (options.help) {
        // No session is created on this path, so the hooks are set up here before the command help
        // is written.
        EnsureGameHooks();
        std::cout << kOptionHelp;
        Session::WriteHelp(std::cout);
        return 0;
    }
    // No script and "-" mean the same: commands come from standard input.
    if (options.script.empty() || options.script == "-") return RunSession(options, std::cin, std::cout);
    std::ifstream file(options.script);
    if (!file) {
        std::cerr << "brevalto: cannot read script " << options.script << std::endl;
        return 1;
    }
    return RunSession(options, file, std::cout);
}

}  // namespace brevalto::app
