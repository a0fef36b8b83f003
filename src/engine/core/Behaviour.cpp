/*
 * Passes a behaviour's switching, delayed calls and timed sequences on to the current runtime's
 * internals. Calls and routines sit in lists shared by all behaviours, each entry tagged with its
 * owner, so queries and cancels pick out entries by owner and, where given, by name or routine.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/core/internal/RuntimeInternals.h"

namespace engine {

namespace {
Runtime::Internals& in() {
    return Runtime::current().internals();
}
} // namespace

EnabledFlag& EnabledFlag::operator=(bool v) {
    owner_->setEnabled(v);
    return *this;
}

void Behaviour::setEnabled(bool v) {
    if (enabled.value_ == v) return;
    // Written straight to value_, because assigning to enabled would call setEnabled again without
    // end.
    enabled.value_ = v;
    if (!awoken()) return;
    in().syncBehaviour(*this);
}

void Behaviour::invoke(const std::string& name, float seconds, std::function<void()> fn) {
    auto& I = in();
    I.calls.push_back(std::make_unique<Runtime::Internals::DelayedCall>(Runtime::Internals::DelayedCall{
        this, handle(), name, Runtime::current().time().time + seconds, -1.0, std::move(fn), ++I.callSeq}));
}

void Behaviour::invokeRepeating(const std::string& name, float first, float period,
                                std::function<void()> fn) {
    // At game time 10 a first delay of 2 is due at 12. A negative period becomes 0, which keeps it
    // apart from the -1 that invoke stores for a single call.
    auto& I = in();
    I.calls.push_back(std::make_unique<Runtime::Internals::DelayedCall>(
        Runtime::Internals::DelayedCall{this, handle(), name, Runtime::current().time().time + first,
                                        period < 0.0f ? 0.0 : period, std::move(fn), ++I.callSeq}));
}

void Behaviour::cancelInvoke(const std::string& name) {
    in().cancelCalls(this, &name);
}
void Behaviour::cancelInvoke() {
    in().cancelCalls(this, nullptr);
}

bool Behaviour::isInvoking(const std::string& name) const {
    for (const auto& c : in().calls)
        if (c->owner == this && !c->dead && c->name == name) return true;
    return false;
}

bool Behaviour::isInvoking() const {
    // Dead entries can still be in the list and do not count.
    for (const auto& c : in().calls)
        if (c->owner == this && !c->dead) return true;
    return false;
}

void Behaviour::startRoutine(const Routine& r) {
    if (!r.valid() || r.done() || r.state()->running) return;
    if (!gameObject().activeInHierarchy()) {
        Log::warning(Log::cat("sequence not started: object \"", gameObject().name(), "\" is inactive"));
        return;
    }
    auto& I = in();
    // Marked and listed before the first resume, so the routine's own code cannot start it a
    // second time and a stop from inside can find it.
    r.state()->running = true;
    I.routines.push_back({this, handle(), r.state(), false});
    r.state()->resumeInnermost();
    // A routine that finishes without waiting leaves the list at once.
    if (r.state()->finished()) I.stopRoutines(this, r.state().get());
}

void Behaviour::stopRoutine(const Routine& r) {
    if (r.valid()) in().stopRoutines(this, r.state().get());
}

void Behaviour::stopAllRoutines() {
    in().stopRoutines(this, nullptr);
}

} // namespace engine
