#pragma once
// The consent service of the desktop: the game's own dialog (engine::ConsentDialog) asks once,
// where the region needs it, whether ads may be personalised. The answer is kept in a small
// file of its own next to the saved game, never among the game's keys; refusing personalised
// ads writes "npa" = 1 (accepting writes 0), which the advertising manager reads. Every
// callback comes on a later frame, on the main thread.
#include <string>

#include "engine/services/ConsentService.h"

namespace platform {

class DesktopConsentService : public engine::ConsentService {
  public:
    // `answerFile` holds the answer ("answer=personalised" or "answer=non-personalised").
    DesktopConsentService(std::string answerFile, std::string region);

    void requestConsentInfoUpdate(const engine::ConsentRequestParameters& params, UpdateSuccess onSuccess,
                                  UpdateFailure onFailure) override;
    bool isConsentFormAvailable() const override;
    void loadConsentForm(LoadCallback onLoaded) override;
    engine::ConsentStatus consentStatus() const override;
    void reset() override;

    const std::string& region() const { return region_; }
    enum class Answer { None, Personalised, NonPersonalised };
    Answer answer() const { return answer_; }
    // What the dialog reports; public so tests can answer without a dialog.
    void recordAnswer(bool personalisedAds);

  private:
    class Form;
    void readAnswer();
    bool writeAnswer() const;
    std::string file_;
    std::string region_;
    Answer answer_ = Answer::None;
    bool updated_ = false; // the status is "unknown" until the first update
};

} // namespace platform
