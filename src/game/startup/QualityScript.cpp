#include "game/startup/QualityScript.h"

#include <cmath>

#include "engine/device/Device.h"

void QualityScript::onStart() {
    engine::Device& d = engine::Device::current();
    const int m = d.systemMemorySize();
    if (m <= 0) return; // the system did not say: leave everything as it is
    if (m >= 5101) {
        d.setTargetFrameRate(60);
        d.setQualityLevel(2);
        return;
    }
    // The divisions are in single precision and rounded down, as the rendering size is whole pixels.
    const float divisor = m <= 3100 ? 1.5f : 1.25f;
    const int w = static_cast<int>(std::floor(static_cast<float>(d.screenWidth()) / divisor));
    const int h = static_cast<int>(std::floor(static_cast<float>(d.screenHeight()) / divisor));
    d.setTargetFrameRate(30);
    d.setResolution(w, h, true);
    d.setQualityLevel(m <= 3100 ? 0 : 1);
}
