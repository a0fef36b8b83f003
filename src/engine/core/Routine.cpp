/*
 * Drives nested coroutines as a chain: a parent's promise holds its child, and each resume walks
 * down to the innermost unfinished sequence. A wait only records its terms in the promise; whoever
 * resumes the sequence decides when they are met.
 */
#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace engine {

Routine Routine::promise_type::get_return_object() {
    return Routine(std::make_shared<detail::RoutineState>(Handle::from_promise(*this)));
}

bool Routine::done() const {
    return !state_ || state_->finished();
}

bool Routine::await_suspend(Handle parent) {
    // Run the nested sequence's first step now; only wait for it if it did not finish at once.
    state_->resumeInnermost();
    if (state_->finished()) return false;
    parent.promise().child = state_;
    parent.promise().wait = WaitKind::None;
    return true;
}

namespace detail {

void WaitAwaiter::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = kind;
    p.suspendFrame = Time::frameCount();
    if (kind == WaitKind::GameTime)
        p.wakeAt = Time::time() + amount;
    else if (kind == WaitKind::RealTime)
        p.wakeAt = Time::unscaledTime() + amount;
}

bool RoutineState::resumeInnermost() {
    if (finished()) return false;
    auto& p = promise();
    if (p.child && !p.child->finished()) {
        p.child->resumeInnermost();
        if (!p.child->finished()) return true;
        // The child ended in this step, so the parent goes on in the same call and loses no frame.
        p.child.reset();
    }
    p.wait = WaitKind::None;
    handle.resume();
    return !finished();
}

} // namespace detail
} // namespace engine
