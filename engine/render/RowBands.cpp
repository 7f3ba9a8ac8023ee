#include "engine/render/RowBands.h"

#include <condition_variable>
#include <mutex>
#include <vector>

namespace engine {
namespace {

// Threads made per picture cost the caller more than a small picture's pixels; these wait between pictures.
class BandThreads {
public:
    BandThreads() {
        for (int i = 0; i < RowBandThreads(); ++i) threads_.emplace_back([this, i] { Work(i); });
    }
    ~BandThreads() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
    }

    void Run(int count, const std::function<void(int)>& band) {
        std::lock_guard turn(turn_);
        std::unique_lock lock(mutex_);
        band_ = &band;
        count_ = count;
        left_ = count;
        ++generation_;
        wake_.notify_all();
        done_.wait(lock, [this] { return left_ == 0; });
        band_ = nullptr;
    }

private:
    void Work(int index) {
        unsigned long long seen = 0;
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
            if (stopping_) return;
            seen = generation_;
            if (index >= count_) continue;
            const std::function<void(int)>* band = band_;
            lock.unlock();
            (*band)(index);
            lock.lock();
            if (--left_ == 0) done_.notify_one();
        }
    }

    std::mutex turn_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::vector<std::thread> threads_;
    const std::function<void(int)>* band_ = nullptr;
    int count_ = 0, left_ = 0;
    unsigned long long generation_ = 0;
    bool stopping_ = false;
};

}  // namespace

void RunRowBands(int count, const std::function<void(int)>& band) {
    static BandThreads threads;
    threads.Run(std::min(count, RowBandThreads()), band);
}

}  // namespace engine
