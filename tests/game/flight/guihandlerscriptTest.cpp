/*
 * Checks which on-screen controls are visible for each stored steering scheme: 0 for buttons, 1
 * for joystick, 2 for tilt. GuiRig writes the scheme and level to Prefs, builds the objects in one
 * chosen starting visibility and wires them to the component; a frame or a button call then
 * switches them, and expect compares the outcome with a Shown. Starting visibility matters because
 * some objects are left as they were.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Prefs.h"
#include "game/flight/guihandlerscript.h"

using namespace engine;

namespace {

// What a scheme shows: the steering panel, the joystick, the three tilt hints, the joystick
// hint images, and the tilt, button and joystick scheme objects.
struct Shown {
    // Rows fill these fields by position, so their order is the order of the nine values in each
    // expected list.
    bool buttonCanvas, joystick, tuto, tuto1, tuto2, joystickImages, tilt, buttons, joystickObjects;
};

struct GuiRig {
    Runtime rt;
    guihandlerscript* gui;
    std::vector<GameObject*> tts, bts, jts, images;
    explicit GuiRig(int scheme, int level, bool startShown) {
        // The scheme and level must be in Prefs before the component starts, and the UI object
        // stays inactive until all its references are set.
        Prefs::setInt("joysticktiltcontrol", scheme);
        Prefs::setInt("WhichLevel", level);
        auto& ui = GameObject::create("UI");
        ui.setActive(false);
        gui = &ui.addComponent<guihandlerscript>();
        auto make = [&](const char* name) {
            auto* g = &GameObject::create(name);
            g->setActive(startShown);
            return g;
        };
        gui->ButtonCanvas = make("ButtonCanvas");
        gui->joystick = make("Joystick");
        gui->tuto = make("tuto");
        gui->tuto1 = make("tuto1");
        gui->tuto2 = make("tuto2");
        guihandlerscript::ObjectRef* imageRefs[] = {&gui->joystickimagelevel3, &gui->joystickimagelevel0,
                                                    &gui->joystickimagelevel1, &gui->joystickimagelevel2};
        // Each entry points at a field of the component: the new object is assigned through it and
        // its raw pointer kept for the group checks.
        for (auto* ref : imageRefs)
            images.push_back((*ref = make("image")).get());
        guihandlerscript::ObjectRef* tt[] = {&gui->tt1, &gui->tt2, &gui->tt3, &gui->tt4, &gui->tt5,
                                             &gui->tt6, &gui->tt7, &gui->tt8, &gui->tt9, &gui->tt10};
        guihandlerscript::ObjectRef* jt[] = {&gui->jt1, &gui->jt2, &gui->jt3, &gui->jt4, &gui->jt5,
                                             &gui->jt6, &gui->jt7, &gui->jt8, &gui->jt9, &gui->jt10};
        guihandlerscript::ObjectRef* bt[] = {&gui->bt1, &gui->bt2, &gui->bt3, &gui->bt4, &gui->bt5};
        for (auto* ref : tt)
            tts.push_back((*ref = make("tt")).get());
        for (auto* ref : jt)
            jts.push_back((*ref = make("jt")).get());
        for (auto* ref : bt)
            bts.push_back((*ref = make("bt")).get());
        ui.setActive(true);
    }
    // True for an empty list. It tests each object's own switch, which a hidden parent does not
    // change.
    static bool all(const std::vector<GameObject*>& v, bool on) {
        for (auto* g : v)
            if (g->activeSelf() != on) return false;
        return true;
    }
    void expect(const Shown& s) const {
        EXPECT_EQ(gui->ButtonCanvas->activeSelf(), s.buttonCanvas);
        EXPECT_EQ(gui->joystick->activeSelf(), s.joystick);
        EXPECT_EQ(gui->tuto->activeSelf(), s.tuto);
        EXPECT_EQ(gui->tuto1->activeSelf(), s.tuto1);
        EXPECT_EQ(gui->tuto2->activeSelf(), s.tuto2);
        EXPECT_TRUE(all(images, s.joystickImages));
        EXPECT_TRUE(all(tts, s.tilt));
        EXPECT_TRUE(all(bts, s.buttons));
        EXPECT_TRUE(all(jts, s.joystickObjects));
    }
};

} // namespace

TEST(guihandlerscriptTest, StartShowsTheControlsOfTheStoredSchemeAndLevel) {
    struct Case {
        int scheme, level;
        bool startShown;
        Shown shown;
    };
    // Columns are scheme, level, starting visibility and the nine of Shown. Scheme 1 runs from
    // both starting states: its hint images and button objects end true in one and false in the
    // other, which shows they are not touched.
    const Case cases[] = {
        // Buttons: everything else hidden.
        {0, 0, true, {true, false, false, false, false, false, false, true, false}},
        // Joystick: the button objects and hint images are left as they were.
        {1, 0, true, {false, true, false, false, false, true, false, true, true}},
        {1, 0, false, {false, true, false, false, false, false, false, false, true}},
        // Tilt: the hint of levels 0, 1 and 2 only; joystick images left as they were.
        {2, 0, false, {false, false, true, false, false, false, true, false, false}},
        {2, 1, false, {false, false, false, true, false, false, true, false, false}},
        {2, 2, false, {false, false, false, false, true, false, true, false, false}},
        {2, 3, false, {false, false, false, false, false, false, true, false, false}},
        // Any other value changes nothing.
        {5, 0, true, {true, true, true, true, true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scheme " << c.scheme << " level " << c.level);
        GuiRig r(c.scheme, c.level, c.startShown);
        r.rt.runFrame(0.02);
        r.expect(c.shown);
    }
}

// One rig carries its state from step to step, so each expected list depends on the calls before
// it.
TEST(guihandlerscriptTest, SchemeButtonsStoreTheSchemeAndSwitchTheControls) {
    GuiRig r(0, 1, true);
    r.rt.runFrame(0.02);

    r.gui->tiltbuttonon();
    EXPECT_EQ(Prefs::getInt("joysticktiltcontrol"), 2);
    r.expect({false, false, true, true, true, false, true, false, false}); // all three hints on level 1

    r.gui->joystickbuttonon();
    EXPECT_EQ(Prefs::getInt("joysticktiltcontrol"), 1);
    // The joystick scheme does not bring back what earlier schemes hid, here the hint images and
    // the button objects.
    r.expect({false, true, false, false, false, false, false, false, true});

    r.gui->NormalButton_Click();
    EXPECT_EQ(Prefs::getInt("joysticktiltcontrol"), 0);
    r.expect({true, false, false, false, false, false, false, true, false});

    Prefs::setInt("WhichLevel", 3);
    // The new level is stored with no frame in between, so the button has to read it when pressed.
    r.gui->tiltbuttonon();
    r.expect({false, false, false, false, false, false, true, false, false}); // no hints past level 2
}
