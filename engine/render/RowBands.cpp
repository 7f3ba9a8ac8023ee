#include "engine/render/RowBands.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {
namespace {

// Threads made per picture cost the caller more than a small picture's pixels; these wait between pictures.
// Each has its own wake-up, and each wakes the next band's thread before drawing its own, so the caller
// pays for one wake whatever the number of bands (a wake of a sleeping thread is a system call).
class BandThreads {
public:
    BandThreads() : count_(RowBandThreads()), slots_(std::make_unique<Slot[]>(static_cast<size_t>(count_))) {
        for (int i = 0; i < count_; ++i) threads_.emplace_back([this, i] { Work(i); });
    }
    ~BandThreads() {
        for (int i = 0; i < count_; ++i) {
            Slot& s = slots_[static_cast<size_t>(i)];
            {
                std::lock_guard lock(s.mutex);
                s.stopping = true;
            }
            s.wake.notify_one();
        }
        for (std::thread& t : threads_) t.join();
    }

    void Run(int count, const std::function<void(int)>& band) {
        std::lock_guard turn(turn_);
        band_ = &band;
        bands_ = count;
        {
            std::lock_guard lock(doneMutex_);
            left_ = count;
        }
        Start(0);
        std::unique_lock lock(doneMutex_);
        done_.wait(lock, [this] { return left_ == 0; });
        band_ = nullptr;
    }

private:
    struct Slot {
        std::mutex mutex;
        std::condition_variable wake;
        unsigned long long generation = 0;
        bool stopping = false;
    };

    void Start(int index) {
        Slot& s = slots_[static_cast<size_t>(index)];
        {
            std::lock_guard lock(s.mutex);
            ++s.generation;
        }
        s.wake.notify_one();
    }

    void Work(int index) {
        Slot& s = slots_[static_cast<size_t>(index)];
        unsigned long long seen = 0;
        for (;;) {
            {
                std::unique_lock lock(s.mutex);
                s.wake.wait(lock, [&] { return s.stopping || s.generation != seen; });
                if (s.stopping) return;
                seen = s.generation;
            }
            if (index + 1 < bands_) Start(index + 1);
            (*band_)(index);
            std::lock_guard lock(doneMutex_);
            if (--left_ == 0) done_.notify_one();
        }
    }

    const int count_;
    std::unique_ptr<Slot[]> slots_;
    std::vector<std::thread> threads_;
    std::mutex turn_;
    // Written by the caller before the first wake and read by the bands after theirs.
    const std::function<void(int)>* band_ = nullptr;
    int bands_ = 0;
    std::mutex doneMutex_;
    std::condition_variable done_;
    int left_ = 0;
};

}  // namespace

void RunRowBands(int count, const std::function<void(int)>& band) {
    static BandThreads threads;
    threads.Run(std::min(count, RowBandThreads()), band);
}

}  // namespace engine
