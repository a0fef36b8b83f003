// The desktop's consent, analytics, app-store and notification services.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/ConsentDialog.h"
#include "platform/services/ConsentRegion.h"
#include "platform/sdl/SdlAppStore.h"
#include "platform/services/DesktopConsentService.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/services/RegionalAnalytics.h"

using namespace engine;
using platform::ConsentRegion;

namespace {

namespace fs = std::filesystem;

// A fresh directory for each object, removed with its contents at the end. The process id keeps
// parallel runs apart, the counter keeps objects within one process apart. Don't copy one: the
// copy's destructor would delete the directory the original still uses.
class TempDir {
  public:
    TempDir() {
        path = fs::temp_directory_path() /
               ("skyhop-services-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    std::string file(const char* name) const { return (path / name).string(); }
    fs::path path;
    static inline int counter = 0;
};

// A dialog the test answers.
class ScriptedDialog : public ConsentDialog {
  public:
    // Only keeps the callback, so a test can look at the service while the dialog is open and
    // answer later.
    void present(Answer a) override {
        ++presented;
        pending = std::move(a);
    }
    void answer(bool personalised) {
        // The callback is taken out and pending cleared before the call, so a present() made from
        // inside it is not wiped afterwards. Needs an earlier present(), since an empty callback
        // can't be called.
        auto a = std::move(pending);
        pending = nullptr;
        a(personalised);
    }
    int presented = 0;
    Answer pending;
};

} // namespace

TEST(ConsentRegionTest, RegionFromLocaleAndWhoAsks) {
    struct Case {
        const char* locale;
        const char* region;
        bool asks;
        const char* analytics;
    };
    // Charset and modifier are cut off and a script subtag is skipped: nb_NO.UTF-8@euro gives NO,
    // zh-Hans-CN gives CN. Advertising and analytics are separate questions, so CN needs no ad
    // consent yet reports pipl.
    for (const Case& c : std::vector<Case>{{"de_DE.UTF-8", "DE", true, "gdpr"},
                                           {"en_GB", "GB", true, "gdpr"},
                                           {"fr-CH", "CH", true, "gdpr"},
                                           {"nb_NO.UTF-8@euro", "NO", true, "gdpr"},
                                           {"en_US.UTF-8", "US", false, ""},
                                           {"pt-BR", "BR", false, ""},
                                           {"zh-Hans-CN", "CN", false, "pipl"},
                                           {"sr_RS@latin", "RS", false, ""},
                                           {"ja", "", true, "gdpr"}, // no country: the safe answer
                                           {"C", "", true, "gdpr"}}) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(ConsentRegion::fromLocale(c.locale), c.region);
        EXPECT_EQ(ConsentRegion::requiresAdConsent(c.region), c.asks);
        EXPECT_EQ(ConsentRegion::analyticsConsent(c.region), c.analytics);
    }
    EXPECT_EQ(ConsentRegion::parse("de"), "DE");
    // é is two bytes in UTF-8, so a length check alone would let it through; both bytes must be
    // ASCII letters, which also rules out D1.
    for (const char* bad : {"", "D", "DEU", "D1", "é"})
        EXPECT_FALSE(ConsentRegion::parse(bad)) << bad;
}

TEST(DesktopConsentServiceTest, AsksOnceKeepsTheAnswerInItsOwnFileAndWritesNpa) {
    TempDir dir;
    Runtime rt;
    auto dialog = std::make_unique<ScriptedDialog>();
    // Taken before the move: install() receives the pointer, and the test still has to reach the
    // dialog to answer it.
    ScriptedDialog& d = *dialog;
    auto oldDialog = ConsentDialog::install(std::move(dialog));
    {
        platform::DesktopConsentService s(dir.file("consent.txt"), "DE");
        bool updated = false;
        s.requestConsentInfoUpdate(
            {}, [&] { updated = true; }, [](ConsentError) {});
        EXPECT_FALSE(updated) << "never called back from inside the request";
        EXPECT_EQ(s.consentStatus(), ConsentStatus::Unknown);
        // Results arrive on the runtime's next frame, so the requests in this test are followed by
        // advanceFrames(1) before anything is read.
        rt.advanceFrames(1);
        ASSERT_TRUE(updated);
        EXPECT_EQ(s.consentStatus(), ConsentStatus::Required);
        EXPECT_TRUE(s.isConsentFormAvailable());
        std::shared_ptr<ConsentForm> form;
        s.loadConsentForm([&](std::shared_ptr<ConsentForm> f, std::optional<ConsentError>) { form = f; });
        rt.advanceFrames(1);
        ASSERT_TRUE(form);
        bool closed = false;
        form->show([&](std::optional<ConsentError> e) { closed = !e; });
        ASSERT_EQ(d.presented, 1);
        // Answering closes the form at once, with no frame in between. npa is the opposite of the
        // answer: personalised false writes 1, true writes 0.
        d.answer(false);
        EXPECT_TRUE(closed);
        EXPECT_EQ(s.consentStatus(), ConsentStatus::Obtained);
        EXPECT_EQ(Prefs::getInt("npa"), 1);
    }
    {
        // The next start remembers it; a reset asks again; allowing writes npa = 0.
        platform::DesktopConsentService s(dir.file("consent.txt"), "DE");
        s.requestConsentInfoUpdate({}, nullptr, nullptr);
        rt.advanceFrames(1);
        EXPECT_EQ(s.consentStatus(), ConsentStatus::Obtained);
        EXPECT_EQ(s.answer(), platform::DesktopConsentService::Answer::NonPersonalised);
        s.reset();
        s.requestConsentInfoUpdate({}, nullptr, nullptr);
        rt.advanceFrames(1);
        EXPECT_EQ(s.consentStatus(), ConsentStatus::Required);
        s.recordAnswer(true);
        EXPECT_EQ(Prefs::getInt("npa"), 0);
    }
    {
        // A region that needs no answer: not required, no form, nothing written.
        TempDir other;
        platform::DesktopConsentService s(other.file("consent.txt"), "US");
        s.requestConsentInfoUpdate({}, nullptr, nullptr);
        rt.advanceFrames(1);
        EXPECT_EQ(s.consentStatus(), ConsentStatus::NotRequired);
        EXPECT_FALSE(s.isConsentFormAvailable());
        // Checked in a directory of its own, since the services above have already used dir.
        EXPECT_FALSE(fs::exists(other.file("consent.txt")));
    }
    {
        // A damaged answer file asks again; without a dialog the form reports an error.
        std::ofstream(dir.file("consent.txt")) << "answer=maybe\n";
        // The stream above is a temporary, closed at the end of its statement, so its text is
        // written out before the constructor runs.
        platform::DesktopConsentService s(dir.file("consent.txt"), "FR");
        s.requestConsentInfoUpdate({}, nullptr, nullptr);
        rt.advanceFrames(1);
        EXPECT_EQ(s.consentStatus(), ConsentStatus::Required);
        // install() hands back the scripted dialog, which is dropped here, so d must not be used
        // from this line on.
        ConsentDialog::install(nullptr);
        std::shared_ptr<ConsentForm> form;
        s.loadConsentForm([&](std::shared_ptr<ConsentForm> f, std::optional<ConsentError>) { form = f; });
        rt.advanceFrames(1);
        std::optional<ConsentError> err;
        form->show([&](std::optional<ConsentError> e) { err = e; });
        rt.advanceFrames(1);
        EXPECT_TRUE(err);
    }
    ConsentDialog::install(std::move(oldDialog));
}

TEST(RegionalAnalyticsTest, ReportsTheRegionsConsentOnALaterFrame) {
    Runtime rt;
    for (auto [region, expected] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"DE", {"gdpr"}}, {"CN", {"pipl"}}, {"US", {}}}) {
        platform::RegionalAnalytics a(region);
        bool init = false;
        // A value no region returns: the list expected for US is empty, so a vector that started
        // empty would hide a callback that never ran.
        std::vector<std::string> ids{"unset"};
        a.initialize([&](bool ok) { init = ok; });
        a.checkForRequiredConsents([&](bool, std::vector<std::string> v) { ids = v; });
        EXPECT_FALSE(init);
        rt.advanceFrames(1);
        EXPECT_TRUE(init);
        EXPECT_EQ(ids, expected) << region;
    }
}

