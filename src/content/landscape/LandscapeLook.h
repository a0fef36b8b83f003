#pragma once
// How a landscape looks: sky kind, fog, light, far-clip suggestion and its small palette.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/SkyKind.h"

namespace content {

// The renderer's sky kinds; tables name them "Day", "Cloudy", "Dusk", "Storm", "Night".
using SkyKind = engine::SkyKind;

const char* skyKindName(SkyKind k);
// False when `name` is not one of the five names above.
bool parseSkyKind(const std::string& name, SkyKind& out);

struct LandscapePalette {
    engine::Color lowland{0.42f, 0.62f, 0.30f};
    engine::Color upland{0.33f, 0.50f, 0.26f};
    engine::Color rock{0.50f, 0.46f, 0.42f};
    engine::Color snow{0.93f, 0.95f, 0.97f};
    engine::Color shore{0.86f, 0.80f, 0.60f};
    engine::Color water{0.16f, 0.42f, 0.62f, 0.85f};
    engine::Color asphalt{0.22f, 0.22f, 0.24f};
    engine::Color marking{0.95f, 0.95f, 0.92f};
    engine::Color foliage{0.20f, 0.45f, 0.22f};
    engine::Color trunk{0.40f, 0.28f, 0.18f};
    engine::Color wall{0.88f, 0.84f, 0.76f};
    engine::Color roof{0.70f, 0.30f, 0.22f};
    engine::Color glass{0.45f, 0.60f, 0.72f};
};

struct LandscapeLook {
    SkyKind sky = SkyKind::Day;
    bool fog = true;
    engine::Color fogColor{0.72f, 0.80f, 0.88f};
    float fogDensity = 0.00035f;
    engine::Color ambient{0.45f, 0.48f, 0.52f};
    engine::Color sunColor{1.0f, 0.96f, 0.88f};
    float sunIntensity = 1.1f;
    engine::Vector3 sunEuler{50.0f, -30.0f, 0.0f}; // degrees: pitch down, yaw
    float farClip = 3000.0f;
    bool nightLights = false; // lit windows and runway edge lights
    float snowLine = 1e9f;    // ground above this height is painted as snow
    LandscapePalette palette;
};

} // namespace content
