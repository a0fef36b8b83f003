/*
 * Replaces the pending local notifications with the configured messages, each under a random id,
 * and uses a stored flag to do so only on the first start.
 */
#include "game/startup/NotificationScheduler.h"

#include <climits>
#include <random>
#include <string>

#include "engine/services/LocalNotifications.h"
#include "game/startup/StartupConfig.h"
#include "game/state/Keys.h"

void NotificationScheduler::onStart() {
    if (Keys::planesss() != 0) return;
    engine::LocalNotifications& n = engine::LocalNotifications::current();
    n.cancelAll();
    std::random_device seed;
    std::mt19937 rng(seed());
    std::uniform_int_distribution<int> ids(0, INT_MAX - 1); // up to but not including the largest int
    for (const startup::Reengagement& r : startup::kReengagementMessages) {
        engine::LocalNotification m;
        m.id = ids(rng);
        // Hours become seconds: 23 gives 82800.0.
        m.delaySeconds = r.delayHours * 3600.0;
        m.title = std::string(startup::kGameTitle);
        m.message = std::string(r.message);
        m.ticker = "Ticker";
        m.sound = m.vibrate = m.lights = true;
        m.smallIcon = "bell";
        m.smallIconColor = {0.0f, 0.5f, 0.0f, 0.0f};
        m.largeIcon = "app_icon";
        n.schedule(m);
    }
    // Written after the loop, so a run cut short schedules again next time, with cancelAll
    // clearing the leftovers first.
    Keys::setplanesss(1);
}
