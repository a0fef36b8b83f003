// Clouds and rain chosen per level, device memory, mode and aircraft.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/device/Device.h"
#include "engine/device/FakeDevice.h"
#include "engine/prefs/Prefs.h"
#include "game/scenery/Cloud.h"
#include "game/scenery/raincontroller.h"

using namespace engine;

namespace {

// Creates an object that starts inactive. For the one carrying the component this leaves time to
// set its fields before activation; for a rain object it means that being active later is the
// component's doing.
GameObject& hidden(const char* name) {
    GameObject& g = GameObject::create(name);
    g.setActive(false);
    return g;
}

} // namespace

TEST(WeatherTest, CloudsNeedTheMemoryAndACloudyLevel) {
    struct Case {
        int memoryMB, level;
        bool shown;
    };
    // Level 5 has clouds at 1024 MB but not at 1023. Given enough memory, levels 4, 5 and 24 have
    // them and 0, 6 and 25 do not, so the levels are not one unbroken range.
    for (const Case c :
         {Case{1024, 5, true}, Case{1023, 5, false}, Case{1023, 4, false}, Case{4096, 24, true},
          Case{4096, 4, true}, Case{4096, 6, false}, Case{4096, 0, false}, Case{4096, 25, false}}) {
        SCOPED_TRACE(std::to_string(c.memoryMB) + " MB, level " + std::to_string(c.level));
        Runtime rt;
        // Memory size and level must be in place before g is activated, as the choice is checked
        // after a single frame.
        FakeDevice::install().setSystemMemorySize(c.memoryMB);
        Prefs::setInt("WhichLevel", c.level);
        Prefs::setInt("modedb", 1);                        // the mode is not consulted
        GameObject& clouds = GameObject::create("Clouds"); // shown by the designer: hidden unless wanted
        GameObject& g = hidden("Weather");
        g.addComponent<Cloud>().clouds = clouds;
        g.setActive(true);
        rt.runFrame(0.02);
        EXPECT_EQ(clouds.activeSelf(), c.shown);
        // Takes the fake device out again so that its memory size does not carry over. EXPECT_EQ
        // does not return on failure, so this is reached even after a mismatch.
        Device::install(nullptr);
    }
}

TEST(WeatherTest, RainInTheRainyCareerLevelsForAircraftOneToFour) {
    struct Case {
        int mode, level, aircraft;
        const char* rain; // which rain object comes on, "" for none
    };
    // Level 4 has rain in mode 0 but not in modes 1 and 2. Aircraft 3 and 4 share one rain object,
    // and 5 and 9 get none.
    for (const Case c : {Case{0, 4, 1, "R1"}, Case{0, 4, 2, "R2"}, Case{0, 4, 3, "R34"}, Case{0, 4, 4, "R34"},
                         Case{0, 4, 5, ""}, Case{0, 4, 9, ""}, Case{0, 5, 1, ""}, Case{0, 21, 2, "R2"},
                         Case{1, 4, 1, ""}, Case{2, 4, 1, ""}}) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " level " + std::to_string(c.level) + " aircraft " +
                     std::to_string(c.aircraft));
        Runtime rt;
        Prefs::setInt("modedb", c.mode);
        Prefs::setInt("WhichLevel", c.level);
        Prefs::setInt("currentplane", c.aircraft);
        GameObject& g = hidden("Weather");
        auto& rc = g.addComponent<raincontroller>();
        GameObject* r[] = {&hidden("R1"), &hidden("R2"), &hidden("R34")};
        rc.plane1rain = r[0];
        rc.plane2rain = r[1];
        rc.plane3and4rain = r[2];
        g.setActive(true);
        rt.runFrame(0.02);
        // Checking all three objects also catches a second rain object coming on beside the right
        // one. In the cases without rain, all three must stay off.
        for (GameObject* o : r)
            EXPECT_EQ(o->activeSelf(), o->name() == c.rain) << o->name();
    }
}
