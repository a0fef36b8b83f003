#pragma once
// Timed sequences as C++20 coroutines:
//
//   engine::Routine Blink::run() {
//       co_await engine::seconds(0.5f);      // game time: follows the time scale
//       co_await engine::realSeconds(1.0f);  // unscaled time
//       co_await engine::nextFrame();
//       co_await otherRoutine();             // runs a nested sequence to its end
//   }
//
// A Routine is a shared handle: copies name the same sequence, so a sequence kept in a field
// and started again after it ended does nothing.
#include <coroutine>
#include <exception>
#include <memory>

namespace engine {

enum class WaitKind { None, GameTime, RealTime, Frame };

namespace detail {
struct RoutineState;
}

class Routine {
  public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double wakeAt = 0.0;        // game or unscaled time, by kind
        long long suspendFrame = 0; // never resumes in the frame it suspended in
        std::shared_ptr<detail::RoutineState> child;

        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    bool valid() const { return state_ != nullptr; }
    bool done() const;
    bool operator==(const Routine& o) const { return state_ == o.state_; }

    // Awaiting a Routine runs it as a nested sequence.
    bool await_ready() const { return !valid() || done(); }
    bool await_suspend(Handle parent);
    void await_resume() const {}

    const std::shared_ptr<detail::RoutineState>& state() const { return state_; }

  private:
    explicit Routine(std::shared_ptr<detail::RoutineState> s) : state_(std::move(s)) {}
    std::shared_ptr<detail::RoutineState> state_;
};

namespace detail {
struct RoutineState {
    Routine::Handle handle;
    bool running = false; // held by a scheduler entry
    explicit RoutineState(Routine::Handle h) : handle(h) {}
    ~RoutineState() {
        if (handle) handle.destroy();
    }
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;
    // Runs the innermost unfinished step; returns true while the sequence has more to do.
    bool resumeInnermost();
    bool finished() const { return !handle || handle.done(); }
    Routine::promise_type& promise() { return handle.promise(); }
};

struct WaitAwaiter {
    WaitKind kind;
    float amount;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
} // namespace detail

inline detail::WaitAwaiter seconds(float s) {
    return {WaitKind::GameTime, s};
}
inline detail::WaitAwaiter realSeconds(float s) {
    return {WaitKind::RealTime, s};
}
inline detail::WaitAwaiter nextFrame() {
    return {WaitKind::Frame, 0.0f};
}

} // namespace engine
