/*
 * Checks that, out of a list of shower objects, the one at the index stored under "currentplane"
 * is shown, and that unusable values show nothing. The first frame turns the preference into the
 * index i; SHOWERREADY then activates that entry.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Prefs.h"
#include "game/missions/WATERSHOWER.h"

using namespace engine;

TEST(WATERSHOWERTest, ShowsOnlyTheShowerOfTheStoredAircraft) {
    struct Case {
        int plane;
        int shown; // entry expected active, -1 for none
    };
    for (const Case c : {Case{1, 1}, Case{9, 9}, Case{5, 5}, Case{0, -1}, Case{10, -1}, Case{-3, -1}}) {
        SCOPED_TRACE(c.plane);
        Runtime rt;
        Prefs::setInt("currentplane", c.plane);
        auto& shower = GameObject::create("Shower").addComponent<WATERSHOWER>();
        for (int k = 0; k <= 9; ++k) {
            auto& fx = GameObject::create("Fx" + std::to_string(k));
            fx.setActive(false);
            shower.SHOWER.push_back(&fx);
        }
        rt.runFrame(0.02);
        // Stored values 10 and -3 both end as i = 0, and entry 0 stays hidden as well, so 0 means
        // no shower.
        EXPECT_EQ(shower.i, c.shown < 0 ? 0 : c.shown);
        shower.SHOWERREADY();
        for (int k = 0; k <= 9; ++k)
            EXPECT_EQ(shower.SHOWER[k]->activeSelf(), k == c.shown) << "entry " << k;
    }
}

TEST(WATERSHOWERTest, AShortListOrAMissingEntryShowsNothing) {
    Runtime rt;
    Prefs::setInt("currentplane", 7);
    auto& shower = GameObject::create("Shower").addComponent<WATERSHOWER>();
    shower.SHOWER.resize(4);
    rt.runFrame(0.02);
    shower.SHOWERREADY(); // entry 7 does not exist
    shower.SHOWER.resize(8);
    shower.SHOWERREADY(); // entry 7 exists but is unset
    // The index stays 7 through both calls: a missing entry is skipped without resetting the
    // choice.
    EXPECT_EQ(shower.i, 7);
}
