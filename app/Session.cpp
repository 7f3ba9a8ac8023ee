/*
 * Plays the game from text commands, typed at a terminal or read from a script. Start builds the
 * runtime, the UI driver and, if asked for, the browser screen; Run then reads a line, Execute
 * carries it out, and the resulting screen is printed. Game time moves only in StepFrame, which
 * Frames, Settle and IdleUntilInput call. The last printed screen is kept in last_, because a
 * button number means a place in the list the player has read. Restart tears the runtime down and
 * calls Start again on the same data folder.
 */
#include "app/Session.h"

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/ScreenReport.h"
#include "app/WebScreen.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scenes.h"
#include "engine/tween/Tween.h"
#include "engine/input/Input.h"
#include "engine/render/Rendering.h"
#include "engine/storage/DiskWriter.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiQuery.h"

namespace brevalto::app {
namespace {

// Each step advances the game by this fixed amount, however long the frame really took. The 16667
// microsecond sleeps in this file are the same sixtieth of a second.
constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kProductFolder = "brevalto";
// Frames run after start-up before the first screen is printed, so the first scene has loaded.
constexpr double kBootSeconds = 0.25;
// The default for `log`, and the number of lines printed after a failed `expect`.
constexpr size_t kLogLines = 20;
// The longest an interactive screen waits for a command's effect to settle, and the quiet frames it wants.
constexpr int kSettleFrames = 120;
// Settle wants this many frames in a row without activity; one busy frame starts the count again.
constexpr int kCalmFrames = 2;

// Help text only. Execute compares command names itself, so a new built-in command needs an entry
// in kHelp and a branch there.
struct Builtin {
    const char* usage;
    const char* what;
};

constexpr Builtin kHelp[] = {
    {"tap NAME | tap N | tap X Y",
     "tap a button by name, by its number, a thing of the 3D view named on screen (port0 ...), or a screen "
     "point (pixels, origin bottom left)"},
    {"drag X1 Y1 X2 Y2 [SECONDS]", "drag a finger from one point to another (0.3 s by default)"},
    {"hold X Y SECONDS", "press and hold a point"},
    {"back", "the back key"},
    {"key LETTER", "a key press (shortcuts)"},
    {"type NAME TEXT", "fill an input field and end the edit"},
    {"wait SECONDS", "let time pass"},
    {"away SECONDS", "leave the app: pause, move the device clock on, resume"},
    {"restart [hard]",
     "the phone closes the app (its pause first, then no quit) and it starts again on the same data; "
     "hard: a kill, without the pause"},
    {"shot FILE.png", "write a picture of the screen"},
    {"state", "the stored values"},
    {"log [N]", "the last N lines of the game's log (20 by default; --verbose prints them as they come)"},
    {"look", "print the screen again"},
    {"expect scene|popup|text|button WHAT",
     "check the screen: a scene or popup by name, a text or line containing WHAT (marked \"(off screen)\", "
     "\"(hidden)\" or \"(covered)\" or not), a button by name or label (scripts stop at the first failure)"},
    {"expect visible text|button WHAT",
     "the same, but only what a player sees: texts on screen and uncovered, the game's lines of an element "
     "seen (no mark), buttons a tap reaches"},
    {"help", "this list"},
    {"quit", "end the session"},
};

// Splits at any whitespace and knows no quotes, so a name with spaces arrives as several words,
// which Rest joins again.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string s; in >> s;) w.push_back(s);
    return w;
}

// Joins with single spaces: `type Name a   b` enters "a b". Returns an empty string when `from` is
// past the end.
std::string Rest(const std::vector<std::string>& w, size_t from) {
    std::string out;
    for (size_t i = from; i < w.size(); ++i) out += (i > from ? " " : "") + w[i];
    return out;
}

// The whole word must be a number: "1.5" and "-2" pass, "1x" does not. v is written even when the
// result is false.
bool IsNumber(const std::string& s, double& v) {
    if (s.empty()) return false;
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    return end && *end == '\0';
}

// Digits only, and at most six of them, which keeps std::stoi within int. On failure v is
// untouched, so a caller's default survives.
bool IsInt(const std::string& s, int& v) {
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos || s.size() > 6) return false;
    v = std::stoi(s);
    return true;
}

// Any name other than "ios" and "editor", the empty one included, means Android.
engine::Platform PlatformOf(const std::string& p) {
    if (p == "ios") return engine::Platform::IPhone;
    if (p == "editor") return engine::Platform::Editor;
    return engine::Platform::Android;
}

}  // namespace

