#pragma once
// A consent service the test scripts: the status it reports, whether a form is available, the
// error each step fails with, and what the status becomes each time the player closes the form.
// Callbacks run at once (the real one answers on the main thread too); a shown form stays open
// until the test calls closeForm(), as a player's form stays until answered.
#include <deque>
#include <optional>
#include <vector>

#include "engine/services/ConsentService.h"

namespace engine {

class FakeConsentService : public ConsentService {
  public:
    // Installs a fresh fake and returns it.
    static FakeConsentService& install();

    ConsentStatus status = ConsentStatus::Required;
    bool formAvailable = true;
    std::optional<ConsentError> updateError;
    std::optional<ConsentError> loadError;
    // Error of the next show (popped per show); none shows the form.
    std::deque<std::optional<ConsentError>> showErrors;
    // What the status becomes at each closeForm (popped); empty keeps it.
    std::deque<ConsentStatus> statusAfterClose;

    int updates = 0, loads = 0, shows = 0, resets = 0;
    std::vector<ConsentRequestParameters> requests;

    void requestConsentInfoUpdate(const ConsentRequestParameters& params, UpdateSuccess onSuccess,
                                  UpdateFailure onFailure) override;
    bool isConsentFormAvailable() const override { return formAvailable; }
    void loadConsentForm(LoadCallback onLoaded) override;
    ConsentStatus consentStatus() const override { return status; }
    void reset() override;

    bool formOpen() const { return static_cast<bool>(pending_); }
    // The player closes the open form (or it fails with `error`); false when none is open.
    bool closeForm(std::optional<ConsentError> error = std::nullopt);

  private:
    class Form;
    ConsentForm::DismissedCallback pending_;
};

} // namespace engine
