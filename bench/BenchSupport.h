#pragma once
// What the game benchmarks share: a quiet log while they run and frames timed in the thread's CPU time,
// so a frame is measured without what other programs on the machine take.

#include <ctime>

#include "engine/core/Log.h"
#include "engine/testing/Harness.h"

namespace bench {

struct Quiet {
    Quiet() { engine::logging::SetEcho(false); }
    ~Quiet() { engine::logging::SetEcho(true); }
};

inline double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Steps one frame and returns the CPU milliseconds it took.
inline double TimedStep(engine::testing::Harness& h) {
    const double began = CpuMs();
    h.Step();
    return CpuMs() - began;
}

}  // namespace bench
