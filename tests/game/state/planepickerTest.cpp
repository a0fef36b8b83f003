/*
 * Checks how planepicker remembers the chosen player in the currentplayer preference and shows the
 * matching one of three objects. The first test stores a value and then lets the picker appear;
 * the second calls direct and looks at both the preference and the objects.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Prefs.h"
#include "game/state/planepicker.h"

using namespace engine;

namespace {

struct Picker {
    GameObject* picks[3];
    planepicker* picker;
    // Picks are numbered from 1 as in the stored value, while the array starts at 0.
    bool shown(int i) const { return picks[i - 1]->activeSelf(); }
};

// The picks exist before the picker appears, all shown, as a designer leaves them.
Picker makePicker() {
    Picker p{};
    auto& root = GameObject::create("Picker");
    // The root stays inactive until the three picks are assigned, so the picker finds them set
    // when it is activated.
    root.setActive(false);
    for (int i = 0; i < 3; ++i)
        p.picks[i] = &GameObject::create("pick" + std::to_string(i + 1));
    p.picker = &root.addComponent<planepicker>();
    p.picker->pick1 = p.picks[0];
    p.picker->pick2 = p.picks[1];
    p.picker->pick3 = p.picks[2];
    root.setActive(true);
    return p;
}

} // namespace

TEST(planepickerTest, OnlyAStoredSecondChoiceIsReappliedWhenItAppears) {
    struct Case {
        int stored;
        bool pick1, pick2, pick3;
    };
    // The value is read back in every row, but only 2 changes what is shown. A stored 1 or 3
    // leaves all three picks visible.
    for (Case c : {Case{0, true, true, true}, Case{1, true, true, true}, Case{2, false, true, false},
                   Case{3, true, true, true}}) {
        SCOPED_TRACE(c.stored);
        Runtime rt;
        Prefs::setInt("currentplayer", c.stored);
        Picker p = makePicker();
        EXPECT_EQ(p.picker->planevalue, c.stored);
        EXPECT_EQ(p.shown(1), c.pick1);
        EXPECT_EQ(p.shown(2), c.pick2);
        EXPECT_EQ(p.shown(3), c.pick3);
    }
}

TEST(planepickerTest, DirectStoresTheChoiceAndShowsOnlyItsPick) {
    Runtime rt;
    Picker p = makePicker();
    p.picker->direct(3);
    EXPECT_EQ(Prefs::getInt("currentplayer"), 3);
    EXPECT_FALSE(p.shown(1));
    EXPECT_FALSE(p.shown(2));
    EXPECT_TRUE(p.shown(3));

    p.picker->direct(1);
    EXPECT_EQ(Prefs::getInt("currentplayer"), 1);
    EXPECT_TRUE(p.shown(1));
    EXPECT_FALSE(p.shown(3));

    // Out of range: stored, but the picks stay as they were.
    p.picker->direct(5);
    EXPECT_EQ(Prefs::getInt("currentplayer"), 5);
    EXPECT_TRUE(p.shown(1));
    EXPECT_FALSE(p.shown(2));
    EXPECT_FALSE(p.shown(3));
}
