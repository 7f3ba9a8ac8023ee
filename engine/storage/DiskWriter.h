#pragma once
// The one background writer of the data folder's files (the save files and the store): the main
// thread hands over a file's finished text and goes on; a worker thread writes it whole through
// Files::WriteAtomicQuiet (temp file, sync, rename, folder sync). Writes of one path keep their
// order; text handed over while an older one still waits replaces it, so the newest text wins.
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

    void Submit(const std::string& path, std::string text);
    // Blocks until no write of `path` waits or runs.
    void WaitFor(const std::string& path);
    // Blocks until every handed-over write is done, then logs the failures.
    void WaitIdle();
    // Logs the failures met since the last report; cheap when there are none.
    void ReportFailures();
    // True once when the last write of `path` failed and no newer text is waiting for it.
    bool TakeFailure(const std::string& path);
    // Completed writes and failures since the process started (for tests and benchmarks).
    size_t WritesDone() const;

private:
    DiskWriter() = default;
    void Run();
    bool Busy(const std::string& path) const;

    mutable std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable done_;
    // Paths in the order their waiting text was first handed over.
    std::deque<std::string> order_;
    std::unordered_map<std::string, std::string> waiting_;
    std::string running_;
    std::vector<std::string> failureLines_;
    std::unordered_set<std::string> failed_;
    size_t writesDone_ = 0;
    bool stop_ = false;
    std::thread worker_;
};

}  // namespace engine
