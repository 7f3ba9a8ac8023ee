#pragma once
// A runtime for tests: a fresh temporary data folder, fixed 1/60 s frames, clock control, restarts that
// keep the data folder and the store file, and the log lines written meanwhile.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
class DateTime;
}

namespace engine::testing {

// A folder under the system temp folder, removed with everything in it when this goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

class Harness {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // `boot` runs after every runtime is made (first start and each Restart), e.g. to load the first scene.
    explicit Harness(RuntimeOptions options = {}, std::function<void(Runtime&)> boot = {});
    ~Harness();

    Runtime& runtime() { return *runtime_; }
    const std::string& dataDir() const { return dir_->path(); }
    LogCapture& log() { return *log_; }

    void Step(int frames = 1);
    // Steps whole frames until at least `seconds` of unscaled time passed.
    void Advance(double seconds);
    // Steps until pred holds or maxSeconds passed; returns whether it held.
    bool StepUntil(const std::function<bool()>& pred, double maxSeconds = 10.0);

    void SetClock(const DateTime& now);
    void AdvanceClock(double seconds);
    void Pause();
    void Resume();
    // The player leaves the app for a while: pause, the clock moves on, resume, one frame.
    void Away(double seconds);
    void Quit();
    // The app is killed and started again: the runtime is flushed and destroyed, class-wide state reset,
    // and a new runtime starts on the same data folder.
    void Restart();

private:
    void Boot();

    RuntimeOptions options_;
    std::function<void(Runtime&)> boot_;
    std::unique_ptr<TempDir> dir_;
    std::unique_ptr<LogCapture> log_;
    std::unique_ptr<Runtime> runtime_;
};

}  // namespace engine::testing
