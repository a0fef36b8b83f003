/*
 * Turns groups of scene objects on and off to match the stored control scheme: 0 for buttons, 1
 * for joystick, 2 for tilt. onStart applies the scheme found in Keys, while the three click
 * handlers first store a new number and then switch the objects at once. Both ways end in the same
 * group helpers.
 */
#include "game/flight/guihandlerscript.h"

#include "game/state/Keys.h"

// A reference left unset is skipped, so a scene need not fill every field.
void guihandlerscript::set(const ObjectRef& o, bool on) {
    if (o) o->setActive(on);
}

// The array holds pointers to the members, so it is valid only as long as this component.
std::array<const guihandlerscript::ObjectRef*, 10> guihandlerscript::tiltObjects() const {
    return {&tt1, &tt2, &tt3, &tt4, &tt5, &tt6, &tt7, &tt8, &tt9, &tt10};
}

std::array<const guihandlerscript::ObjectRef*, 10> guihandlerscript::joystickObjects() const {
    return {&jt1, &jt2, &jt3, &jt4, &jt5, &jt6, &jt7, &jt8, &jt9, &jt10};
}

void guihandlerscript::setSchemeObjects(bool tilt, bool joystickScheme) {
    const auto t = tiltObjects();
    const auto j = joystickObjects();
    // Both arrays have ten entries by type, so one index serves both.
    for (size_t i = 0; i < t.size(); ++i) {
        set(*t[i], tilt);
        set(*j[i], joystickScheme);
    }
}

void guihandlerscript::setButtons(bool on) {
    for (const ObjectRef* b : {&bt1, &bt2, &bt3, &bt4, &bt5})
        set(*b, on);
}

void guihandlerscript::setJoystickImages(bool on) {
    for (const ObjectRef* o :
         {&joystickimagelevel3, &joystickimagelevel0, &joystickimagelevel1, &joystickimagelevel2})
        set(*o, on);
}

void guihandlerscript::onStart() {
    switch (Keys::joysticktiltcontrol()) {
    case 0:
        set(joystick, false);
        setJoystickImages(false);
        set(tuto, false);
        set(tuto1, false);
        set(tuto2, false);
        setSchemeObjects(false, false);
        setButtons(true);
        set(ButtonCanvas, true);
        set(joystick, false);
        break;
    case 1:
        setSchemeObjects(false, true);
        set(tuto, false);
        set(tuto1, false);
        set(tuto2, false);
        set(joystick, true);
        set(ButtonCanvas, false);
        break;
    case 2:
        // Only the tutorial of the stored level is shown: level 1 turns on tuto1, and a level
        // above 2 shows none.
        switch (Keys::WhichLevel()) {
        case 0:
            set(tuto, true);
            break;
        case 1:
            set(tuto1, true);
            break;
        case 2:
            set(tuto2, true);
            break;
        default:
            break;
        }
        setSchemeObjects(true, false);
        setButtons(false);
        set(joystick, false);
        set(ButtonCanvas, false);
        break;
    // An unknown scheme number leaves the objects as the scene set them.
    default:
        break;
    }
}

void guihandlerscript::NormalButton_Click() {
    Keys::setjoysticktiltcontrol(0);
    set(tuto, false);
    set(tuto1, false);
    set(tuto2, false);
    set(joystick, false);
    setJoystickImages(false);
    setSchemeObjects(false, false);
    setButtons(true);
    set(ButtonCanvas, true);
    set(joystick, false);
}

void guihandlerscript::joystickbuttonon() {
    Keys::setjoysticktiltcontrol(1);
    set(tuto, false);
    set(tuto1, false);
    set(tuto2, false);
    set(joystick, true);
    set(ButtonCanvas, false);
    setSchemeObjects(false, true);
    setButtons(false);
}

void guihandlerscript::tiltbuttonon() {
    // The scheme is stored first, so the next onStart comes up with tilt as well.
    Keys::setjoysticktiltcontrol(2);
    const int level = Keys::WhichLevel();
    if (level == 0 || level == 1 || level == 2) {
        set(tuto, true);
        set(tuto1, true);
        set(tuto2, true);
    }
    set(joystick, false);
    set(ButtonCanvas, false);
    setJoystickImages(false);
    setSchemeObjects(true, false);
    setButtons(false);
}
