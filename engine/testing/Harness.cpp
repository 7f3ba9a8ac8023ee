/*
 * Runs a Runtime in fixed frames inside its own temporary folder. The constructor makes the folder
 * and the log capture first, points the options at that folder and then boots; Restart goes
 * through the same Boot, so the callback runs again. Stepping ends early once the runtime asks to
 * quit.
 */
#include "engine/testing/Harness.h"

#include <cstdlib>
#include <filesystem>
#include <random>

#include "engine/core/DateTime.h"

namespace engine::testing {

TempDir::TempDir() {
    namespace fs = std::filesystem;
    std::random_device rd;
    const fs::path base = fs::temp_directory_path();
    for (int i = 0; i < 100; ++i) {
        fs::path p = base / ("brevalto-test-" + std::to_string(rd()) + std::to_string(i));
        std::error_code ec;
        // False also for a folder that already exists, so a name is taken only if this call
        // created it.
        if (fs::create_directory(p, ec)) {
            path_ = p.string();
            return;
        }
    }
    path_ = (base / "brevalto-test-fallback").string();
    fs::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

Harness::Harness(RuntimeOptions options, std::function<void(Runtime&)> boot)
    : options_(std::move(options)), boot_(std::move(boot)) {
    dir_ = std::make_unique<TempDir>();
    log_ = std::make_unique<LogCapture>();
    logging::SetEcho(std::getenv("BREVALTO_TEST_ECHO") != nullptr);
    options_.dataDir = dir_->path();
    Boot();
}

Harness::~Harness() {
    // The runtime goes while the log capture and the folder still exist; dir_ is removed after
    // this body.
    runtime_.reset();
    RunStaticResets();
    log_.reset();
    logging::SetEcho(true);
}

void Harness::Boot() {
    runtime_ = std::make_unique<Runtime>(options_);
    if (boot_) boot_(*runtime_);
}

void Harness::Step(int frames) {
    for (int i = 0; i < frames && !runtime_->QuitRequested(); ++i) runtime_->Step(kFrame);
}

void Harness::Advance(double seconds) {
    // Falling short by less than 1e-9 counts as arrived, so tiny rounding costs no extra frame.
    const double end = runtime_->time().unscaledTime + seconds - 1e-9;
    while (runtime_->time().unscaledTime < end && !runtime_->QuitRequested()) runtime_->Step(kFrame);
}

bool Harness::StepUntil(const std::function<bool()>& pred, double maxSeconds) {
    const double end = runtime_->time().unscaledTime + maxSeconds;
    while (!pred()) {
        if (runtime_->time().unscaledTime >= end || runtime_->QuitRequested()) return pred();
        runtime_->Step(kFrame);
    }
    return true;
}

void Harness::SetClock(const DateTime& now) { runtime_->clock().Set(now); }
void Harness::AdvanceClock(double seconds) { runtime_->clock().Advance(seconds); }
void Harness::Pause() { runtime_->Pause(); }
void Harness::Resume() { runtime_->Resume(); }

void Harness::Away(double seconds) {
    Pause();
    AdvanceClock(seconds);
    Resume();
    Step();
}

void Harness::Quit() { runtime_->Quit(); }

void Harness::Restart() {
    // Read before the runtime is destroyed and put back after Boot, so the boot callback doesn't
    // see this time yet.
    const DateTime now = runtime_->clock().Now();
    runtime_.reset();
    RunStaticResets();
    Boot();
    runtime_->clock().Set(now);
}

}  // namespace engine::testing
