/*
 * Polls F5 on every update and flips whatever mode the device reports at that moment, so it keeps
 * no state itself.
 */
#include "game/startup/FullScreenOption.h"

#include "engine/device/Device.h"
#include "engine/input/Input.h"

void FullScreenOption::onUpdate() {
    if (!engine::Input::getKeyDown(engine::KeyCode::F5)) return;
    engine::Device& d = engine::Device::current();
    if (d.fullScreen()) {
        d.setResolution(1280, 720, false);
    } else {
        const engine::Resolution r = d.currentResolution();
        d.setResolution(r.width, r.height, true);
    }
}
