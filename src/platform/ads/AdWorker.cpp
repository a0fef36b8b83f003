#include "platform/ads/AdWorker.h"

namespace platform {

AdWorker::AdWorker() : thread_([this] { run(); }) {}

AdWorker::~AdWorker() {
    stop();
}

void AdWorker::post(double delaySeconds, std::function<void()> task) {
    const auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>(delaySeconds < 0 ? 0 : delaySeconds));
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) return;
        tasks_.push(Task{due, nextOrder_++, std::move(task)});
    }
    wake_.notify_one();
}

void AdWorker::stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
    // Dropped tasks may hold the last reference to an ad: let them go outside the lock.
    std::priority_queue<Task, std::vector<Task>, Later> dropped;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        dropped.swap(tasks_);
    }
}

size_t AdWorker::pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return tasks_.size() + running_;
}

void AdWorker::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
        if (tasks_.empty()) {
            wake_.wait(lock);
            continue;
        }
        // A copy: the wait reads the time again after waking, when a post may have moved the
        // queue's storage.
        if (const Clock::time_point due = tasks_.top().due; Clock::now() < due) {
            wake_.wait_until(lock, due);
            continue;
        }
        Task t = tasks_.top();
        tasks_.pop();
        ++running_;
        lock.unlock();
        t.fn();
        t.fn = nullptr;
        lock.lock();
        --running_;
    }
}

} // namespace platform
