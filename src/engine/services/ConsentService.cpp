/*
 * Routes lookup and installation of the consent service through one ServiceSlot type, and turns
 * statuses into fixed English texts.
 */
#include "engine/services/ConsentService.h"

#include "engine/services/FakeConsentService.h"

namespace engine {

namespace {
using Slot = ServiceSlot<ConsentService, FakeConsentService>;
}

ConsentService& ConsentService::current() {
    return Slot::current();
}

std::unique_ptr<ConsentService> ConsentService::install(std::unique_ptr<ConsentService> s) {
    return Slot::install(std::move(s));
}

const char* consentStatusName(ConsentStatus s) {
    switch (s) {
    case ConsentStatus::Unknown:
        return "unknown";
    case ConsentStatus::NotRequired:
        return "not required";
    case ConsentStatus::Required:
        return "required";
    case ConsentStatus::Obtained:
        return "obtained";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "unknown";
}

} // namespace engine