TEST(SdlAppStoreTest, PresentWhenTheStorePageIsAnHttpsAddress) {
    // Needs both a usable page address and a non-empty id. The bad addresses fail by scheme, by a
    // space, by being empty or by having no host.
    EXPECT_TRUE(platform::SdlAppStore("https://store.example.org/apps/skyhop").canLaunch("org.example"));
    EXPECT_FALSE(platform::SdlAppStore("https://store.example.org/apps/skyhop").canLaunch(""));
    for (const char* bad :
         {"http://store.example.org/x", "file:///etc/passwd", "https://a b", "", "https:///x"})
        EXPECT_FALSE(platform::SdlAppStore(bad).canLaunch("org.example")) << bad;
}

TEST(DesktopNotificationsTest, KeptOnDiskShownWhenDueAndNeverReplayedLate) {
    TempDir dir;
    long long now = 1'000'000;
    std::vector<std::string> shown;
    // Reads now by reference, so the test moves time by changing the variable and never waits.
    auto clock = [&] { return now; };
    auto show = [&](const std::string& title, const std::string& message) {
        shown.push_back(title + ": " + message);
        return true;
    };
    auto note = [](double delay, const char* message) {
        LocalNotification n;
        n.delaySeconds = delay;
        n.title = "Skyhop";
        n.message = message;
        return n;
    };
    {
        platform::DesktopNotifications n(dir.file("notifications.txt"), clock, show);
        // Due 3600, 7200 and 86400 seconds after the start. The restart comes at 5400, so only the
        // first is overdue by then.
        n.schedule(note(3600, "one hour"));
        n.schedule(note(7200, "two\thours\nlater"));
        n.schedule(note(86400, "a day"));
    }
    // The program is closed for 90 minutes: the first is dropped when the schedule is read.
    now += 5400;
    {
        platform::DesktopNotifications n(dir.file("notifications.txt"), clock, show);
        ASSERT_EQ(n.pending().size(), 2u);
        n.poll();
        EXPECT_TRUE(shown.empty());
        // The clock stands at exactly 7200 after the start: a notification due at this very second
        // is shown, and the second poll() must not show it again.
        now += 1800; // the second comes due while the game runs
        n.poll();
        n.poll();
        ASSERT_EQ(shown.size(), 1u);
        // The tab and the line break in the scheduled message come back as spaces.
        EXPECT_EQ(shown[0], "Skyhop: two hours later");
        // Asleep past the third by more than a minute: dropped, not shown late.
        now += 86400;
        // The clock is now at 93600, which is 7200 past the third one's due time.
        n.poll();
        EXPECT_EQ(shown.size(), 1u);
        EXPECT_TRUE(n.pending().empty());
        n.schedule(note(10, "soon"));
        // Cancelling must reach the file too, because the fresh object below reads its schedule
        // from there.
        n.cancelAll();
    }
    platform::DesktopNotifications again(dir.file("notifications.txt"), clock, show);
    EXPECT_TRUE(again.pending().empty());
}
