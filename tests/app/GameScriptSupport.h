#pragma once
// A script played through the front end against the game's own hooks, each run a fresh start of the
// program; the demo hooks are put back for the front end's own tests.

#include <sstream>
#include <string>

#include "app/DemoScene.h"
#include "app/Frontend.h"
#include "app/FrontendHooks.h"
#include "app/Session.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/testing/Harness.h"

namespace brevalto::app::testing {

struct Outcome {
    int status;
    std::string out;
};

// A script played fast on whatever hooks are installed, from a data folder of its own, the log kept off the
// terminal.
inline Outcome PlayScript(const std::string& script, FrontendOptions o = {}) {
    engine::testing::TempDir dir;
    o.script = "-";
    o.fast = true;
    o.dataDir = dir.path();
    std::istringstream in(script);
    std::ostringstream out;
    engine::logging::SetEcho(false);
    const int status = RunSession(o, in, out);
    engine::logging::SetEcho(true);
    return {status, out.str()};
}

inline Outcome GameScript(const std::string& script) {
    EnsureGameHooks();
    Hooks::Clear();
    InstallGameHooks();
    engine::RunStaticResets();
    FrontendOptions o;
    o.seed = 1;
    Outcome r = PlayScript(script, o);
    Hooks::Clear();
    InstallDemo();
    return r;
}

}  // namespace brevalto::app::testing
