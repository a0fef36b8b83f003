/*
 * The button handlers share close(), which hides the dialog and stores the 1 that onStart tests on
 * later starts.
 */
#include "game/startup/PrivacyPolicy.h"

#include <string>

#include "engine/device/Device.h"
#include "game/startup/StartupConfig.h"
#include "game/state/Keys.h"

void PrivacyPolicy::onStart() {
    if (privacyPolicyDialogue) privacyPolicyDialogue->setActive(Keys::policyshow() != 1);
}

void PrivacyPolicy::close() {
    if (privacyPolicyDialogue) privacyPolicyDialogue->setActive(false);
    Keys::setpolicyshow(1);
}

// Only this answer sets "load"; the other two buttons leave it as stored.
void PrivacyPolicy::yesClicked() {
    close();
    Keys::setload(1);
}

void PrivacyPolicy::noClicked() {
    close();
}

void PrivacyPolicy::showPrivacyClicked() {
    engine::Device::current().openURL(std::string(startup::kPrivacyPolicyUrl));
    close();
}
