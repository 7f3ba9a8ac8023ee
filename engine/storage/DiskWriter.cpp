#include "engine/storage/DiskWriter.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {

DiskWriter& DiskWriter::Get() {
    static DiskWriter writer;
    return writer;
}

DiskWriter::~DiskWriter() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    work_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void DiskWriter::Submit(const std::string& path, std::string text) {
    {
        std::lock_guard lock(mutex_);
        // Started on first use, so a process that never saves never has the thread.
        if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
        auto [it, added] = waiting_.try_emplace(path);
        it->second = std::move(text);
        if (added) order_.push_back(path);
    }
    work_.notify_one();
}

bool DiskWriter::Busy(const std::string& path) const {
    return running_ == path || waiting_.contains(path);
}

void DiskWriter::WaitFor(const std::string& path) {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return !Busy(path); });
}

void DiskWriter::WaitIdle() {
    {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return running_.empty() && waiting_.empty(); });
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

size_t DiskWriter::WritesDone() const {
    std::lock_guard lock(mutex_);
    return writesDone_;
}

void DiskWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        work_.wait(lock, [&] { return stop_ || !order_.empty(); });
        if (order_.empty()) return;
        std::string path = std::move(order_.front());
        order_.pop_front();
        auto node = waiting_.extract(path);
        std::string text = std::move(node.mapped());
        running_ = path;
        lock.unlock();

        std::string error;
        const bool ok = Files::WriteAtomicQuiet(path, text, error);

        lock.lock();
        running_.clear();
        ++writesDone_;
        if (ok) {
            failed_.erase(path);
        } else {
            failed_.insert(path);
            failureLines_.push_back(error + "; the next save of this file tries again");
        }
        done_.notify_all();
    }
}

}  // namespace engine
