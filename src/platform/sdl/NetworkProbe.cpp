/*
 * Repeats a reachability check on a detached thread and publishes the answer through atomics, so
 * readers never block. The probe and its thread share one Shared block; its settings are written
 * before the thread starts and only read afterwards, so they need no lock. Each check goes from
 * cheap to costly: a network interface, then the name lookup, then a TCP connection.
 */
#include "platform/sdl/NetworkProbe.h"

#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace platform {

using engine::NetworkReachability;

namespace {
// Any interface up besides loopback; without one there is no point asking DNS.
bool hasNetworkInterface() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return true; // cannot tell: let the connection attempt decide
    bool any = false;
    // An entry may have no address at all, so the pointer is tested before its family is read.
    for (ifaddrs* a = list; a; a = a->ifa_next)
        if (a->ifa_addr && (a->ifa_flags & IFF_UP) && !(a->ifa_flags & IFF_LOOPBACK) &&
            (a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6))
            any = true;
    freeifaddrs(list);
    return any;
}

bool connectWithTimeout(const addrinfo* ai, int timeoutMs) {
    int fd = socket(ai->ai_family, ai->ai_socktype | SOCK_CLOEXEC, ai->ai_protocol);
    if (fd < 0) return false;
    // Non-blocking, so connect returns at once and poll does the waiting with our timeout instead
    // of the system's much longer one.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL, 0) | O_NONBLOCK);
    bool ok = false;
    int r = connect(fd, ai->ai_addr, ai->ai_addrlen);
    if (r == 0) {
        ok = true;
    } else if (errno == EINPROGRESS) {
        pollfd p{fd, POLLOUT, 0};
        // Writable only means the attempt has ended; SO_ERROR tells a connection from a refusal. A
        // timeout or a failed poll leaves ok false.
        if (poll(&p, 1, timeoutMs) == 1) {
            int err = 0;
            socklen_t len = sizeof err;
            ok = getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0;
        }
    }
    close(fd);
    return ok;
}
} // namespace

NetworkProbe::NetworkProbe(std::string host, int port, int period, int timeoutMs)
    : shared_(std::make_shared<Shared>()) {
    shared_->host = std::move(host);
    shared_->port = port;
    shared_->period = period;
    shared_->timeout = timeoutMs;
    if (const char* h = std::getenv("SKYHOP_NET_PROBE_HOST"); h && *h) shared_->host = h;
}

// Does not wait for the thread, which may be deep in a lookup; its own shared_ptr keeps the block
// alive until it returns.
NetworkProbe::~NetworkProbe() {
    stop();
}

NetworkReachability NetworkProbe::check(const std::string& host, int port, int timeoutMs) {
    if (!hasNetworkInterface()) return NetworkReachability::NotReachable;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* res = nullptr;
    std::string service = std::to_string(port);
    if (getaddrinfo(host.c_str(), service.c_str(), &hints, &res) != 0 || !res)
        return NetworkReachability::NotReachable;
    bool ok = false;
    // The timeout counts for each address: three silent ones at 2500 ms take 7.5 seconds, on top
    // of the lookup.
    for (addrinfo* a = res; a && !ok; a = a->ai_next)
        ok = connectWithTimeout(a, timeoutMs);
    freeaddrinfo(res);
    // A desktop reaches the internet through its local network.
    return ok ? NetworkReachability::ViaLocalArea : NetworkReachability::NotReachable;
}

void NetworkProbe::start() {
    if (started_) return;
    // Not cleared by stop, so a probe runs at most one thread in its life.
    started_ = true;
    std::thread(&NetworkProbe::loop, shared_).detach();
}

void NetworkProbe::stop() {
    {
        // Set under the mutex, or the loop could test the flag, miss the change and then sleep
        // through the notify.
        std::lock_guard<std::mutex> lock(shared_->mutex);
        shared_->stopping = true;
    }
    shared_->wake.notify_all();
}

void NetworkProbe::loop(std::shared_ptr<Shared> s) {
    while (true) {
        // Runs without the lock, so stop never has to wait for the network.
        NetworkReachability r = check(s->host, s->port, s->timeout);
        std::unique_lock<std::mutex> lock(s->mutex);
        if (s->stopping) return;
        // Stored before the count goes up, so whoever sees checks() above 0 also reads a real
        // answer.
        s->state.store(r);
        s->checks.fetch_add(1);
        s->wake.wait_for(lock, std::chrono::seconds(s->period), [&] { return s->stopping; });
        if (s->stopping) return;
    }
}

} // namespace platform
