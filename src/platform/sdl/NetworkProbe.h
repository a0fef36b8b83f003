#pragma once
// Whether the internet can be reached, found on a background thread so no frame ever waits:
// now and then it resolves a well-known host and opens a TCP connection to it with a
// timeout. Reads NotReachable until the first answer and whenever the machine is offline.
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "engine/device/NetworkReachability.h"

namespace platform {

class NetworkProbe {
  public:
    // host:port to try (SKYHOP_NET_PROBE_HOST overrides the host); period between checks.
    explicit NetworkProbe(std::string host = "example.com", int port = 443, int periodSeconds = 15,
                          int timeoutMs = 2500);
    ~NetworkProbe();
    NetworkProbe(const NetworkProbe&) = delete;
    NetworkProbe& operator=(const NetworkProbe&) = delete;

    void start();
    void stop();
    engine::NetworkReachability reachability() const { return shared_->state.load(); }
    // Checks made so far (tests wait on it).
    int checks() const { return shared_->checks.load(); }

    // One check, blocking up to the timeout (the thread's body; tests call it directly).
    static engine::NetworkReachability check(const std::string& host, int port, int timeoutMs);

  private:
    // Owned jointly with the thread, which may still sit in a lookup after the probe is gone.
    struct Shared {
        std::string host;
        int port = 443, period = 15, timeout = 2500;
        std::atomic<engine::NetworkReachability> state{engine::NetworkReachability::NotReachable};
        std::atomic<int> checks{0};
        std::mutex mutex;
        std::condition_variable wake;
        bool stopping = false;
    };
    static void loop(std::shared_ptr<Shared> s);
    std::shared_ptr<Shared> shared_;
    bool started_ = false;
};

} // namespace platform
