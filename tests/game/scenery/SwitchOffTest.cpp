// Objects that switch themselves off or destroy themselves after a while.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/scenery/ImageOff.h"
#include "game/scenery/ObjectOff.h"
#include "game/scenery/destroyafter.h"
#include "game/scenery/disableafter.h"
#include "game/traffic/onenablenew.h"

using namespace engine;

namespace {

// Runs s seconds as frames of 0.1 s. Adding 0.5 before the cast rounds to the nearest count, so
// 19.7 s gives 197 frames even if the float product falls just short.
void seconds(Runtime& rt, float s) {
    rt.advanceFrames(static_cast<int>(s * 10.0f + 0.5f), 0.1);
}

} // namespace

TEST(SwitchOffTest, ObjectOffWaitsLongerForTheTiltHint) {
    struct Case {
        const char* name;
        float shownFor;
    };
    // The two objects differ only in name, so the name alone has to select the 20 s or the 5 s
    // delay.
    for (const Case c : {Case{"Tilt Image", 20.0f}, Case{"Tap Image", 5.0f}}) {
        SCOPED_TRACE(c.name);
        Runtime rt;
        GameObject& g = GameObject::create(c.name);
        g.addComponent<ObjectOff>();
        // The checks bracket the delay: an object due at 5 s must still be on at 4.7 s and off by
        // 5.2 s.
        seconds(rt, c.shownFor - 0.3f);
        EXPECT_TRUE(g.activeSelf());
        seconds(rt, 0.5f);
        EXPECT_FALSE(g.activeSelf());
        // Shown again: the countdown starts afresh.
        seconds(rt, 30.0f);
        // The 30 s spent switched off are longer than either delay, so a timer that kept counting
        // meanwhile would fail the next check.
        g.setActive(true);
        seconds(rt, c.shownFor - 0.3f);
        EXPECT_TRUE(g.activeSelf());
        seconds(rt, 0.5f);
        EXPECT_FALSE(g.activeSelf());
    }
}

TEST(SwitchOffTest, SelfSwitchingDelays) {
    struct Case {
        const char* what;
        float after;
        bool destroyed;
    };
    for (const Case c : {Case{"disableafter", 2.0f, false}, Case{"onenablenew", 3.0f, false},
                         Case{"destroyafter", 4.0f, true}, Case{"ImageOff", 8.0f, false}}) {
        SCOPED_TRACE(c.what);
        Runtime rt;
        GameObject& g = GameObject::create("Thing");
        g.setActive(false); // its fields are set before it is first shown
        // c.what is a pointer; the std::string makes == compare the text and not the addresses.
        const std::string w = c.what;
        if (w == "disableafter") g.addComponent<disableafter>();
        if (w == "onenablenew") g.addComponent<onenablenew>().time = 3.0f;
        if (w == "destroyafter") g.addComponent<destroyafter>().time = 4.0f;
        if (w == "ImageOff") g.addComponent<ImageOff>();
        g.setActive(true);
        // ref turns false once the object is destroyed, while the plain reference g cannot tell.
        // That is why ref is tested before g is read.
        Ref<GameObject> ref = g;
        seconds(rt, c.after - 0.3f);
        ASSERT_TRUE(ref);
        EXPECT_TRUE(g.activeSelf());
        seconds(rt, 0.5f);
        EXPECT_EQ(!ref, c.destroyed);
        if (ref) {
            EXPECT_FALSE(g.activeSelf());
        }
    }
}

TEST(SwitchOffTest, ImageOffRestartsTime) {
    Runtime rt;
    Time::setTimeScale(0.0f); // a paused run left behind
    GameObject& g = GameObject::create("Splash");
    g.addComponent<ImageOff>();
    // A single frame has to restore the scale, long before the component's 8 s switch-off.
    rt.runFrame(0.02);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}
