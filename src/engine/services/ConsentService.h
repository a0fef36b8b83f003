#pragma once
// The consent half of the advertising SDK: it learns whether this player's region needs an
// answer about personalised ads, loads the consent form and shows it, and remembers the answer
// on its own (never in the game's preference keys). Callbacks always arrive on the main thread,
// on a later call or frame; an implementation never calls back from inside the request.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/ServiceSlot.h"

namespace engine {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

struct ConsentError {
    int code = 0;
    std::string message;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

class ConsentForm {
  public:
    using DismissedCallback = std::function<void(std::optional<ConsentError>)>;
    virtual ~ConsentForm() = default;
    // Shows the form; `onDismissed` runs once the player closed it, or with the error that kept
    // it from showing.
    virtual void show(DismissedCallback onDismissed) = 0;
};

class ConsentService {
  public:
    using UpdateSuccess = std::function<void()>;
    using UpdateFailure = std::function<void(ConsentError)>;
    using LoadCallback = std::function<void(std::shared_ptr<ConsentForm>, std::optional<ConsentError>)>;

    virtual ~ConsentService() = default;
    static ConsentService& current();
    static std::unique_ptr<ConsentService> install(std::unique_ptr<ConsentService> s);

    virtual void requestConsentInfoUpdate(const ConsentRequestParameters& params, UpdateSuccess onSuccess,
                                          UpdateFailure onFailure) = 0;
    virtual bool isConsentFormAvailable() const = 0;
    virtual void loadConsentForm(LoadCallback onLoaded) = 0;
    virtual ConsentStatus consentStatus() const = 0;
    // Forgets the answer: the next update asks again where the region needs it.
    virtual void reset() = 0;
};

const char* consentStatusName(ConsentStatus s);

} // namespace engine
