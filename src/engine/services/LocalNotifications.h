#pragma once
// Notifications the game schedules for later (re-engagement messages): a delay from now, a
// title, a message and how the device should announce it. The desktop keeps the schedule on
// disk and shows due ones while the game runs; poll() is how it gets the chance.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/services/ServiceSlot.h"

namespace engine {

struct LocalNotification {
    int id = 0;
    double delaySeconds = 0;
    std::string title;
    std::string message;
    std::string ticker;
    bool sound = true;
    bool vibrate = true;
    bool lights = true;
    std::string smallIcon;
    Color smallIconColor;
    std::string largeIcon;
};

class LocalNotifications {
  public:
    virtual ~LocalNotifications() = default;
    static LocalNotifications& current();
    static std::unique_ptr<LocalNotifications> install(std::unique_ptr<LocalNotifications> s);

    virtual void cancelAll() = 0;
    virtual void schedule(const LocalNotification& n) = 0;
    // Shows what has come due; called about once a second while the game runs.
    virtual void poll() {}
};

// Records what the game asked for; nothing is ever shown.
class FakeLocalNotifications : public LocalNotifications {
  public:
    static FakeLocalNotifications& install();

    std::vector<LocalNotification> scheduled; // cleared by cancelAll
    int cancelAllCalls = 0;
    // Every call in order: "cancelAll", "schedule <delay>s <message>".
    std::vector<std::string> calls;

    void cancelAll() override;
    void schedule(const LocalNotification& n) override;
};

} // namespace engine
