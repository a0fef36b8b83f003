// The privacy dialog, the app-store check and the re-engagement schedule: the three start-up
// pieces that only write preference keys.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/device/FakeDevice.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/AppStore.h"
#include "engine/services/LocalNotifications.h"
#include "game/startup/NotificationScheduler.h"
#include "game/startup/PlayservicesChecker.h"
#include "game/startup/PrivacyPolicy.h"
#include "game/startup/StartupConfig.h"
#include "game/state/Keys.h"

using namespace engine;

TEST(PrivacyPolicyTest, ShownUntilAnsweredAndEachButtonWritesItsKeys) {
    struct Case {
        const char* button;
        std::function<void(PrivacyPolicy&)> press;
        int load;
        size_t urls;
    };
    // The last two columns are the value load must hold after the press and the number of web
    // pages opened. Reading the policy leaves load at 0 just as "no" does, and differs from it
    // only by the one page.
    const std::vector<Case> cases = {
        {"yes", [](PrivacyPolicy& p) { p.yesClicked(); }, 1, 0},
        {"no", [](PrivacyPolicy& p) { p.noClicked(); }, 0, 0},
        {"read the policy", [](PrivacyPolicy& p) { p.showPrivacyClicked(); }, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Runtime rt;
        FakeDevice& dev = FakeDevice::install();
        Prefs::setInt("policyshow", 2); // anything but 1 shows the dialog
        GameObject& dialog = GameObject::create("Dialog");
        // The dialog starts hidden, so finding it active after the frame proves that the component
        // opened it.
        dialog.setActive(false);
        PrivacyPolicy& p = GameObject::create("Privacy").addComponent<PrivacyPolicy>();
        p.privacyPolicyDialogue = dialog;
        rt.advanceFrames(1);
        ASSERT_TRUE(dialog.activeSelf());
        c.press(p);
        EXPECT_FALSE(dialog.activeSelf());
        // The key held 2 before the press, so a 1 here was written by the button. All three
        // buttons write it, which means that reading the policy also counts as an answer.
        EXPECT_EQ(Keys::policyshow(), 1);
        EXPECT_EQ(Keys::load(), c.load);
        ASSERT_EQ(dev.openedURLs().size(), c.urls);
        if (c.urls) {
            EXPECT_EQ(dev.openedURLs()[0], startup::kPrivacyPolicyUrl);
        }

        // The next start leaves it hidden.
        GameObject& again = GameObject::create("Dialog2");
        // Dialog2 is not hidden by the test first. With policyshow now at 1 the new component has
        // to hide it itself.
        GameObject::create("Privacy2").addComponent<PrivacyPolicy>().privacyPolicyDialogue = again;
        rt.advanceFrames(1);
        EXPECT_FALSE(again.activeSelf());
    }
}

TEST(PlayservicesCheckerTest, WritesPServicesDBFromThePresenceOfTheStore) {
    for (bool present : {true, false}) {
        Runtime rt;
        FakeAppStore& store = FakeAppStore::install();
        store.present = present;
        // 7 is neither of the two possible results, so the final check fails if the component
        // leaves the key alone.
        Prefs::setInt("PServicesDB", 7);
        PlayservicesChecker& c = GameObject::create("Checker").addComponent<PlayservicesChecker>();
        // The flag is read before any frame has passed, whereas the preference key is checked only
        // after one.
        EXPECT_EQ(c.serviceavlbl, present); // decided at creation
        EXPECT_EQ(store.lastPackage, startup::kStorePackageIdentifier);
        rt.advanceFrames(1);
        // The key is the reverse of the flag: 0 when the store is present, 1 when it is missing.
        EXPECT_EQ(Keys::PServicesDB(), present ? 0 : 1);
    }
}

TEST(NotificationSchedulerTest, SixMessagesOncePerInstallation) {
    Runtime rt;
    FakeLocalNotifications& n = FakeLocalNotifications::install();
    GameObject::create("Notes").addComponent<NotificationScheduler>();
    rt.advanceFrames(1);
    // One cancelAll followed by six schedule calls makes seven. The cancel has to come first, or
    // it would wipe out the messages just scheduled.
    ASSERT_EQ(n.calls.size(), 7u);
    EXPECT_EQ(n.calls[0], "cancelAll");
    // The first number is the delay in hours; the check below turns it into seconds, so 23 becomes
    // 82800.
    const std::vector<std::pair<int, std::string>> expected = {
        {1, "Select your favourite air hostess before flying plane"},
        {2, "you have got new message air hostess mirel"},
        {23, "Hey! pilot your energy is full,Fly your plane"},
        {47, "You have got new message from tower control"},
        {71, "May Day! May Day! May Day! Help us land this plane"},
        {97, "You close to achieve the license of boieng jet"},
    };
    // Stops the test on a wrong count, because the loop indexes the scheduled list by the size of
    // the expected one.
    ASSERT_EQ(n.scheduled.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const LocalNotification& m = n.scheduled[i];
        EXPECT_DOUBLE_EQ(m.delaySeconds, expected[i].first * 3600.0);
        EXPECT_EQ(m.message, expected[i].second);
        EXPECT_EQ(m.title, startup::kGameTitle);
        EXPECT_EQ(m.ticker, "Ticker");
        EXPECT_TRUE(m.sound && m.vibrate && m.lights);
        EXPECT_EQ(m.largeIcon, "app_icon");
        EXPECT_FLOAT_EQ(m.smallIconColor.g, 0.5f);
        EXPECT_FLOAT_EQ(m.smallIconColor.a, 0.0f);
        // Ids must lie from 0 up to INT_MAX - 1; INT_MAX itself is excluded.
        EXPECT_GE(m.id, 0);
        EXPECT_LT(m.id, INT_MAX);
    }
    // This key is what marks the installation as done, and the steps below depend on it.
    EXPECT_EQ(Keys::planesss(), 1);

    // A later start schedules nothing; a reinstall (the key gone) schedules them again.
    GameObject::create("Notes2").addComponent<NotificationScheduler>();
    rt.advanceFrames(1);
    // Still seven calls, so the later start did not even send a cancelAll, which would have
    // removed the messages that are waiting.
    EXPECT_EQ(n.calls.size(), 7u);
    Prefs::setInt("planesss", 0);
    GameObject::create("Notes3").addComponent<NotificationScheduler>();
    rt.advanceFrames(1);
    EXPECT_EQ(n.calls.size(), 14u);
    // The calls doubled to 14 but only six messages remain, because the second cancelAll dropped
    // the first six before the new ones were added.
    EXPECT_EQ(n.scheduled.size(), 6u);
}
