#pragma once
// The one background writer of the data folder's files (the save files and the store): the main
// thread hands over a file's finished text and goes on; a worker thread writes it. The files handed
// over while a frame is open (BeginFrame .. EndFrame) go to disk as one commit (Files::CommitQuiet),
// so a payment and what it pays for are on disk together or not at all; outside a frame each hand-over
// is a commit of its own, and a lone file takes the plain one-file path (Files::WriteAtomicQuiet).
// Commits keep their order; commits still waiting are merged, so the newest text of a path wins.
// Failures are logged on the main thread (ReportFailures, WaitIdle), never from the worker.

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class DiskWriter {
public:
    static DiskWriter& Get();
    // Writes what is pending, then stops the worker.
    ~DiskWriter();
    DiskWriter(const DiskWriter&) = delete;
    DiskWriter& operator=(const DiskWriter&) = delete;

    // `keepPrevious`: the replaced text stays as Files::PreviousPath(path). An empty path is refused
    // with a log line.
    void Submit(const std::string& path, std::string text, bool keepPrevious = false);
    // Hand-overs until EndFrame form one commit. Frames do not nest.
    void BeginFrame();
    void EndFrame();
    // Blocks until no write of `path` waits or runs (an open frame holding it is committed first).
    void WaitFor(const std::string& path);
    // Commits the open frame, blocks until every handed-over write is done, then logs the failures.
    void WaitIdle();
    // Logs the failures met since the last report; cheap when there are none.
    void ReportFailures();
    // True once when the last write of `path` failed and no newer text is waiting for it.
    bool TakeFailure(const std::string& path);
    // As a kill would: what is handed over and not yet started is dropped (a commit being written is
    // let finish, as the disk would finish it). Returns the number of files dropped.
    size_t DropPending();
    // Completed commits and failures since the process started (for tests and benchmarks).
    size_t WritesDone() const;

private:
    struct Pending {
        std::string text;
        bool keepPrevious = false;
    };
    // Files in the order they were first handed over.
    struct Batch {
        std::vector<std::string> order;
        std::unordered_map<std::string, Pending> files;
        void Put(const std::string& path, Pending pending);
        void Absorb(Batch&& later);
        bool Empty() const { return order.empty(); }
    };

    DiskWriter() = default;
    void Run();
    bool Busy(const std::string& path) const;
    // Under the lock.
    void SealFrame();
    void StartWorker();

    mutable std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable done_;
    bool frameOpen_ = false;
    Batch frame_;
    Batch waiting_;
    // The worker is writing `running_` (an idle writer has running_ false; paths may be anything).
    bool running_ = false;
    std::unordered_set<std::string> runningPaths_;
    std::vector<std::string> failureLines_;
    std::unordered_set<std::string> failed_;
    size_t writesDone_ = 0;
    bool stop_ = false;
    std::thread worker_;
};

}  // namespace engine