Session::Session(const FrontendOptions& options, std::ostream& out) : options_(options), out_(out) {
    // Comes before Start, which already calls the configure and boot hooks.
    EnsureGameHooks();
    // The game logs a lot; between screens the player reads the screen, and `log` shows the rest.
    engine::logging::SetEcho(options.verbose);
    Start();
}

// Shared by the constructor and Restart, so it reads everything from options_, where Restart may
// have filled in the data folder.
void Session::Start() {
    const FrontendOptions& options = options_;
    engine::RuntimeOptions ro;
    ro.dataDir = options.dataDir;
    ro.dataFolderName = kProductFolder;
    ro.seed = options.seed;
    ro.realClock = true;
    ro.device.platform = PlatformOf(options.platform);
    ro.device.screenWidth = options.screenWidth;
    ro.device.screenHeight = options.screenHeight;
    ro.device.safeArea =
        engine::Rect{0, 0, static_cast<float>(options.screenWidth), static_cast<float>(options.screenHeight)};
    if (!options.language.empty()) ro.device.systemLanguage = LanguageName(options.language);
    // The hook gets the options last, so what it sets overrides the values above.
    if (const auto& configure = Hooks::configure()) configure(ro);
    runtime_ = std::make_unique<engine::Runtime>(ro);
    // The driver advances time through Frames, so its taps and drags are paced, mirrored to the
    // browser and stopped at the session's end like any other frames.
    ui_ = std::make_unique<engine::testing::UiDriver>([this](int frames) { Frames(frames); });
    out_ << "brevalto: runtime ready, data folder " << runtime_->dataDir() << std::endl;
    if (options.web) {
        // A browser screen that does not start is reported but does not end the session; web_ goes
        // back to null, which every later use checks.
        web_ = std::make_unique<WebScreen>();
        std::string error;
        if (web_->Start({options.webHost, options.webPort}, error)) {
            out_ << "brevalto: the phone's screen is at " << web_->Address() << " (open it in a browser)" << std::endl;
            if (options.webHost != "127.0.0.1" && options.webHost != "localhost" && options.webHost != "::1")
                out_ << "brevalto: warning: listening on " << options.webHost
                     << ", so anyone on that network can open the page and play" << std::endl;
        } else {
            out_ << "brevalto: no browser screen: " << error << std::endl;
            web_.reset();
        }
    }
    // Runs once the runtime exists. The 0.25 s after it are 15 frames.
    if (const auto& boot = Hooks::boot()) boot(*runtime_, options_);
    RunFor(kBootSeconds);
}

void Session::Restart(bool hard) {
    // A phone closing a paused app: the game gets its pause (and saves), then the process ends
    // without a quit. A kill skips the pause, and what the writer had not started is lost.
    if (!hard) runtime_->Pause();
    // Copied now, because the runtime that knows the folder is destroyed below.
    const std::string folder = runtime_->dataDir();
    engine::DiskWriter::Get().DropPending();
    // The flag covers only the teardown of the driver and the runtime and is cleared before the
    // new start. The driver goes first, since its frame function steps the runtime.
    engine::Files::SetProcessCut(true);
    ui_.reset();
    runtime_.reset();
    engine::Files::SetProcessCut(false);
    // Statics outlive the runtime, so they are reset by hand between the old one and the new one,
    // as a new process would have them.
    engine::RunStaticResets();
    // The new start reads the same folder the old one wrote.
    if (options_.dataDir.empty()) options_.dataDir = folder;
    Start();
}

Session::~Session() {
    if (web_) web_->Stop();
    // Quit is called only if nobody has asked for it yet; after the `quit` command it has already
    // run.
    if (runtime_ && !runtime_->QuitRequested()) runtime_->Quit();
}

// The only place that steps the runtime, so the browser screen gets its two calls around every
// frame.
void Session::StepFrame() {
    if (web_) web_->BeforeFrame();
    runtime_->Step(kFrame);
    if (web_) web_->AfterFrame();
}

// True after the `quit` command, after the game's own request to quit, or when the game has
// finished its Android activity.
bool Session::Ended() const {
    return quit_ || runtime_->QuitRequested() || runtime_->platformCalls().activityFinished;
}

