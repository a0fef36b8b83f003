/*
 * Drives the consent flow of UmpManagerz against a fake consent service. A call to ConsentCall
 * leads from an information update to loading a form and then to showing it, and closing the form
 * loads the next one until the status is no longer required. The first test steps through this
 * loop with a failure or a different status at each stage and counts the calls. The second covers
 * a form that outlives its component, and the reset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/device/FakeDevice.h"
#include "engine/services/FakeConsentService.h"
#include "game/startup/UmpManagerz.h"

using namespace engine;

namespace {

// The defaults describe a run where the network is up, no step fails, a form is available and
// consent is required, so a row names only what it changes. The expected counts have no default
// and are set in every row.
struct LoopCase {
    const char* name;
    NetworkReachability network = NetworkReachability::ViaLocalArea;
    std::optional<ConsentError> updateError = {};
    bool formAvailable = true;
    std::optional<ConsentError> loadError = {};
    ConsentStatus status = ConsentStatus::Required;
    std::deque<std::optional<ConsentError>> showErrors = {};
    std::deque<ConsentStatus> statusAfterClose = {}; // one closeForm per entry
    // Expected.
    int updates, loads, shows;
    bool errorLogged;
};

} // namespace

TEST(UmpManagerzTest, TheFormComesBackWhileTheStatusStaysRequiredAndEveryErrorEndsTheAttempt) {
    const ConsentError err{3, "boom"};
    // One load comes from the update and one more from each closed form. In "closed twice without
    // an answer" three closes give 1 + 3 = 4 loads but only 3 shows, since the status is Obtained
    // by the last load. An error adds no further load, so "show fails" stays at one.
    const std::vector<LoopCase> cases = {
        {.name = "no network, no form",
         .network = NetworkReachability::NotReachable,
         .updates = 0,
         .loads = 0,
         .shows = 0,
         .errorLogged = false},
        {.name = "update fails",
         .updateError = err,
         .updates = 1,
         .loads = 0,
         .shows = 0,
         .errorLogged = true},
        {.name = "no form available",
         .formAvailable = false,
         .updates = 1,
         .loads = 0,
         .shows = 0,
         .errorLogged = false},
        {.name = "load fails", .loadError = err, .updates = 1, .loads = 1, .shows = 0, .errorLogged = true},
        {.name = "not required: loaded, not shown",
         .status = ConsentStatus::NotRequired,
         .updates = 1,
         .loads = 1,
         .shows = 0,
         .errorLogged = false},
        {.name = "answered at once",
         .statusAfterClose = {ConsentStatus::Obtained},
         .updates = 1,
         .loads = 2,
         .shows = 1,
         .errorLogged = false},
        {.name = "closed twice without an answer",
         .statusAfterClose = {ConsentStatus::Required, ConsentStatus::Required, ConsentStatus::Obtained},
         .updates = 1,
         .loads = 4,
         .shows = 3,
         .errorLogged = false},
        {.name = "show fails",
         .showErrors = {err},
         .updates = 1,
         .loads = 1,
         .shows = 1,
         .errorLogged = true},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime rt;
        FakeDevice::install().setInternetReachability(c.network);
        FakeConsentService& sdk = FakeConsentService::install();
        sdk.updateError = c.updateError;
        sdk.formAvailable = c.formAvailable;
        sdk.loadError = c.loadError;
        sdk.status = c.status;
        sdk.showErrors = c.showErrors;
        sdk.statusAfterClose = c.statusAfterClose;
        std::vector<std::string> errors;
        // The sink collects error lines in a local vector, so the old sink has to be restored
        // before that vector goes out of scope.
        auto old = Log::setSink([&](LogLevel l, std::string_view line) {
            if (l == LogLevel::Error) errors.emplace_back(line);
        });
        UmpManagerz& u = GameObject::create("Ump").addComponent<UmpManagerz>();
        u.ConsentCall();
        // Each close takes the next entry of statusAfterClose. A true result also proves that the
        // driver had opened a form again after the previous close.
        for (size_t i = 0; i < c.statusAfterClose.size(); ++i)
            EXPECT_TRUE(sdk.closeForm());
        Log::setSink(old);
        // No row may end with a form still on the screen, whether it ended by an answer or by an
        // error.
        EXPECT_FALSE(sdk.formOpen());
        EXPECT_EQ(sdk.updates, c.updates);
        EXPECT_EQ(sdk.loads, c.loads);
        EXPECT_EQ(sdk.shows, c.shows);
        EXPECT_EQ(!errors.empty(), c.errorLogged);
        if (c.errorLogged) {
            EXPECT_NE(errors[0].find("boom"), std::string::npos);
        }
        // No request may carry the under-age tag. With no network there are no requests and the
        // loop has nothing to check.
        for (const auto& p : sdk.requests)
            EXPECT_FALSE(p.tagForUnderAgeOfConsent);
    }
}

TEST(UmpManagerzTest, AFormAnsweredAfterItsSceneWentAwayTouchesNothingAndResetAsksTheSdk) {
    Runtime rt;
    FakeDevice::install();
    FakeConsentService& sdk = FakeConsentService::install();
    GameObject& o = GameObject::create("Ump");
    UmpManagerz& u = o.addComponent<UmpManagerz>();
    u.ConsentCall();
    // The form has to be open before its owner is destroyed, or the close below would test
    // nothing.
    ASSERT_TRUE(sdk.formOpen());
    GameObject::destroy(&o);
    rt.advanceFrames(1);
    sdk.statusAfterClose = {ConsentStatus::Obtained};
    // The service still holds the open form and its callback, so closing works although the
    // component is gone. The callback must notice this and stop.
    EXPECT_TRUE(sdk.closeForm());
    EXPECT_EQ(sdk.loads, 1); // the gone driver did not load again

    UmpManagerz& u2 = GameObject::create("Ump2").addComponent<UmpManagerz>();
    u2.ResetConsentCaller();
    EXPECT_EQ(sdk.resets, 1);
    // The status is read from the service itself, which shows that the reset reached it.
    EXPECT_EQ(sdk.consentStatus(), ConsentStatus::Unknown);
}
