/*
 * Binds the notification interface to a ServiceSlot whose fallback is the fake, and implements
 * that fake. current() and both install() functions share the one slot, so an installed fake
 * receives whatever the game schedules through current().
 */
#include "engine/services/LocalNotifications.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
using Slot = ServiceSlot<LocalNotifications, FakeLocalNotifications>;
}

LocalNotifications& LocalNotifications::current() {
    return Slot::current();
}

std::unique_ptr<LocalNotifications> LocalNotifications::install(std::unique_ptr<LocalNotifications> s) {
    return Slot::install(std::move(s));
}

FakeLocalNotifications& FakeLocalNotifications::install() {
    auto fake = std::make_unique<FakeLocalNotifications>();
    // The reference is taken before the move empties `fake`; it stays valid only while the slot,
    // the new owner, keeps this object.
    FakeLocalNotifications& ref = *fake;
    LocalNotifications::install(std::move(fake));
    return ref;
}

void FakeLocalNotifications::cancelAll() {
    ++cancelAllCalls;
    scheduled.clear();
    calls.emplace_back("cancelAll");
}

void FakeLocalNotifications::schedule(const LocalNotification& n) {
    scheduled.push_back(n);
    calls.push_back(Log::cat("schedule ", n.delaySeconds, "s ", n.message));
}

} // namespace engine
