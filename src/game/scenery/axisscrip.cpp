/*
 * Registers both axes on construction, before any update can run.
 */
#include "game/scenery/axisscrip.h"

#include "engine/input/VirtualInput.h"

axisscrip::axisscrip() {
    engine::VirtualInput::registerAxis("Horizontal");
    engine::VirtualInput::registerAxis("Vertical");
}