void Session::Frames(int frames) {
    // Each sleep aims at a time counted from the start of the call, so one slow frame is followed
    // by shorter sleeps and the delay does not add up. With the fast option there is no sleep at
    // all.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames && !Ended(); ++i) {
        StepFrame();
        if (!options_.fast) std::this_thread::sleep_until(start + std::chrono::microseconds((i + 1) * 16667));
    }
}

void Session::RunFor(double seconds) {
    if (seconds <= 0) return;
    // Rounds up to whole frames: 0.26 s is 15.6 and runs 16. The 1e-6 keeps a product that lands a
    // hair above a whole number from costing one frame more.
    Frames(static_cast<int>(std::ceil(seconds * 60.0 - 1e-6)));
}

Screen Session::Describe() const {
    return DescribeScreen();
}

void Session::PrintScreen() {
    // Remembers what is printed, so a later `tap N` finds the button the player saw under that
    // number.
    last_ = Describe();
    out_ << FormatScreen(last_) << std::flush;
}

void Session::IdleUntilInput(std::istream& in) {
    // Piped input runs at once, unless the browser page plays too: then time goes on between lines.
    if (&in != &std::cin || (!isatty(STDIN_FILENO) && !web_)) return;
    const auto start = std::chrono::steady_clock::now();
    int64_t frames = 0;
    // Input can wait in two places: in cin's own buffer, which poll cannot see, and on the
    // descriptor. poll has a timeout of 0, so it never holds up a frame.
    while (!Ended() && std::cin.rdbuf()->in_avail() <= 0) {
        pollfd p{STDIN_FILENO, POLLIN, 0};
        if (poll(&p, 1, 0) > 0) return;
        StepFrame();
        ++frames;
        // Paced in real time even with the fast option, since this loop only passes time while the
        // player thinks.
        std::this_thread::sleep_until(start + std::chrono::microseconds(frames * 16667));
    }
}

// Tells Settle whether something is still under way: a scene load, a tween that will end, or
// anything a registered hook reports.
bool Session::Busy() const {
    if (runtime_->scenes().Busy() || engine::Tween::FiniteCount() > 0) return true;
    for (const auto& busy : Hooks::busy())
        if (busy()) return true;
    return false;
}

// The screen of the frame of a tap still shows the popup it closes or the scene it leaves; a person wants
// the state the tap led to. Scripts keep their exact frames, so this is for the terminal only.
void Session::Settle() {
    const auto start = std::chrono::steady_clock::now();
    int calm = 0;
    for (int i = 0; i < kSettleFrames && !Ended(); ++i) {
        // Tested before each step, so on an idle game the second test returns after a single
        // frame. A game that never calms down is left after 120 frames, about two seconds.
        calm = Busy() ? 0 : calm + 1;
        if (calm >= kCalmFrames) return;
        StepFrame();
        if (!options_.fast) std::this_thread::sleep_until(start + std::chrono::microseconds((i + 1) * 16667));
    }
}

// Returns 1 when a script command fails, at the first failure, and 0 at the end of the input or of
// the session.
int Session::Run(std::istream& in) {
    const bool scripted = !options_.script.empty();
    if (!scripted) Settle();
    PrintScreen();
    std::string line;
    while (!Ended()) {
        if (!scripted) {
            out_ << "> " << std::flush;
            IdleUntilInput(in);
        }
        // The end of the input ends the session without an error.
        if (!std::getline(in, line)) break;
        const auto words = Words(line);
        // Blank lines and lines starting with # are skipped, which lets scripts carry comments.
        if (words.empty() || words[0][0] == '#') continue;
        if (scripted) out_ << "> " << line << "\n";
        std::string error;
        bool printScreen = false;
        if (!Execute(line, error, printScreen)) {
            out_ << "error: " << error << "\n";
            if (scripted) {
                out_ << std::flush;
                return 1;
            }
            // At the terminal an error prints its message only; the screen is not printed again
            // and the next line is read.
            continue;
        }
        // `look` is left out so that it shows the present frame without moving time on.
        if (printScreen && !scripted && !Ended() && words[0] != "look") Settle();
        if (printScreen && !Ended()) PrintScreen();
    }
    return 0;
}

