// What a player feels: the work of every frame while the real game starts, loads its first scene, switches
// scenes, idles and builds worn cars. The whole run is played once; each stretch is then reported as a
// benchmark whose iterations are its frames (Time: the mean frame), with the worst and the median frame and
// the budget it must stay under: 1 ms for gameplay frames, 4 ms behind the loading popup and before it.
// BREVALTO_FRAMES=1 also prints every frame of each stretch to standard error.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "app/Frontend.h"
#include "app/FrontendHooks.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "game/frame/GameLoadingPopup.h"
#include "game/frame/GameManager.h"
#include "game/messages/ComDialogPopup.h"
#include "game/repair/GameCarHandler.h"
#include "game/repair/GameCarViewer.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kGameplayBudgetMs = 1.0;
constexpr double kLoadingBudgetMs = 4.0;

// The work of a frame is the main thread's processor time; waits for the disk show in the wall time.
double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Stretch {
    std::string name;
    double budgetMs = kGameplayBudgetMs;
    std::vector<double> framesMs;  // work
    double worstWallMs = 0;

    double Worst() const {
        return framesMs.empty() ? 0 : *std::max_element(framesMs.begin(), framesMs.end());
    }
    double Median() const {
        if (framesMs.empty()) return 0;
        auto sorted = framesMs;
        std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2),
                         sorted.end());
        return sorted[sorted.size() / 2];
    }
};

bool LoadingShown() {
    return engine::FindObjectOfType<GameLoadingPopup>(true) != nullptr;
}

// One run of the game as the front end starts it, every frame timed into the current stretch. A frame that
// begins or ends behind the loading popup counts as a loading frame.
class FrameRun {
public:
    FrameRun() {
        brevalto::app::EnsureGameHooks();
        engine::RuntimeOptions ro;
        ro.dataDir = dir_.path();
        ro.dataFolderName = "brevalto";
        ro.seed = 1;
        ro.device.platform = engine::Platform::Android;
        ro.device.screenWidth = 768;
        ro.device.screenHeight = 1366;
        ro.device.safeArea = engine::Rect{0, 0, 768, 1366};
        if (const auto& configure = brevalto::app::Hooks::configure()) configure(ro);
        runtime_ = std::make_unique<engine::Runtime>(ro);
        ui_ = std::make_unique<engine::testing::UiDriver>([this](int frames) { Frames(frames); });
        brevalto::app::FrontendOptions options;
        options.script = "-";
        options.fast = true;
        if (const auto& boot = brevalto::app::Hooks::boot()) boot(*runtime_, options);
    }
    ~FrameRun() { runtime_->Quit(); }

    engine::testing::UiDriver& ui() { return *ui_; }
    const std::vector<Stretch>& stretches() const { return stretches_; }

    // Later frames go to a new stretch: `loading` and `gameplay` split it by the popup.
    void Begin(const std::string& name) {
        current_ = name;
        Stretch& s = stretches_.emplace_back();
        s.name = name;
    }

    void Frames(int frames) {
        for (int i = 0; i < frames; ++i) Frame();
    }
    bool FramesUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

private:
    void Frame() {
        const bool before = LoadingShown();
        const auto wallStart = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuMs();
        runtime_->Step(kFrame);
        const double cpu = ThreadCpuMs() - cpuStart;
        const double wall =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
        Stretch& s = Into(before || LoadingShown());
        s.framesMs.push_back(cpu);
        s.worstWallMs = std::max(s.worstWallMs, wall);
    }

    // The stretch's own entry, with its loading frames beside it under "NAME (loading)" when it has both.
    Stretch& Into(bool loading) {
        if (current_ == "start-up" || current_ == "first load") {
            stretches_.back().budgetMs = kLoadingBudgetMs;
            return stretches_.back();
        }
        const std::string name = loading ? current_ + " (loading)" : current_;
        for (auto& s : stretches_)
            if (s.name == name) return s;
        Stretch& s = stretches_.emplace_back();
        s.name = name;
        s.budgetMs = loading ? kLoadingBudgetMs : kGameplayBudgetMs;
        return s;
    }

    engine::testing::TempDir dir_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<engine::testing::UiDriver> ui_;
    std::vector<Stretch> stretches_;
    std::string current_;
};

bool Loaded() {
    return !GameManager::InLoading && !LoadingShown();
}

bool CarBuilt(GameCarViewer* viewer) {
    return viewer && viewer->Handler && viewer->Handler->Inited();
}

