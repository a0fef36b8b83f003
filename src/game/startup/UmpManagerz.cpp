/*
 * Runs the consent flow as a chain of callbacks, each starting the next: information update, form
 * load, form display, then back to the load. The chain ends when no form is available, the status
 * is not Required, an error arrives or the component is gone. Each callback therefore tests its
 * Ref before calling a method.
 */
#include "game/startup/UmpManagerz.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/device/Device.h"

using engine::ConsentError;
using engine::ConsentService;

namespace {
void logError(const char* step, const ConsentError& e) {
    engine::Log::error(engine::Log::cat("consent: ", step, " failed (", e.code, "): ", e.message));
}
} // namespace

void UmpManagerz::ConsentCall() {
    // Offline, nothing is requested and no retry is arranged; ConsentCall has to be called again.
    if (engine::Device::current().internetReachability() == engine::NetworkReachability::NotReachable) return;
    engine::ConsentRequestParameters params;
    params.tagForUnderAgeOfConsent = false;
    // The answers may come after this component is gone (the menu loaded meanwhile).
    engine::Ref<UmpManagerz> self(this);
    ConsentService::current().requestConsentInfoUpdate(
        params,
        [self] {
            // Success and failure share one handler; nullopt stands for success.
            if (self) self->OnConsentInfoUpdated(std::nullopt);
        },
        [self](ConsentError e) {
            if (self) self->OnConsentInfoUpdated(e);
        });
}

void UmpManagerz::OnConsentInfoUpdated(std::optional<ConsentError> error) {
    if (error) {
        logError("updating the consent information", *error);
        return;
    }
    if (ConsentService::current().isConsentFormAvailable()) LoadConsentForm();
}

void UmpManagerz::LoadConsentForm() {
    engine::Ref<UmpManagerz> self(this);
    ConsentService::current().loadConsentForm(
        [self](std::shared_ptr<engine::ConsentForm> form, std::optional<ConsentError> e) {
            if (self) self->OnLoadConsentForm(std::move(form), e);
        });
}

void UmpManagerz::OnLoadConsentForm(std::shared_ptr<engine::ConsentForm> form,
                                    std::optional<ConsentError> error) {
    if (error) {
        logError("loading the consent form", *error);
        return;
    }
    // The member keeps the form alive while it is on screen, after the callback's own pointer is
    // gone. It is stored even when the status does not call for showing it.
    _consentForm = std::move(form);
    if (_consentForm && ConsentService::current().consentStatus() == engine::ConsentStatus::Required) {
        engine::Ref<UmpManagerz> self(this);
        _consentForm->show([self](std::optional<ConsentError> e) {
            if (self) self->OnShowForm(e);
        });
    }
}

void UmpManagerz::OnShowForm(std::optional<ConsentError> error) {
    if (error) {
        logError("showing the consent form", *error);
        return;
    }
    // Loaded again after every close: while the status stays required it is shown again.
    LoadConsentForm();
}

// Resets the service only; a new round of questions needs another ConsentCall.
void UmpManagerz::ResetConsentCaller() {
    ConsentService::current().reset();
}
