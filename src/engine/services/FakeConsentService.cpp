/*
 * Answers updates and form loads inside the call from fields the test sets. A loaded Form leads
 * back to the service: showing it either consumes a scripted error or parks the dismissal callback
 * in `pending_`, where closeForm later picks it up.
 */
#include "engine/services/FakeConsentService.h"

namespace engine {

class FakeConsentService::Form : public ConsentForm {
  public:
    // The form keeps only a reference, so the service must outlive it.
    explicit Form(FakeConsentService& owner) : owner_(owner) {}
    void show(DismissedCallback onDismissed) override {
        ++owner_.shows;
        std::optional<ConsentError> err;
        if (!owner_.showErrors.empty()) {
            // An empty entry is used up too: with {none, error}, the first show opens the form and
            // the second fails.
            err = owner_.showErrors.front();
            owner_.showErrors.pop_front();
        }
        if (err) {
            onDismissed(err);
            return;
        }
        owner_.pending_ = std::move(onDismissed);
    }

  private:
    FakeConsentService& owner_;
};

FakeConsentService& FakeConsentService::install() {
    auto fake = std::make_unique<FakeConsentService>();
    FakeConsentService& ref = *fake;
    ConsentService::install(std::move(fake));
    return ref;
}

void FakeConsentService::requestConsentInfoUpdate(const ConsentRequestParameters& params,
                                                  UpdateSuccess onSuccess, UpdateFailure onFailure) {
    ++updates;
    requests.push_back(params);
    // Neither outcome changes `status`; it stays as the test set it.
    if (updateError) {
        if (onFailure) onFailure(*updateError);
    } else if (onSuccess) {
        onSuccess();
    }
}

void FakeConsentService::loadConsentForm(LoadCallback onLoaded) {
    ++loads;
    if (!onLoaded) return;
    if (loadError)
        onLoaded(nullptr, loadError);
    else
        onLoaded(std::make_shared<Form>(*this), std::nullopt);
}

void FakeConsentService::reset() {
    ++resets;
    status = ConsentStatus::Unknown;
}

bool FakeConsentService::closeForm(std::optional<ConsentError> error) {
    if (!pending_) return false;
    auto cb = std::move(pending_);
    // Emptied before the callback, so that one may show another form.
    pending_ = nullptr;
    // The new status is in place before the callback reads it. Closing with an error leaves both
    // the status and the queue alone.
    if (!error && !statusAfterClose.empty()) {
        status = statusAfterClose.front();
        statusAfterClose.pop_front();
    }
    cb(error);
    return true;
}

} // namespace engine
