/*
 * Polls local notifications at the first frame end, as lastPoll_ starts negative, then whenever at
 * least a second has passed since the last poll.
 */
#include "engine/services/ServicesPump.h"

#include "engine/core/Time.h"
#include "engine/services/LocalNotifications.h"

namespace engine {

void ServicesPump::onFrameEnd() {
    const double now = Time::realtimeSinceStartup();
    if (lastPoll_ >= 0 && now - lastPoll_ < 1.0) return;
    lastPoll_ = now;
    LocalNotifications::current().poll();
}

} // namespace engine
