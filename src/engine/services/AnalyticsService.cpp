/*
 * Routes lookup and installation through one ServiceSlot type, and gives the fake its scripted
 * answers, delivered inside the request itself.
 */
#include "engine/services/AnalyticsService.h"

namespace engine {

namespace {
using Slot = ServiceSlot<AnalyticsService, FakeAnalyticsService>;
}

AnalyticsService& AnalyticsService::current() {
    return Slot::current();
}

std::unique_ptr<AnalyticsService> AnalyticsService::install(std::unique_ptr<AnalyticsService> s) {
    return Slot::install(std::move(s));
}

FakeAnalyticsService& FakeAnalyticsService::install() {
    auto fake = std::make_unique<FakeAnalyticsService>();
    // Taken before ownership moves away; it is valid only as long as the installed fake lives.
    FakeAnalyticsService& ref = *fake;
    AnalyticsService::install(std::move(fake));
    return ref;
}

void FakeAnalyticsService::initialize(InitCallback done) {
    ++initCalls;
    if (done) done(initSucceeds);
}

void FakeAnalyticsService::checkForRequiredConsents(ConsentsCallback done) {
    ++checkCalls;
    // A failed check passes an empty list, even when `consents` is filled.
    if (done) done(checkSucceeds, checkSucceeds ? consents : std::vector<std::string>{});
}

} // namespace engine
