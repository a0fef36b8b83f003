/*
 * Answers the initialisation and consent requests with success, using nothing but the region,
 * through the runtime's main-thread queue or at once when there is none.
 */
#include "platform/services/RegionalAnalytics.h"

#include "engine/core/Runtime.h"
#include "platform/services/ConsentRegion.h"

namespace platform {

namespace {
void later(std::function<void()> fn) {
    if (engine::Runtime::exists())
        engine::Runtime::current().runOnMainThread(std::move(fn));
    else
        fn();
}
} // namespace

void RegionalAnalytics::initialize(InitCallback done) {
    later([cb = std::move(done)] {
        if (cb) cb(true);
    });
}

void RegionalAnalytics::checkForRequiredConsents(ConsentsCallback done) {
    // Worked out before queuing, so the queued call carries its own copy and does not need this
    // object.
    std::string id = ConsentRegion::analyticsConsent(region_);
    later([cb = std::move(done), id] {
        if (!cb) return;
        cb(true, id.empty() ? std::vector<std::string>{} : std::vector<std::string>{id});
    });
}

} // namespace platform
