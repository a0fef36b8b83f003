#pragma once
// The house-ad network's own thread: it runs tasks after a delay of real time, the way an ad
// SDK answers loads and raises events from its own threads. stop() drains nothing: tasks not
// yet due are dropped.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

namespace platform {

class AdWorker {
  public:
    AdWorker();
    ~AdWorker();
    AdWorker(const AdWorker&) = delete;
    AdWorker& operator=(const AdWorker&) = delete;

    // Safe from any thread. Tasks due at the same moment run in the order they were posted.
    void post(double delaySeconds, std::function<void()> task);
    // Joins the thread; later posts are dropped. Never call from a task.
    void stop();
    // Tasks posted and not yet run (tests wait on it).
    size_t pending() const;

  private:
    using Clock = std::chrono::steady_clock;
    struct Task {
        Clock::time_point due;
        unsigned long long order;
        std::function<void()> fn;
    };
    struct Later {
        bool operator()(const Task& a, const Task& b) const {
            return a.due != b.due ? a.due > b.due : a.order > b.order;
        }
    };
    void run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::priority_queue<Task, std::vector<Task>, Later> tasks_;
    unsigned long long nextOrder_ = 0;
    size_t running_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace platform
