#pragma once
// What the game plugs into the terminal front end: the boot (what to load at start), the describers
// that name popups and add lines such as currency bars to the screen text, and extra commands.
// app/GameHooks.cpp installs them; until the game has its own, it installs the demo.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Runtime;
class UiSight;
struct RuntimeOptions;
}  // namespace engine

namespace brevalto::app {

struct FrontendOptions;
class Session;

struct ScreenButtonLine {
    std::string name;
    std::string path;  // from the root canvas; what `tap N` taps
    std::string label;
    glm::vec2 center{0.0f};
    // The very element listed: same-named buttons share a path, so `tap N` presses this one.
    engine::Ref<engine::GameObject> object;
};

// A thing of the 3D view that `tap NAME` presses at its screen point (through whatever the UI has there).
struct ScreenTarget {
    std::string name;
    glm::vec2 screen{0.0f};
};

// The element a component sits on, or null, for Screen::AddShown.
template <class T>
const engine::GameObject* GameObjectOf(const engine::Ref<T>& c) {
    return c ? c->gameObject() : nullptr;
}
inline const engine::GameObject* GameObjectOf(const engine::Component* c) {
    return c ? c->gameObject() : nullptr;
}

// The screen as the front end prints it.
struct Screen {
    std::vector<std::string> scenes;
    std::vector<std::string> popups;  // newest last
    std::vector<std::string> lines;   // the game's own lines (currency bars and the like)
    std::vector<std::string> texts;
    std::vector<ScreenButtonLine> buttons;
    std::vector<ScreenTarget> targets;
    // The game's event system is off: nothing takes a tap until it is on again.
    bool inputOff = false;
    std::string inputOffBy;  // what holds it, when a describer knows
    // Lines that report an element a player sees now; `expect visible text` matches them as it does texts.
    std::vector<std::string> seenLines;

    // "off screen", "hidden", "covered", or "" when a player sees `go` (UiQuery::Unseen, one draw list
    // for the whole screen); Mark gives it as a line's suffix, " (covered)".
    std::string Unseen(const engine::GameObject* go);
    std::string Mark(const engine::GameObject* go);
    // The same for a point of the 3D view (a port, a car): beyond the edge, or under the UI.
    std::string UnseenAt(glm::vec2 screen);
    // The screen's one reading, for a describer with more questions (the texts shown inside a row).
    engine::UiSight& Sight();
    // A line telling what `go` shows (a price, a timer, a popup's texts): marked unless a player sees it.
    void AddShown(std::string line, const engine::GameObject* go);
    // A line of several elements, marked part by part by its describer: `seen` when no part is marked.
    void AddLine(std::string line, bool seen);
    // One reading of the draw list for the whole screen; DescribeScreen drops it when the describers are
    // done.
    std::shared_ptr<engine::UiSight> sight;
};

// The marks of a line listing several elements, kept for its end so `expect` still finds the line's own
// text: " (off screen)" when no part is seen, for one reason; else the parts a player misses by reason,
// " (Water, Rust hidden; Scratch covered)".
class LineMarks {
public:
    void Add(Screen& s, const std::string& part, const engine::GameObject* go);
    std::string Suffix() const;
    bool seen() const { return missed_.empty(); }

private:
    size_t parts_ = 0;
    std::vector<std::pair<std::string, std::string>> missed_;  // part, reason
};

// A command of the game's: gets the words after its name; false with `error` set when it failed.
using CommandFn =
    std::function<bool(Session& session, const std::vector<std::string>& args, std::string& error)>;

struct Hooks {
    // Runs on the fresh runtime, e.g. to load the first scene.
    static void SetBoot(std::function<void(engine::Runtime&, const FrontendOptions&)> boot);
    // Adjusts the runtime options before the runtime is made (product and data-folder names).
    static void SetConfigure(std::function<void(engine::RuntimeOptions&)> configure);
    // Runs after the engine filled scenes, texts and buttons, in registration order.
    static void AddDescriber(std::function<void(Screen&)> describer);
    static void AddCommand(std::string name, std::string usage, CommandFn fn);
    // A developer aid, run as `dev NAME ...` and listed apart in `help`; it must go through the game's own
    // operations.
    static void AddDevCommand(std::string name, std::string usage, CommandFn fn);
    // Extra lines for the `state` command (what the game loaded, its save files).
    static void AddStateLines(std::function<std::vector<std::string>()> lines);
    // True while the game is still moving from one state to the next (beyond the engine's scene loads and
    // tweens); the interactive screen waits for these before it prints.
    static void AddBusy(std::function<bool()> busy);
    static const std::vector<std::function<bool()>>& busy();
    static const std::vector<std::function<std::vector<std::string>()>>& stateLines();

    static const std::function<void(engine::Runtime&, const FrontendOptions&)>& boot();
    static const std::function<void(engine::RuntimeOptions&)>& configure();
    static const std::vector<std::function<void(Screen&)>>& describers();
    struct Command {
        std::string name;
        std::string usage;
        CommandFn fn;
    };
    static const std::vector<Command>& commands();
    static const std::vector<Command>& devCommands();
    // Forgets everything (tests install their own).
    static void Clear();
};

// Installs the game's hooks once (app/GameHooks.cpp).
void InstallGameHooks();
void EnsureGameHooks();

}  // namespace brevalto::app
