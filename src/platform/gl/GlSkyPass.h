#pragma once
// Draws the scene's sky material behind everything: a gradient from ground to horizon to
// zenith, drifting clouds by the material's cover, a sun disc, stars at night, darker and
// heavier for a storm. The horizon fades into the fog colour so the far edge of the world
// meets the sky without a seam.
#include <array>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "platform/gl/GlShader.h"

namespace engine {
class Material;
}

namespace platform {

class GlSkyPass {
  public:
    GlSkyPass() = default;
    GlSkyPass(const GlSkyPass&) = delete;
    GlSkyPass& operator=(const GlSkyPass&) = delete;
    ~GlSkyPass();
    // Starts building the shaders without waiting (see GlShader::begin); init() finishes.
    void prepare();
    bool init();
    // viewRotation: the camera's world-to-view matrix without translation.
    void draw(const engine::Material& sky, const engine::Matrix4x4& projection,
              const engine::Matrix4x4& viewRotation, engine::Vector3 sunDirection, bool fog,
              engine::Color fogColor, float time);

  private:
    enum Variant { kNight = 1, kStorm = 2, kClouds = 4, kFog = 8, kVariants = 16 };
    struct Program {
        GlShader shader;
        std::string vs, fs;
        bool ready = false, failed = false;
    };
    Program& start(int key);
    GlShader* program(int key);
    std::array<Program, kVariants> programs_;
    unsigned int vao_ = 0, vbo_ = 0, ibo_ = 0;
    int indexCount_ = 0;
    unsigned int clouds_ = 0;
};

} // namespace platform
