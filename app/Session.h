#pragma once
// One run of the front end: the runtime, its clock (real time, or as fast as possible) and the
// commands a person or a script types.

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "app/Frontend.h"
#include "app/FrontendHooks.h"

namespace engine {
class Runtime;
namespace testing {
class UiDriver;
}
}  // namespace engine

namespace brevalto::app {

class WebScreen;

class Session {
public:
    Session(const FrontendOptions& options, std::ostream& out);
    ~Session();

    engine::Runtime& runtime() { return *runtime_; }
    engine::testing::UiDriver& ui() { return *ui_; }
    std::ostream& out() { return out_; }
    const FrontendOptions& options() const { return options_; }

    // Ends the game as a phone ends a paused app (hard: as a kill) and starts it again on the same data
    // folder; the next screen is the new start's.
    void Restart(bool hard);

    // Reads and runs commands until quit or the end of the input; the process status.
    int Run(std::istream& in);
    // The built-in commands, the game's and its developer aids, one a line.
    static void WriteHelp(std::ostream& out);
    // Runs one command line; false with `error` when it failed. Sets `quit` on quit.
    bool Execute(const std::string& line, std::string& error, bool& printScreen);

    // Frames at 60 a second, waiting for real time unless fast.
    void Frames(int frames);
    void RunFor(double seconds);
    bool Ended() const;

    Screen Describe() const;
    void PrintScreen();
    // The last `count` lines of this data folder's game.log.
    std::vector<std::string> LastLogLines(size_t count) const;

private:
    void Start();
    bool Expect(const std::vector<std::string>& words, std::string& error);
    bool Tap(const std::vector<std::string>& words, std::string& error);
    void PrintState();
    void PrintHelp();
    void PrintLog(size_t count);
    // Steps frames while the person at the terminal thinks, until a line is ready to read.
    void IdleUntilInput(std::istream& in);
    // Interactive play: steps on until what the command started has settled (at most 2 s).
    void Settle();
    bool Busy() const;
    // One frame, with the browser page's input before it and its picture after it.
    void StepFrame();

    FrontendOptions options_;
    std::ostream& out_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<engine::testing::UiDriver> ui_;
    std::unique_ptr<WebScreen> web_;
    Screen last_;
    bool quit_ = false;
};

}  // namespace brevalto::app
