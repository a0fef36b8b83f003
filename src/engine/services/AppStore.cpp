/*
 * Routes lookup and installation of the app store through one ServiceSlot type.
 */
#include "engine/services/AppStore.h"

namespace engine {

namespace {
using Slot = ServiceSlot<AppStore, FakeAppStore>;
}

AppStore& AppStore::current() {
    return Slot::current();
}

std::unique_ptr<AppStore> AppStore::install(std::unique_ptr<AppStore> s) {
    return Slot::install(std::move(s));
}

FakeAppStore& FakeAppStore::install() {
    auto fake = std::make_unique<FakeAppStore>();
    // Taken before the pointer is moved from, and valid only while the fake lives.
    FakeAppStore& ref = *fake;
    AppStore::install(std::move(fake));
    return ref;
}

} // namespace engine
