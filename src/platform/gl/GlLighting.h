#pragma once
// The lights and fog one camera's pass uses, gathered once per camera.
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace platform {

struct GlLighting {
    static constexpr int kMaxDirectional = 2;
    static constexpr int kMaxPoint = 4;
    int directionalCount = 0;
    engine::Vector3 directionalDir[kMaxDirectional]; // direction the light travels
    engine::Color directionalColor[kMaxDirectional]; // colour x intensity
    int pointCount = 0;
    engine::Vector3 pointPos[kMaxPoint];
    engine::Color pointColor[kMaxPoint];
    float pointRange[kMaxPoint] = {};
    engine::Color ambient;
    int fogMode = -1; // -1 off, 0 linear, 1 exp, 2 exp2
    engine::Color fogColor;
    float fogStart = 0, fogEnd = 1, fogDensity = 0;
    engine::Vector3 cameraPosition;
};

} // namespace platform
