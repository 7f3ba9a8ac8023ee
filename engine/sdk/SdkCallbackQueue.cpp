/*
 * Counts down ended frames and unscaled seconds for queued callbacks and hands each to the
 * runtime's main thread once both waits are over.
 */
#include "engine/sdk/SdkCallbackQueue.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {

void SdkCallbackQueue::Schedule(std::function<void()> fn, int frames, double seconds) {
    Item item;
    item.fn = std::move(fn);
    item.framesLeft = std::max(1, frames);
    item.dueTime = Runtime::Current().time().unscaledTime + std::max(0.0, seconds);
    items_.push_back(std::move(item));
}

void SdkCallbackQueue::Tick() {
    auto& rt = Runtime::Current();
    const double now = rt.time().unscaledTime;
    auto items = std::move(items_);
    items_.clear();
    for (auto& item : items) {
        --item.framesLeft;
        // With frames 1 and seconds 5 the count reaches 0 on the first Tick and goes on below it
        // until the time is due, hence <=.
        if (item.framesLeft <= 0 && now >= item.dueTime) {
            rt.PostToMainThread(std::move(item.fn));
        } else {
            items_.push_back(std::move(item));
        }
    }
}

}  // namespace engine
