/*
 * Holds everything the game plugs into the front end in one process-wide registry. The Set calls
 * overwrite a single function, while the Add calls append in order of registration, except that a
 * command takes the place of one with its name. The getters return references into the registry,
 * so adding to a list or calling Clear while walking it can invalidate the walk. EnsureGameHooks
 * fills the registry through InstallGameHooks, at most once.
 */
#include "app/FrontendHooks.h"

namespace brevalto::app {
namespace {

struct Registry {
    std::function<void(engine::Runtime&, const FrontendOptions&)> boot;
    std::function<void(engine::RuntimeOptions&)> configure;
    std::vector<std::function<void(Screen&)>> describers;
    std::vector<Hooks::Command> commands;
    std::vector<Hooks::Command> devCommands;
    std::vector<std::function<std::vector<std::string>()>> stateLines;
    std::vector<std::function<bool()>> busy;
    bool installed = false;
};

// A function-local static is built on first use, so hooks can be registered even before main runs.
Registry& R() {
    static Registry r;
    return r;
}

}  // namespace

void Hooks::SetBoot(std::function<void(engine::Runtime&, const FrontendOptions&)> boot) {
    R().boot = std::move(boot);
}
void Hooks::SetConfigure(std::function<void(engine::RuntimeOptions&)> c) {
    R().configure = std::move(c);
}
void Hooks::AddDescriber(std::function<void(Screen&)> d) {
    R().describers.push_back(std::move(d));
}

namespace {
// A replaced command keeps its old position, so the order of the list does not change.
void AddOrReplace(std::vector<Hooks::Command>& list, std::string name, std::string usage, CommandFn fn) {
    for (auto& c : list)
        if (c.name == name) {
            c.usage = std::move(usage);
            c.fn = std::move(fn);
            return;
        }
    list.push_back({std::move(name), std::move(usage), std::move(fn)});
}
}  // namespace

void Hooks::AddCommand(std::string name, std::string usage, CommandFn fn) {
    AddOrReplace(R().commands, std::move(name), std::move(usage), std::move(fn));
}

void Hooks::AddDevCommand(std::string name, std::string usage, CommandFn fn) {
    AddOrReplace(R().devCommands, std::move(name), std::move(usage), std::move(fn));
}

void Hooks::AddStateLines(std::function<std::vector<std::string>()> lines) {
    R().stateLines.push_back(std::move(lines));
}
const std::vector<std::function<std::vector<std::string>()>>& Hooks::stateLines() {
    return R().stateLines;
}

void Hooks::AddBusy(std::function<bool()> busy) {
    R().busy.push_back(std::move(busy));
}
const std::vector<std::function<bool()>>& Hooks::busy() {
    return R().busy;
}

const std::function<void(engine::Runtime&, const FrontendOptions&)>& Hooks::boot() {
    return R().boot;
}
const std::function<void(engine::RuntimeOptions&)>& Hooks::configure() {
    return R().configure;
}
const std::vector<std::function<void(Screen&)>>& Hooks::describers() {
    return R().describers;
}
const std::vector<Hooks::Command>& Hooks::commands() {
    return R().commands;
}
const std::vector<Hooks::Command>& Hooks::devCommands() {
    return R().devCommands;
}

// The installed flag outlives the reset; otherwise the next EnsureGameHooks would put the game's
// hooks back over a test's own.
void Hooks::Clear() {
    const bool installed = R().installed;
    R() = Registry{};
    R().installed = installed;
}

void EnsureGameHooks() {
    if (R().installed) return;
    // Set before installing, so a nested call returns at once.
    R().installed = true;
    InstallGameHooks();
}

}  // namespace brevalto::app