std::vector<Stretch> PlayOnce() {
    FrameRun run;
    run.Begin("start-up");
    if (!run.FramesUntil(LoadingShown, 600)) std::fprintf(stderr, "frames: the loading popup never showed\n");

    run.Begin("first load");
    run.FramesUntil([&] { return run.ui().IsTappable(GameLoadingPopup::StartBtn); }, 1200);
    if (!run.ui().Tap(GameLoadingPopup::StartBtn))
        std::fprintf(stderr, "frames: %s\n", run.ui().last().c_str());
    if (!run.FramesUntil(Loaded, 1200)) std::fprintf(stderr, "frames: the first load never ended\n");

    run.Begin("idle");
    run.Frames(600);

    run.Begin("scene switch");
    const SceneId next = GameManager::CurSceneIndex == static_cast<int>(SceneId::CarsPort)
                             ? SceneId::CarsSell
                             : SceneId::CarsPort;
    GameManager::EnterScene(next);
    run.Frames(1);
    if (!run.FramesUntil(Loaded, 1200)) std::fprintf(stderr, "frames: the scene switch never ended\n");
    run.Frames(120);

    // Worn cars shown in the running scene: a new type, the same type again, another type.
    run.Begin("worn car build");
    for (const char* type : {"1001000", "1001000", "1002000"}) {
        // Shown from inside a frame, as a scene or a tap would, so its own work is timed too.
        GameCarViewer* viewer = nullptr;
        engine::Runtime::Current().PostToMainThread(
            [&viewer, type] { viewer = GameCarViewer::Show(type, GameCarViewer::Look::Worn); });
        run.Frames(1);
        if (!run.FramesUntil([&] { return CarBuilt(viewer); }, 600))
            std::fprintf(stderr, "frames: car %s never finished building\n", type);
        run.Frames(30);
        if (viewer) engine::Destroy(viewer->gameObject());
        run.Frames(2);
    }

    // The phone: three orders arrive, the list opens, a chat starts with its reward preview and is left.
    run.Begin("phone list");
    engine::Runtime::Current().PostToMainThread([] {
        for (const char* group : {"R_Fix_wash", "R_Fix_car", "S_Old_Jatta"}) ComDialogPopup::AddMessage(group);
    });
    run.Frames(1);
    if (!run.ui().Tap("MessageBtn")) std::fprintf(stderr, "frames: %s\n", run.ui().last().c_str());
    run.Frames(120);
    run.Begin("phone chat start");
    if (!run.ui().Tap("ViewBtn")) std::fprintf(stderr, "frames: %s\n", run.ui().last().c_str());
    run.Frames(240);
    if (run.ui().Tap("DialogBackBtn") && run.FramesUntil([&] { return run.ui().IsTappable("YesBtn"); }, 120))
        run.ui().Tap("YesBtn");
    run.Frames(60);
    return run.stretches();
}

void ReportStretch(benchmark::State& state, const Stretch& s) {
    size_t i = 0;
    for (auto _ : state) {
        state.SetIterationTime(s.framesMs[i % s.framesMs.size()] / 1000.0);
        ++i;
    }
    state.counters["worst_ms"] = s.Worst();
    state.counters["median_ms"] = s.Median();
    state.counters["budget_ms"] = s.budgetMs;
    state.counters["worst_wall_ms"] = s.worstWallMs;
    state.counters["over_budget"] = static_cast<double>(
        std::count_if(s.framesMs.begin(), s.framesMs.end(), [&](double ms) { return ms >= s.budgetMs; }));
}

// Every frame of a stretch in order, those above half a millisecond of work by their figure.
void PrintFrames(const Stretch& s) {
    std::fprintf(stderr, "%s:", s.name.c_str());
    for (double ms : s.framesMs) {
        if (ms > 0.5)
            std::fprintf(stderr, " %.2f", ms);
        else
            std::fprintf(stderr, " .");
    }
    std::fprintf(stderr, "\n");
}

}  // namespace

int main(int argc, char** argv) {
    engine::logging::SetEcho(false);
    benchmark::Initialize(&argc, argv);
    const std::vector<Stretch> stretches = PlayOnce();
    if (std::getenv("BREVALTO_FRAMES"))
        for (const Stretch& s : stretches) PrintFrames(s);
    for (const Stretch& s : stretches) {
        if (s.framesMs.empty()) continue;
        benchmark::RegisterBenchmark(("BM_Frames/" + s.name).c_str(),
                                     [s](benchmark::State& state) { ReportStretch(state, s); })
            ->UseManualTime()
            ->Iterations(static_cast<int64_t>(s.framesMs.size()))
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
