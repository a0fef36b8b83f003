#pragma once
// Local notifications on the desktop. The schedule is a small file next to the saved game, one
// line per notification with its due time (seconds since the epoch), so it outlives the
// process. While the game runs, poll() shows what has come due through the desktop's
// notification service (freedesktop notifications over D-Bus, libnotify). Notifications that
// came due while the game was not running are dropped when the schedule is read, and so are
// any that poll() finds more than a minute late: the player never gets a burst of old news.
#include <functional>
#include <string>
#include <vector>

#include "engine/services/LocalNotifications.h"

namespace platform {

class DesktopNotifications : public engine::LocalNotifications {
  public:
    struct Entry {
        long long due = 0; // seconds since the epoch
        int id = 0;
        std::string title;
        std::string message;
    };
    using Clock = std::function<long long()>;
    // Shows one notification; false when the desktop could not.
    using Show = std::function<bool(const std::string& title, const std::string& message)>;

    // Empty clock: the system's; empty show: libnotify.
    explicit DesktopNotifications(std::string scheduleFile, Clock clock = {}, Show show = {});
    ~DesktopNotifications() override;

    void cancelAll() override;
    void schedule(const engine::LocalNotification& n) override;
    void poll() override;

    const std::vector<Entry>& pending() const { return entries_; }
    static constexpr long long kLateness = 60; // seconds a due notification may be late

  private:
    void load();
    void save() const;
    bool showWithLibnotify(const std::string& title, const std::string& message);
    std::string file_;
    Clock clock_;
    Show show_;
    std::vector<Entry> entries_;
    bool notifyStarted_ = false;
    bool notifyFailed_ = false;
};

} // namespace platform
