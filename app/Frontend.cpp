#include "app/Frontend.h"

#include <chrono>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Runtime.h"

namespace brevalto::app {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kProductFolder = "brevalto";

void RunFrames(engine::Runtime& rt, double seconds, bool fast) {
    const auto start = std::chrono::steady_clock::now();
    const double end = rt.time().unscaledTime + seconds - 1e-9;
    int64_t frames = 0;
    while (rt.time().unscaledTime < end && !rt.QuitRequested()) {
        rt.Step(kFrame);
        ++frames;
        if (!fast) std::this_thread::sleep_until(start + std::chrono::microseconds(frames * 16667));
    }
}

}  // namespace

bool ParseOptions(const std::vector<std::string>& args, FrontendOptions& out, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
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
        } else if (a == "--seed") {
            if (!value(v)) return false;
            out.seed = static_cast<uint64_t>(engine::ParseInt64(v));
        } else {
            error = "unknown option " + a + " (options: --script FILE|-, --data-dir DIR, --fast, --seed N)";
            return false;
        }
    }
    return true;
}

int RunSession(const FrontendOptions& options, std::istream& in, std::ostream& out) {
    const bool scripted = !options.script.empty();
    engine::RuntimeOptions ro;
    ro.dataDir = options.dataDir;
    ro.dataFolderName = kProductFolder;
    ro.seed = options.seed;
    ro.realClock = true;
    engine::Runtime rt(ro);
    out << "brevalto: runtime ready, data folder " << rt.dataDir() << std::endl;

    std::string line;
    while (!rt.QuitRequested()) {
        if (!scripted) out << "> " << std::flush;
        if (!std::getline(in, line)) break;
        std::istringstream words(line);
        std::string cmd;
        words >> cmd;
        if (cmd.empty() || cmd[0] == '#') continue;
        if (cmd == "quit") {
            rt.Quit();
            break;
        }
        if (cmd == "wait") {
            std::string s;
            words >> s;
            RunFrames(rt, engine::ParseDouble(s), options.fast);
            continue;
        }
        out << "unknown command: " << cmd << " (commands: wait SECONDS, quit)" << std::endl;
        if (scripted) return 1;
    }
    if (!rt.QuitRequested()) rt.Quit();
    return 0;
}

int RunFrontend(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    FrontendOptions options;
    std::string error;
    if (!ParseOptions(args, options, error)) {
        std::cerr << "brevalto: " << error << std::endl;
        return 1;
    }
    if (options.script.empty() || options.script == "-") return RunSession(options, std::cin, std::cout);
    std::ifstream file(options.script);
    if (!file) {
        std::cerr << "brevalto: cannot read script " << options.script << std::endl;
        return 1;
    }
    return RunSession(options, file, std::cout);
}

}  // namespace brevalto::app
