#pragma once
// Memory the process keeps for reuse. The first touch of fresh memory costs a page fault, and a model
// that fills a few megabytes of paint buffers at once pays thousands of them in one frame. Faulting a
// reserve in ahead (behind a loading screen), a step at a time, and keeping freed memory in the heap
// instead of returning it to the system moves that cost out of the frames a player watches.

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class HeapReserve {
public:
    static constexpr size_t ChunkBytes = 64 * 1024;

    explicit HeapReserve(size_t bytes) : target_(bytes) {}
    ~HeapReserve();
    HeapReserve(const HeapReserve&) = delete;
    HeapReserve& operator=(const HeapReserve&) = delete;

    // Touches up to `bytes` more of the reserve; true once the whole reserve was touched and handed back
    // to the heap for reuse.
    bool Step(size_t bytes);

private:
    size_t target_;
    size_t touched_ = 0;
    bool released_ = false;
    std::vector<std::unique_ptr<unsigned char[]>> chunks_;
};

}  // namespace engine
