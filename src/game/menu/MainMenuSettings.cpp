// The settings panel of the menu: sound, vibration and the control scheme with its markers.
#include "game/menu/MainMenu.h"

#include "engine/audio/AudioListener.h"
#include "game/menu/MainMenuShared.h"
#include "game/state/Keys.h"

using namespace menu_detail;

// Opens the settings over the menu: the two panels swap, so one of them is visible at a time, and
// SettingBack swaps them back.
void MainMenu::settingwindowFunc() {
    ButtonSoundFunc();
    show(settingWindow, true);
    show(mainMenu, false);
    AllPlaneOff();
    rectbannerShow();
}

void MainMenu::SettingBack() {
    ButtonSoundFunc();
    show(mainMenu, true);
    show(settingWindow, false);
    AllPlaneON();
    rectbannerhide();
}

void MainMenu::SoundFunc() {
    ButtonSoundFunc();
    // The old value is kept before the flip and drives the rest: with sound on, wasOn is true, so
    // 0 is stored and the listener is paused; the next press stores 1 and resumes it.
    const bool wasOn = sound;
    sound = !sound;
    Keys::setSound(wasOn ? 0 : 1);
    engine::AudioListener::setPause(wasOn);
}

void MainMenu::VibRationFunc() {
    ButtonSoundFunc();
    // Same pattern as SoundFunc: the store gets the new state, 0 when vibration was on and 1 when
    // it was off.
    const bool wasOn = vib;
    vib = !vib;
    Keys::setVib(wasOn ? 0 : 1);
}

void MainMenu::NormalButtonsOn() {
    Keys::setjoysticktiltcontrol(0);
    show(btt, true);
    show(tt3, false);
    show(bt3, true);
}

void MainMenu::joystickbuttonon() {
    Keys::setjoysticktiltcontrol(1);
    show(tt3, false);
    show(bt3, false);
}

void MainMenu::tiltbuttonon() {
    Keys::setjoysticktiltcontrol(2);
    show(tt3, true);
    show(bt3, false);
}

// Reads back the scheme number the three handlers above store (0, 1 or 2), so both sides must keep
// the same numbering. Any other value leaves the markers as they are.
void MainMenu::updateSchemeMarkers() {
    switch (Keys::joysticktiltcontrol()) {
    case 1:
        show(tt3, false);
        break;
    case 2:
        show(tt3, true);
        show(btt, false);
        break;
    case 0:
        show(bt3, true);
        show(btt, true);
        show(tt3, false);
        break;
    default:
        break;
    }
}
