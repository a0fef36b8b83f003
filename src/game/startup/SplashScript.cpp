/*
 * Runs the splash scene from one timer and several independent callbacks. onAwake puts the listed
 * objects into their starting state, then onStart sets the resolution, sends off the consent
 * requests and arms the timer. The timer does not wait for any consent answer, so callbacks may
 * arrive after the menu has replaced this scene. Both ways to the menu, LoadAvatar and LoadScene,
 * end in loadMenu.
 */
#include "game/startup/SplashScript.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/device/Device.h"
#include "engine/services/AnalyticsService.h"
#include "game/ads/AdsCallerManager.h"
#include "game/startup/UmpManagerz.h"
#include "game/state/Keys.h"
#include "game/state/LevelIndex.h"

using engine::AnalyticsService;

void SplashScript::onAwake() {
    for (auto& o : setTrueAtStart)
        if (o && !o->activeSelf()) o->setActive(true);
    for (auto& o : setFalseAtStart)
        if (o) o->setActive(false);
}

void SplashScript::onStart() {
    Keys::setFirstTimeAd(0);
    SetScreenSettings();
    AnalyticsConsentGDPR();
    AnalyticsConsentPIPL();
    if (_UmpManagerz) _UmpManagerz->ConsentCall();
    invoke("LoadAvatar", static_cast<float>(TimeDelay), [this] { LoadAvatar(); });
}

void SplashScript::onUpdate() {
    // No rectangle banner over the splash, should one be left from an earlier visit.
    if (AdsCallerManager* ads = AdsCallerManager::Instance()) ads->HideRectangularBanner();
}

void SplashScript::SetScreenSettings() {
    engine::Device& d = engine::Device::current();
    const engine::Resolution r = d.currentResolution();
    screenwidth = r.width;
    screenHeight = r.height;
    // The scaled size serves only the comparisons below and is not itself set. With 4000 or less
    // memory, 1600x900 becomes 1280x720 and so renders at 1024x576, while 1920x1080 becomes
    // 1536x864, matches nothing and keeps its resolution.
    if (d.systemMemorySize() <= 4000) {
        screenwidth *= 0.8;
        screenHeight *= 0.8;
    }
    // Exact comparisons: only these three display sizes (after the scaling) have a smaller twin.
    if (screenwidth == 1280 && screenHeight == 720)
        d.setResolution(1024, 576, true);
    else if (screenwidth == 1920 && screenHeight == 1080)
        d.setResolution(1600, 900, true);
    else if (screenwidth == 2560 && screenHeight == 1440)
        d.setResolution(1920, 1080, true);
    ++stepsDone_;
}

void SplashScript::AnalyticsConsentGDPR() {
    // The callbacks hold a Ref instead of a bare this, and test it, because the component may be
    // gone when they run.
    engine::Ref<SplashScript> self(this);
    AnalyticsService::current().initialize([self](bool ok) {
        if (!self) return;
        if (!ok) {
            // A failure counts as an answer too, so stepsDone can still reach kSteps: one from the
            // screen settings and one from each analytics check.
            self->stepsDone_++;
            return;
        }
        AnalyticsService::current().checkForRequiredConsents([self](bool, std::vector<std::string>) {
            if (self) self->stepsDone_++;
        });
    });
}

void SplashScript::AnalyticsConsentPIPL() {
    engine::Ref<SplashScript> self(this);
    AnalyticsService::current().initialize([self](bool ok) {
        if (!self) return;
        if (!ok) {
            self->stepsDone_++;
            return;
        }
        AnalyticsService::current().checkForRequiredConsents(
            [self](bool okCheck, std::vector<std::string> ids) {
                if (!self) return;
                self->stepsDone_++;
                if (!okCheck || ids.empty()) return;
                // Only the first identifier decides; "pipl" further down the list leaves the
                // opt-in flag false.
                self->consentIdentifier = ids.front();
                self->isOptInConsentRequired = ids.front() == "pipl";
            });
    });
}

void SplashScript::LoadAvatar() {
    if (Keys::FTStart() != 0) {
        if (LoadingScreen) LoadingScreen->setActive(true);
        loadMenu();
        return;
    }
    // First start (a phone would also stop its activity indicator here; the desktop has none).
    if (Avatarwindow) Avatarwindow->setActive(true);
    // Stored as soon as the window is shown, so the next start goes straight to the menu even if
    // continue was not pressed.
    Keys::setFTStart(1);
}

// Shows the avatar at index j and hides the others; an index outside the list hides them all.
void SplashScript::Avatarclicked(int32_t j) {
    for (size_t i = 0; i < Avatars.size(); ++i)
        if (Avatars[i]) Avatars[i]->setActive(static_cast<int32_t>(i) == j);
}

void SplashScript::LoadScene() {
    if (LoadingScreen) LoadingScreen->setActive(true);
    if (Avatarwindow) Avatarwindow->setActive(false);
    loadMenu();
}

void SplashScript::loadMenu() {
    if (menuLoad_) return; // one load is enough, however often continue is pressed
    menuLoad_ = engine::Runtime::current().scenes().loadSceneAsync(state::kMenuSceneName);
}
