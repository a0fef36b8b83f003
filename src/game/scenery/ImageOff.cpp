/*
 * Restores normal time at start, then schedules its object's switch-off.
 */
#include "game/scenery/ImageOff.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void ImageOff::onStart() {
    engine::Time::setTimeScale(1.0f);
    invoke("Imagesetoff", 8.0f, [this] { Imagesetoff(); });
}
