#pragma once
// Shares the rows of a picture out among threads: `draw(from, to)` runs once per band of rows. A picture of
// several bands is drawn wholly by the band threads while the caller waits, as a game hands its frame to a
// GPU: the game's thread does no pixel work. Each band must write only its own rows; the caller reads the
// scene before, never inside `draw`.
//
//   ForEachRowBand(0, height, [&](int from, int to) { PaintRows(from, to); });

#include <algorithm>
#include <functional>
#include <thread>

namespace engine {

// Rows a band gets at least, and the most threads that share a picture.
inline constexpr int kMinBandRows = 64;

inline int RowBandThreads() {
    static const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
    return threads;
}

// Runs `band(0)` .. `band(count - 1)` on the band threads (started once, kept for the process) and returns
// when all are done. One picture at a time: callers from several threads take turns.
void RunRowBands(int count, const std::function<void(int)>& band);

template <class Draw>
void ForEachRowBand(int first, int end, Draw&& draw) {
    const int rows = end - first;
    const int bands = rows < kMinBandRows * 2 ? 1 : std::clamp(rows / kMinBandRows, 1, RowBandThreads());
    auto band = [&](int i) { draw(first + rows * i / bands, first + rows * (i + 1) / bands); };
    if (bands == 1) {
        band(0);
        return;
    }
    RunRowBands(bands, band);
}

}  // namespace engine
