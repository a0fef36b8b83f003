/*
 * Carries the launch check from onAwake to onStart in serviceavlbl and stores it inverted: a
 * launchable store writes 0, otherwise 1.
 */
#include "game/startup/PlayservicesChecker.h"

#include "engine/core/Log.h"
#include "engine/services/AppStore.h"
#include "game/startup/StartupConfig.h"
#include "game/state/Keys.h"

void PlayservicesChecker::onAwake() {
    engine::Log::info(engine::Log::cat("checking for the app store ", startup::kStorePackageIdentifier));
    serviceavlbl = engine::AppStore::current().canLaunch(startup::kStorePackageIdentifier);
}

void PlayservicesChecker::onStart() {
    Keys::setPServicesDB(serviceavlbl ? 0 : 1);
}
