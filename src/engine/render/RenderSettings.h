#pragma once
// The look of the scenes as a whole: the sky material, fog and ambient light. Class-wide, like
// the scene settings of an editor; reset() puts the defaults back (tests, a fresh start).
#include <memory>

#include "engine/math/Color.h"

namespace engine {

class Material;

enum class FogMode { Linear, Exponential, ExponentialSquared };

class RenderSettings {
  public:
    // The sky drawn by cameras that clear to the skybox; null draws the camera's background colour.
    static const std::shared_ptr<Material>& skybox();
    static void setSkybox(std::shared_ptr<Material> m);

    static bool fog();
    static void setFog(bool on);
    static FogMode fogMode();
    static void setFogMode(FogMode m);
    static Color fogColor();
    static void setFogColor(Color c);
    static float fogDensity(); // exponential modes
    static void setFogDensity(float d);
    // Linear fog from start to end distance; an end of 0 (the default) means the camera's far
    // clip and a start of 0 means 40% of the end, so the world fades out where it is cut off.
    static float fogStartDistance();
    static void setFogStartDistance(float d);
    static float fogEndDistance();
    static void setFogEndDistance(float d);

    static Color ambientLight();
    static void setAmbientLight(Color c);

    static void reset();
};

} // namespace engine
