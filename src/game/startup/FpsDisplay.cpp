/*
 * Counts frames in late update and turns them into a rate once the interval has passed. The GUI
 * pass then places the text and writes the latest rate, so the number holds still between
 * measurements.
 */
#include "game/startup/FpsDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

FpsDisplay::Band FpsDisplay::band(int w, int h) {
    // On a 1080 pixel high screen the band starts at 972 and is 108 high, with a font of 108.
    return {0, h - h / 10, w, h / 10, h / 10};
}

void FpsDisplay::onStart() {
    // A text assigned by the scene is kept, and no canvas is built.
    if (text) return;
    engine::Canvas& c = engine::UiBuilder::canvas("FpsCanvas", 32000, &gameObject());
    text = engine::UiBuilder::text(c.gameObject(), "Fps", engine::UiPlacement::fill(), "", 24,
                                   engine::TextAnchor::UpperLeft, engine::Color::white());
}

void FpsDisplay::onLateUpdate() {
    // Real time, so a changed time scale does not distort the rate.
    const float now = static_cast<float>(engine::Time::realtimeSinceStartup());
    ++flameCnt;
    dt = now - startTime;
    if (dt >= interval) {
        // Divides by the time really elapsed, not by `interval`: 12 frames in 0.21 s give 57, the
        // fraction dropped.
        fps = static_cast<int32_t>(static_cast<float>(flameCnt) / dt);
        flameCnt = 0;
        startTime = now;
    }
}

void FpsDisplay::onGUI() {
    if (!text) return;
    const int w = engine::Input::screenWidth(), h = engine::Input::screenHeight();
    const Band b = band(w, h);
    // The band is given in screen pixels from the top; the UI lays out in reference units from
    // the bottom-left, so convert once with the canvas's own scale.
    engine::Canvas* canvas = text->gameObject().getComponentInParent<engine::Canvas>();
    const float s = canvas ? canvas->scaleFactor() : 1.0f;
    engine::RectTransform* rt = text->gameObject().getComponent<engine::RectTransform>();
    if (rt) {
        engine::UiPlacement p;
        p.anchorMin = p.anchorMax = p.pivot = {0.0f, 0.0f};
        // Flips y to measure from the bottom: 1080 - 972 - 108 puts the band at 0.
        p.position = {static_cast<float>(b.x) / s, static_cast<float>(h - b.y - b.height) / s};
        p.size = {static_cast<float>(b.width) / s, static_cast<float>(b.height) / s};
        p.applyTo(*rt);
    }
    text->setFontSize(static_cast<int>(static_cast<float>(b.fontSize) / s));
    text->setText(label());
}
