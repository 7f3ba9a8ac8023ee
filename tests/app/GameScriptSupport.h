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

inline Outcome GameScript(const std::string& script) {
    EnsureGameHooks();
    Hooks::Clear();
    InstallGameHooks();
    engine::testing::TempDir dir;
    FrontendOptions o;
    o.script = "-";
    o.fast = true;
    o.seed = 1;
    o.dataDir = dir.path();
    std::istringstream in(script);
    std::ostringstream out;
    engine::RunStaticResets();
    engine::logging::SetEcho(false);
    const int status = RunSession(o, in, out);
    engine::logging::SetEcho(true);
    Hooks::Clear();
    InstallDemo();
    return {status, out.str()};
}

}  // namespace brevalto::app::testing
