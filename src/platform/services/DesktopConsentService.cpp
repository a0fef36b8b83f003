/*
 * Keeps one answer about personalised ads in memory and in a one-line text file, and works out the
 * consent status from that answer, the region and whether an update has run. The constructor reads
 * the file; recordAnswer() and reset() rewrite it whole. A caller requests an update first, since
 * the status stays Unknown until then, and next loads a form and shows it. The form hands the
 * dialog's answer to recordAnswer(), which also sets the "npa" preference. Update and load results
 * go through later(), which queues them on the runtime or, with no runtime, runs them at once.
 */
#include "platform/services/DesktopConsentService.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/ConsentDialog.h"
#include "platform/services/ConsentRegion.h"

namespace platform {

using engine::Log;

namespace {
// The game's code runs on the main thread, inside frames; answer there, never inside the call.
void later(std::function<void()> fn) {
    if (engine::Runtime::exists())
        engine::Runtime::current().runOnMainThread(std::move(fn));
    else
        fn();
}
} // namespace

class DesktopConsentService::Form : public engine::ConsentForm {
  public:
    // The form borrows the service by reference, so the service must outlive each form it hands
    // out.
    explicit Form(DesktopConsentService& owner) : owner_(owner) {}
    void show(DismissedCallback onDismissed) override {
        engine::ConsentDialog* dialog = engine::ConsentDialog::current();
        if (!dialog) {
            later([cb = std::move(onDismissed)] {
                cb(engine::ConsentError{2, "this program has no consent dialog"});
            });
            return;
        }
        // The callback captures the service and not the form, so the caller may drop the form
        // while the dialog is still open.
        DesktopConsentService* owner = &owner_;
        dialog->present([owner, cb = std::move(onDismissed)](bool personalised) {
            // The answer is stored before the callback runs, so a caller that asks for the status
            // there already sees it.
            owner->recordAnswer(personalised);
            if (cb) cb(std::nullopt);
        });
    }

  private:
    DesktopConsentService& owner_;
};

DesktopConsentService::DesktopConsentService(std::string answerFile, std::string region)
    : file_(std::move(answerFile)), region_(std::move(region)) {
    readAnswer();
}

void DesktopConsentService::readAnswer() {
    // A missing file, or one with no recognised line, leaves None; with several answers in the
    // file the last one wins.
    answer_ = Answer::None;
    std::ifstream in(file_);
    if (!in) return; // never answered
    std::string line;
    while (std::getline(in, line)) {
        if (line == "answer=personalised")
            answer_ = Answer::Personalised;
        else if (line == "answer=non-personalised")
            answer_ = Answer::NonPersonalised;
        else if (!line.empty() && line != "answer=")
            Log::warning(Log::cat("consent: ignoring the unreadable line \"", line, "\" in ", file_,
                                  "; the player will be asked again"));
    }
}

bool DesktopConsentService::writeAnswer() const {
    std::ofstream out(file_, std::ios::trunc);
    // None is written as a bare "answer=", which readAnswer() passes over without a warning.
    out << (answer_ == Answer::Personalised      ? "answer=personalised\n"
            : answer_ == Answer::NonPersonalised ? "answer=non-personalised\n"
                                                 : "answer=\n");
    // Flushing pushes the buffered text out, so the test below also sees errors that come up only
    // on writing.
    out.flush();
    if (!out) {
        Log::warning(Log::cat("consent: could not write ", file_, "; the answer holds until the game ends"));
        return false;
    }
    return true;
}

void DesktopConsentService::requestConsentInfoUpdate(const engine::ConsentRequestParameters&,
                                                     UpdateSuccess onSuccess, UpdateFailure) {
    later([this, cb = std::move(onSuccess)] {
        // Set before the callback, so consentStatus() no longer returns Unknown inside it.
        updated_ = true;
        if (cb) cb();
    });
}

bool DesktopConsentService::isConsentFormAvailable() const {
    return ConsentRegion::requiresAdConsent(region_);
}

void DesktopConsentService::loadConsentForm(LoadCallback onLoaded) {
    later([this, cb = std::move(onLoaded)] {
        if (!cb) return;
        if (!isConsentFormAvailable())
            cb(nullptr, engine::ConsentError{1, "no consent form is needed in region " + region_});
        else
            cb(std::make_shared<Form>(*this), std::nullopt);
    });
}

engine::ConsentStatus DesktopConsentService::consentStatus() const {
    if (!updated_) return engine::ConsentStatus::Unknown;
    if (!ConsentRegion::requiresAdConsent(region_)) return engine::ConsentStatus::NotRequired;
    // A refusal counts as Obtained too: the status tells that the player answered, not what the
    // answer was.
    return answer_ == Answer::None ? engine::ConsentStatus::Required : engine::ConsentStatus::Obtained;
}

void DesktopConsentService::recordAnswer(bool personalisedAds) {
    answer_ = personalisedAds ? Answer::Personalised : Answer::NonPersonalised;
    writeAnswer();
    engine::Prefs::setInt("npa", personalisedAds ? 0 : 1);
    Log::info(Log::cat("consent: the player ", personalisedAds ? "allows" : "refuses", " personalised ads"));
}

void DesktopConsentService::reset() {
    answer_ = Answer::None;
    updated_ = false;
    writeAnswer();
}

} // namespace platform
