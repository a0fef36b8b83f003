/*
 * Keeps the SDK as a subsystem of the current Runtime, putting a FakeAdSdk there when a lookup
 * finds none.
 */
#include "engine/services/AdSdk.h"

#include "engine/core/Runtime.h"
#include "engine/services/FakeAdSdk.h"

namespace engine {

// Binds the runtime current at construction; runOnMainThread keeps posting to that one.
AdSdk::AdSdk() : runtime_(Runtime::current()) {}

AdSdk& AdSdk::current() {
    Runtime& rt = Runtime::current();
    if (AdSdk* sdk = rt.findSubsystem<AdSdk>()) return *sdk;
    rt.installSubsystem<AdSdk>(std::make_unique<FakeAdSdk>());
    return *rt.findSubsystem<AdSdk>();
}

void AdSdk::install(std::unique_ptr<AdSdk> sdk) {
    Runtime::current().installSubsystem<AdSdk>(std::move(sdk));
}

void AdSdk::runOnMainThread(std::function<void()> fn) {
    runtime_.runOnMainThread(std::move(fn));
}

} // namespace engine
