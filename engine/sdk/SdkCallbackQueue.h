#pragma once
// Callbacks an outside SDK makes "later": each waits a number of ended frames and, optionally, some
// unscaled seconds, and is then handed to the runtime's main-thread queue, so the game sees it in phase 2
// of the following frame, never inside the call that caused it.

#include <cstddef>
#include <functional>
#include <vector>

namespace engine {

class SdkCallbackQueue {
public:
    // frames >= 1: at least that many frame ends pass before the hand-over.
    void Schedule(std::function<void()> fn, int frames = 1, double seconds = 0.0);
    // Run at the end of every frame by the owning SDK module.
    void Tick();
    size_t Pending() const { return items_.size(); }
    void Clear() { items_.clear(); }

private:
    struct Item {
        std::function<void()> fn;
        int framesLeft = 1;
        double dueTime = 0.0;
    };
    std::vector<Item> items_;
};

}  // namespace engine
