/*
 * Clamps the fill amount to 0..1; NaN, which would slip through both comparisons, becomes 1.
 */
#include "engine/ui/Image.h"

#include <cmath>

namespace engine {

void Image::setFillAmount(float f) {
    fillAmount_ = std::isnan(f) ? 1.0f : (f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f));
}

} // namespace engine