// Runs one command and returns false with a message in `error` if it fails. printScreen starts out
// true, and commands that print their own output, or change nothing on screen, turn it off.
bool Session::Execute(const std::string& line, std::string& error, bool& printScreen) {
    const auto w = Words(line);
    if (w.empty()) return true;
    const std::string& cmd = w[0];
    double a = 0, b = 0, c = 0, d = 0, s = 0;
    printScreen = true;
    if (cmd == "quit" || cmd == "exit") {
        quit_ = true;
        runtime_->Quit();
        printScreen = false;
        return true;
    }
    if (cmd == "restart") {
        if (w.size() > 2 || (w.size() == 2 && w[1] != "hard")) {
            printScreen = false;
            error = "usage: restart [hard]";
            return false;
        }
        // Two words can only mean "hard" here, as any other second word was refused above.
        Restart(w.size() == 2);
        return true;
    }
    if (cmd == "tap") return Tap(w, error);
    if (cmd == "drag") {
        if (w.size() < 5 || !IsNumber(w[1], a) || !IsNumber(w[2], b) || !IsNumber(w[3], c) ||
            !IsNumber(w[4], d) || (w.size() > 5 && !IsNumber(w[5], s))) {
            error = "usage: drag X1 Y1 X2 Y2 [SECONDS]";
            return false;
        }
        ui_->Drag({static_cast<float>(a), static_cast<float>(b)},
                  {static_cast<float>(c), static_cast<float>(d)},
                  w.size() > 5 ? static_cast<float>(s) : 0.3f);
        return true;
    }
    // `hold NAME SECONDS` (three words) is the game's named hold.
    if (cmd == "hold" && w.size() != 3) {
        // Four words are needed for a point. The three-word form skips this block and is matched
        // against the registered commands further down.
        if (w.size() != 4 || !IsNumber(w[1], a) || !IsNumber(w[2], b) || !IsNumber(w[3], s) || s < 0) {
            error = "usage: hold X Y SECONDS";
            return false;
        }
        ui_->Hold({static_cast<float>(a), static_cast<float>(b)}, static_cast<float>(s));
        return true;
    }
    if (cmd == "back") {
        ui_->Back();
        return true;
    }
    if (cmd == "key") {
        const engine::KeyCode k = w.size() == 2 ? engine::KeyFromName(w[1].c_str()) : engine::KeyCode::None;
        if (k == engine::KeyCode::None) {
            error = "usage: key LETTER (a letter, a digit, Escape, Return or Space)";
            return false;
        }
        ui_->PressKey(k);
        return true;
    }
    if (cmd == "type") {
        if (w.size() < 3) {
            error = "usage: type NAME TEXT";
            return false;
        }
        // Both a missing object and an object without an InputField end in the same error.
        engine::GameObject* go = engine::UiQuery::Find(w[1]);
        auto* field = go ? go->GetComponent<engine::InputField>() : nullptr;
        if (!field) {
            error = "no input field named \"" + w[1] + "\"";
            return false;
        }
        field->Submit(Rest(w, 2));
        Frames(1);
        return true;
    }
    if (cmd == "wait") {
        if (w.size() != 2 || !IsNumber(w[1], s) || s < 0) {
            error = "usage: wait SECONDS";
            return false;
        }
        RunFor(s);
        return true;
    }
    if (cmd == "away") {
        if (w.size() != 2 || !IsNumber(w[1], s) || s < 0) {
            error = "usage: away SECONDS";
            return false;
        }
        // The clock moves between Pause and Resume, so the game comes back to find S seconds gone
        // without a frame having run for them. `wait` does the opposite and runs every frame.
        runtime_->Pause();
        runtime_->clock().Advance(s);
        runtime_->Resume();
        Frames(1);
        return true;
    }
    if (cmd == "shot") {
        printScreen = false;
        if (w.size() != 2) {
            error = "usage: shot FILE.png";
            return false;
        }
        // A picture that cannot be written is reported, but the command still succeeds, so a
        // script goes on.
        if (engine::Rendering::SaveScreenshot(w[1]))
            out_ << "picture written to " << w[1] << "\n";
        else
            out_ << "the picture could not be written to " << w[1] << " (see the log); going on\n";
        return true;
    }
    if (cmd == "state") {
        printScreen = false;
        PrintState();
        return true;
    }
    if (cmd == "help") {
        printScreen = false;
        PrintHelp();
        return true;
    }
    if (cmd == "log") {
        printScreen = false;
        // Stays at 20 without an argument; with one, IsInt replaces it. Zero is refused.
        int n = static_cast<int>(kLogLines);
        if (w.size() > 2 || (w.size() == 2 && (!IsInt(w[1], n) || n < 1))) {
            error = "usage: log [N]";
            return false;
        }
        PrintLog(static_cast<size_t>(n));
        return true;
    }
    if (cmd == "look") return true;
    if (cmd == "expect") {
        printScreen = false;
        return Expect(w, error);
    }
    // Registered commands come after the built-in ones, so a built-in name wins. They get the
    // words after their own name, and the screen is printed after they succeed.
    for (const auto& extra : Hooks::commands()) {
        if (extra.name != cmd) continue;
        return extra.fn(*this, std::vector<std::string>(w.begin() + 1, w.end()), error);
    }
    if (cmd == "dev") {
        if (w.size() < 2) {
            printScreen = false;
            error = "usage: dev NAME ... (help lists the developer aids)";
            return false;
        }
        for (const auto& aid : Hooks::devCommands()) {
            if (aid.name != w[1]) continue;
            // Two words are dropped here, "dev" and the aid's name, so the aid's args[0] is its
            // first real argument.
            return aid.fn(*this, std::vector<std::string>(w.begin() + 2, w.end()), error);
        }
        printScreen = false;
        error = "unknown developer aid \"" + w[1] + "\" (help lists them)";
        return false;
    }
    error = "unknown command \"" + cmd + "\" (help lists the commands); tappable: " + ListButtons(last_);
    printScreen = false;
    return false;
}

