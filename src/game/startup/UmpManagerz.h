#pragma once
// Drives the advertising consent form: asks for the consent information, loads the form when
// one is available and shows it for as long as the status stays "required"; every SDK error is
// logged and ends that attempt. ResetConsentCaller (a settings button) forgets the answer.
#include <memory>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/services/ConsentService.h"

class UmpManagerz : public engine::Behaviour {
  public:
    std::shared_ptr<engine::ConsentForm> _consentForm;

    void ConsentCall();
    void OnConsentInfoUpdated(std::optional<engine::ConsentError> error);
    void LoadConsentForm();
    void OnLoadConsentForm(std::shared_ptr<engine::ConsentForm> form,
                           std::optional<engine::ConsentError> error);
    void OnShowForm(std::optional<engine::ConsentError> error);
    void ResetConsentCaller();
};
