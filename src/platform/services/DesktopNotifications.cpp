/*
 * Keeps scheduled messages in a vector and mirrors it in a tab-separated file that is rewritten
 * whole after a change. The constructor loads the file and drops what is already past; schedule()
 * adds entries with an absolute due time, and poll() must be called repeatedly to show and remove
 * the due ones. Showing goes through a replaceable function, by default libnotify, which is
 * started on the first message.
 */
#include "platform/services/DesktopNotifications.h"

#include <libnotify/notify.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace platform {

using engine::Log;

namespace {
long long systemNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}
// One line per entry, tab-separated: texts lose their tabs and line breaks.
std::string flat(std::string s) {
    std::replace_if(
        s.begin(), s.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return s;
}
} // namespace

DesktopNotifications::DesktopNotifications(std::string scheduleFile, Clock clock, Show show)
    : file_(std::move(scheduleFile)), clock_(clock ? std::move(clock) : Clock(systemNow)),
      show_(std::move(show)) {
    if (!show_)
        show_ = [this](const std::string& t, const std::string& m) { return showWithLibnotify(t, m); };
    // Loading comes last because it needs the file name and the clock to be in place.
    load();
}

DesktopNotifications::~DesktopNotifications() {
    if (notifyStarted_) notify_uninit();
}

void DesktopNotifications::load() {
    entries_.clear();
    std::ifstream in(file_);
    if (!in) return;
    const long long now = clock_();
    std::string line;
    int dropped = 0, bad = 0;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::istringstream fields(line);
        Entry e;
        std::string due, id;
        // The first three fields end at a tab and the message takes the rest of the line; a line
        // that runs out of fields counts as bad.
        if (!std::getline(fields, due, '\t') || !std::getline(fields, id, '\t') ||
            !std::getline(fields, e.title, '\t') || !std::getline(fields, e.message)) {
            ++bad;
            continue;
        }
        // Both conversions throw when there is no leading number or the value is out of range, and
        // either case only skips this line.
        try {
            e.due = std::stoll(due);
            e.id = std::stoi(id);
        } catch (...) {
            ++bad;
            continue;
        }
        // An entry due exactly now is kept, and poll() shows it.
        if (e.due < now) {
            ++dropped;
            continue;
        }
        entries_.push_back(std::move(e));
    }
    if (bad) Log::warning(Log::cat("notifications: skipped ", bad, " unreadable line(s) in ", file_));
    if (dropped) {
        Log::info(Log::cat("notifications: dropped ", dropped, " that came due while the game was closed"));
        save();
    }
}

void DesktopNotifications::save() const {
    std::ofstream out(file_, std::ios::trunc);
    for (const Entry& e : entries_)
        out << e.due << '\t' << e.id << '\t' << flat(e.title) << '\t' << flat(e.message) << '\n';
    out.flush();
    if (!out) Log::warning(Log::cat("notifications: could not write the schedule ", file_));
}

void DesktopNotifications::cancelAll() {
    entries_.clear();
    save();
}

void DesktopNotifications::schedule(const engine::LocalNotification& n) {
    Entry e;
    // With the clock at 1000, a delay of 90 is stored as 1090, so the entry keeps its moment
    // across a restart.
    e.due = clock_() + static_cast<long long>(n.delaySeconds);
    e.id = n.id;
    e.title = n.title;
    e.message = n.message;
    entries_.push_back(std::move(e));
    save();
}

void DesktopNotifications::poll() {
    const long long now = clock_();
    bool changed = false;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->due > now) {
            ++it;
            continue;
        }
        // An entry due at 1000 is still shown at 1060 but not at 1061. It is removed either way,
        // even when showing fails, so nothing is tried twice.
        if (now - it->due <= kLateness) show_(it->title, it->message);
        it = entries_.erase(it);
        changed = true;
    }
    if (changed) save();
}

bool DesktopNotifications::showWithLibnotify(const std::string& title, const std::string& message) {
    // One failure ends all further attempts by this object, which also keeps the warning from
    // repeating.
    if (notifyFailed_) return false;
    if (!notifyStarted_) {
        if (!notify_init("Skyhop")) {
            notifyFailed_ = true;
            Log::warning("notifications: the desktop has no notification service; messages are not shown");
            return false;
        }
        notifyStarted_ = true;
    }
    NotifyNotification* n = notify_notification_new(title.c_str(), message.c_str(), "dialog-information");
    GError* err = nullptr;
    const bool ok = notify_notification_show(n, &err);
    if (!ok) {
        notifyFailed_ = true;
        Log::warning(Log::cat("notifications: could not show one: ", err ? err->message : "unknown error",
                              "; messages are not shown in this run"));
    }
    // The caller owns the error, and the unref below gives up the reference that
    // notify_notification_new() returned.
    if (err) g_error_free(err);
    g_object_unref(G_OBJECT(n));
    return ok;
}

} // namespace platform