// Tries the meanings in a fixed order: two numbers are a point, then the name of a target in the
// 3D view, then a button number, then a button name. A target therefore wins over a button with
// the same name.
bool Session::Tap(const std::vector<std::string>& w, std::string& error) {
    double x = 0, y = 0;
    int n = 0;
    if (w.size() == 3 && IsNumber(w[1], x) && IsNumber(w[2], y)) {
        ui_->TapAt({static_cast<float>(x), static_cast<float>(y)});
        return true;
    }
    if (w.size() < 2) {
        error = "usage: tap NAME | tap N | tap X Y";
        return false;
    }
    std::string target = Rest(w, 1);
    // Uses a fresh description, because things in the 3D view move and the point must be that of
    // the current frame.
    for (const auto& t : Describe().targets) {
        if (t.name != target) continue;
        ui_->TapAt(t.screen);
        return true;
    }
    if (w.size() == 2 && IsInt(w[1], n)) {
        // The number is looked up in the last recorded screen, not in the present one, so N is
        // checked against what the player read.
        if (n < 1 || static_cast<size_t>(n) > last_.buttons.size()) {
            error = "there is no button " + w[1] + "; tappable: " + ListButtons(last_);
            return false;
        }
        const ScreenButtonLine& listed = last_.buttons[static_cast<size_t>(n - 1)];
        // A thing of the 3D view listed as a button has no element: it is pressed at its point.
        if (!listed.object.Identity()) {
            ui_->TapAt(listed.center);
            return true;
        }
        const auto r = ui_->Tap(listed.object.Get());
        if (r.ok) return true;
        // The handle turns false once its object is gone, which separates a button that has left
        // from one that refuses the tap.
        const std::string why = listed.object ? r.message : "\"" + listed.name + "\" has left the screen";
        // Refreshed before the list is printed, so the numbers in the error message are valid for
        // the next `tap N`.
        last_ = Describe();
        error = why + "; tappable: " + ListButtons(last_);
        return false;
    }
    const auto r = ui_->Tap(target);
    if (!r.ok) {
        last_ = Describe();
        error = r.message + "; tappable: " + ListButtons(last_);
        return false;
    }
    return true;
}

