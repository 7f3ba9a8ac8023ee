#pragma once
// Shares the rows of a picture out among threads: `draw(from, to)` runs once per band of rows, the first band
// on the calling thread. Each band must write only its own rows; the caller reads the scene before, never
// inside `draw`.
//
//   ForEachRowBand(0, height, [&](int from, int to) { PaintRows(from, to); });

#include <algorithm>
#include <thread>
#include <vector>

namespace engine {

// Rows a band gets at least, and the most threads that share a picture.
inline constexpr int kMinBandRows = 64;

inline int RowBandThreads() {
    static const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
    return threads;
}

template <class Draw>
void ForEachRowBand(int first, int end, Draw&& draw) {
    const int rows = end - first;
    const int bands = rows < kMinBandRows * 2 ? 1 : std::clamp(rows / kMinBandRows, 1, RowBandThreads());
    auto band = [&](int i) { draw(first + rows * i / bands, first + rows * (i + 1) / bands); };
    std::vector<std::thread> helpers;
    for (int i = 1; i < bands; ++i) helpers.emplace_back(band, i);
    band(0);
    for (std::thread& h : helpers) h.join();
}

}  // namespace engine
