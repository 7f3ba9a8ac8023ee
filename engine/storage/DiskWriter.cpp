/*
 * Passes file texts from the callers to one worker thread through two batches: frame_ collects
 * while a frame is open, waiting_ holds what the worker may take, and the worker takes all of
 * waiting_ as one commit. mutex_ guards the batches and the failure records, and the worker
 * releases it while it writes, so Submit does not wait for the disk. work_ wakes the worker; done_
 * wakes the callers that wait for a path or for an idle writer.
 */
#include "engine/storage/DiskWriter.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {

// A path already in the batch keeps its place and takes the new text and flag: putting A, B, A
// leaves the order A, B with the second text of A.
void DiskWriter::Batch::Put(const std::string& path, Pending pending) {
    auto [it, added] = files.try_emplace(path);
    it->second = std::move(pending);
    if (added) order.push_back(path);
}

void DiskWriter::Batch::Absorb(Batch&& later) {
    for (auto& path : later.order) Put(path, std::move(later.files.at(path)));
    // Moved-from containers are not sure to be empty, and Empty() on the next frame relies on it.
    later = {};
}

DiskWriter& DiskWriter::Get() {
    static DiskWriter writer;
    return writer;
}

DiskWriter::~DiskWriter() {
    {
        std::lock_guard lock(mutex_);
        SealFrame();
        // Run looks at waiting_ before it heeds the stop, so the sealed frame is still written;
        // the lock is dropped before join because the worker needs it to finish.
        stop_ = true;
        if (!waiting_.Empty()) StartWorker();
    }
    work_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void DiskWriter::StartWorker() {
    // Started on first use, so a process that never saves never has the thread.
    if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
}

void DiskWriter::Submit(const std::string& path, std::string text, bool keepPrevious) {
    if (path.empty()) {
        LogError("DiskWriter -> Submit: a file without a path is not written");
        return;
    }
    // The process is as good as killed: nothing more reaches the disk.
    if (Files::ProcessCut()) return;
    {
        std::lock_guard lock(mutex_);
        if (frameOpen_) {
            frame_.Put(path, {std::move(text), keepPrevious});
            return;
        }
        StartWorker();
        waiting_.Put(path, {std::move(text), keepPrevious});
    }
    work_.notify_one();
}

void DiskWriter::BeginFrame() {
    std::lock_guard lock(mutex_);
    frameOpen_ = true;
}

void DiskWriter::EndFrame() {
    bool handed = false;
    {
        std::lock_guard lock(mutex_);
        handed = !frame_.Empty();
        SealFrame();
        frameOpen_ = false;
    }
    if (handed) work_.notify_one();
}

void DiskWriter::SealFrame() {
    if (frame_.Empty()) return;
    StartWorker();
    waiting_.Absorb(std::move(frame_));
}

bool DiskWriter::Busy(const std::string& path) const {
    return runningPaths_.contains(path) || waiting_.files.contains(path) || frame_.files.contains(path);
}

void DiskWriter::WaitFor(const std::string& path) {
    std::unique_lock lock(mutex_);
    // Seals the whole frame, not just this path; the frame stays open, and later texts go into a
    // new batch.
    if (frame_.files.contains(path)) {
        SealFrame();
        work_.notify_one();
    }
    done_.wait(lock, [&] { return !Busy(path); });
}

void DiskWriter::WaitIdle() {
    {
        std::unique_lock lock(mutex_);
        SealFrame();
        work_.notify_one();
        done_.wait(lock, [&] { return !running_ && waiting_.Empty(); });
    }
    ReportFailures();
}

void DiskWriter::ReportFailures() {
    std::vector<std::string> lines;
    {
        std::lock_guard lock(mutex_);
        if (failureLines_.empty()) return;
        lines.swap(failureLines_);
    }
    for (const auto& line : lines) LogError(line);
}

bool DiskWriter::TakeFailure(const std::string& path) {
    std::lock_guard lock(mutex_);
    if (Busy(path)) return false;
    return failed_.erase(path) > 0;
}

size_t DiskWriter::DropPending() {
    std::unique_lock lock(mutex_);
    const size_t dropped = frame_.order.size() + waiting_.order.size();
    frame_ = {};
    waiting_ = {};
    done_.wait(lock, [&] { return !running_; });
    // Wakes WaitFor callers whose path was just dropped, as no commit will do it for them.
    done_.notify_all();
    return dropped;
}

size_t DiskWriter::WritesDone() const {
    std::lock_guard lock(mutex_);
    return writesDone_;
}

void DiskWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        work_.wait(lock, [&] { return stop_ || !waiting_.Empty(); });
        if (waiting_.Empty()) return;
        Batch batch = std::move(waiting_);
        waiting_ = {};
        running_ = true;
        // Marked under the same lock that emptied waiting_, so Busy sees no gap in which the path
        // is in neither set.
        runningPaths_.insert(batch.order.begin(), batch.order.end());
        lock.unlock();

        std::vector<Files::CommitFile> files;
        files.reserve(batch.order.size());
        for (const auto& path : batch.order) {
            const Pending& p = batch.files.at(path);
            files.push_back({path, p.text, p.keepPrevious});
        }
        std::string error;
        const bool ok = Files::CommitQuiet(files, error);

        lock.lock();
        running_ = false;
        runningPaths_.clear();
        ++writesDone_;
        // The outcome is kept per commit: one failure marks all its paths, even one whose own
        // rename went through.
        for (const auto& path : batch.order) {
            if (ok) failed_.erase(path);
            else failed_.insert(path);
        }
        if (!ok) failureLines_.push_back(error + "; the next save of this file tries again");
        done_.notify_all();
    }
}

}  // namespace engine