bool Session::Expect(const std::vector<std::string>& w, std::string& error) {
    const bool visible = w.size() > 1 && w[1] == "visible";
    // Position of the kind word, one further along after "visible". The kind and at least one word
    // of WHAT must follow.
    const size_t at = visible ? 2 : 1;
    if (w.size() < at + 2 || (visible && w[at] != "text" && w[at] != "button")) {
        error = "usage: expect scene|popup|text|button WHAT, or expect visible text|button WHAT";
        return false;
    }
    const std::string& kind = w[at];
    const std::string what = Rest(w, at + 1);
    // One snapshot serves the check, the message and last_, so all three speak of the same frame.
    const Screen s = Describe();
    last_ = s;
    // Scenes, popups and button names must match in full; only texts and lines may merely contain
    // WHAT.
    auto has = [&](const std::vector<std::string>& v, bool contains) {
        for (const auto& x : v)
            if (x == what || (contains && x.find(what) != std::string::npos)) return true;
        return false;
    };
    bool ok = false;
    std::string seen;
    auto list = [](const std::vector<std::string>& v) {
        std::string out;
        for (size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + ("\"" + v[i] + "\"");
        return out.empty() ? std::string("none") : out;
    };
    if (kind == "scene") {
        ok = has(s.scenes, false);
        seen = "scenes " + list(s.scenes);
    } else if (kind == "popup") {
        ok = has(s.popups, false);
        seen = "popups " + list(s.popups);
    } else if (kind == "text") {
        // The game's own lines (bars, showroom, barn) read as text too; when only what is seen counts, the
        // lines of an element a player sees, never a marked one nor one no element shows.
        ok = has(s.texts, true) || has(visible ? s.seenLines : s.lines, true);
        seen = "texts " + list(s.texts) +
               (visible ? "; seen lines " + list(s.seenLines) : "; lines " + list(s.lines));
    } else if (kind == "button") {
        // Names are tried first, then labels, but the failure message lists names only.
        std::vector<std::string> names;
        for (const auto& b : s.buttons) names.push_back(b.name);
        ok = has(names, false);
        if (!ok)
            for (const auto& b : s.buttons) ok = ok || b.label == what;
        seen = "buttons " + list(names);
    } else {
        error = "expect what? (scene, popup, text or button)";
        return false;
    }
    const std::string said = (visible ? "visible " : "") + kind;
    if (ok) {
        out_ << "ok: " << said << " " << what << "\n";
        return true;
    }
    error = "expected " + said + " \"" + what + "\", on screen: " + seen;
    // On failure the full screen and the end of the log are printed here, ahead of the error line
    // that Run prints.
    out_ << FormatScreen(s);
    PrintLog(kLogLines);
    return false;
}

void Session::PrintState() {
    for (const auto& lines : Hooks::stateLines())
        for (const auto& line : lines()) out_ << line << "\n";
    const std::string text = runtime_->store().ToText();
    // Parsing without exceptions: text that is not valid JSON gives a discarded value, which is
    // reported like an empty store.
    const auto j = nlohmann::ordered_json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || j.empty()) {
        out_ << "stored values: none\n";
        return;
    }
    out_ << "stored values:\n";
    for (const auto& [key, entry] : j.items()) {
        std::string value;
        // An entry that is an object shows the value of its first member: {"k":{"t":5}} prints k =
        // 5. Anything else is printed as its JSON text.
        if (entry.is_object() && !entry.empty())
            value = entry.begin()->is_string() ? "\"" + entry.begin()->get<std::string>() + "\""
                                               : entry.begin()->dump();
        else
            value = entry.dump();
        out_ << "  " << key << " = " << value << "\n";
    }
}

std::vector<std::string> Session::LastLogLines(size_t count) const {
    // A log file that cannot be opened yields no lines, which PrintLog reports as "no lines yet".
    std::ifstream file(runtime_->dataDir() + "/game.log");
    std::deque<std::string> last;
    for (std::string line; std::getline(file, line);) {
        last.push_back(std::move(line));
        // Reads the whole file but holds at most `count` lines, dropping the oldest as each new
        // one arrives.
        if (last.size() > count) last.pop_front();
    }
    return {last.begin(), last.end()};
}

void Session::PrintLog(size_t count) {
    const auto lines = LastLogLines(count);
    if (lines.empty()) {
        out_ << "log: no lines yet\n";
        return;
    }
    out_ << "log, last " << lines.size() << " lines:\n";
    for (const auto& l : lines) out_ << "  " << l << "\n";
}

void Session::PrintHelp() { WriteHelp(out_); }

// Writes to the stream it is given and reads only kHelp and the registered hooks, none of the
// session's state.
void Session::WriteHelp(std::ostream& out) {
    out << "commands:\n";
    for (const auto& h : kHelp) out << "  " << h.usage << "  -- " << h.what << "\n";
    for (const auto& c : Hooks::commands()) out << "  " << c.usage << "\n";
    if (Hooks::devCommands().empty()) return;
    out << "developer aids, not part of the game:\n";
    for (const auto& c : Hooks::devCommands()) out << "  dev " << c.usage << "\n";
}

}  // namespace brevalto::app
