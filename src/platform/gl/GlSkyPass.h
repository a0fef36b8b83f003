#pragma once
// Draws the scene's sky material behind everything: a gradient from ground to horizon to
// zenith, drifting clouds by the material's cover, a sun disc, stars at night, darker and
// heavier for a storm. The horizon fades into the fog colour so the far edge of the world
// meets the sky without a seam.
//
// The screen is a grid of cells, sorted each frame. drawBackground() goes first, before the
// world and without a depth test, with the cells that need no work per pixel (the gradient, the
// glow, the fog and a thin cover's clouds come from the cells' corners): the world then covers
// them. A thick cover's clouds are worked out per pixel in a layer a quarter of the size across
// and a third down, and stretched over their cells, also before the world. drawDetails() goes after the
// opaque world at the far plane, so only pixels the world left empty pay: the cells that hold the sun's disc,
// or the night's stars (small quads where a plane high above holds one).
#include <array>
#include <string>
#include <vector>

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
    void drawBackground(const engine::Material& sky, const engine::Matrix4x4& projection,
                        const engine::Matrix4x4& viewRotation, engine::Vector3 sunDirection, bool fog,
                        engine::Color fogColor, float time);
    // After the opaque world, with the same camera and sky as the last drawBackground().
    void drawDetails();

  private:
    enum Variant {
        kNight = 1,
        kStorm = 2,
        kClouds = 4,
        kFog = 8,
        kDetails = 16,    // per pixel: the clouds
        kDisc = 32,       // and the sun's disc or the stars
        kSoft = 64,       // a thin cover's clouds, from the cells' corners instead of per pixel
        kLayer = 128,     // drawn into the layer: the colour, and in alpha how much of the sun shows
        kComposite = 256, // the layer stretched over the screen (with kDisc: the sun under it)
        kStars = 512,     // the night's stars
        kVariants = 1024
    };
    // The layer's size: the window's over these, across and down. Down it keeps more: near the
    // horizon the clouds' detail is squeezed into few rows.
    static constexpr int kLayerScale = 4, kLayerRows = 3;
    // Thin covers (day, dusk, night) show few, faint clouds: from the corners they look the
    // same. Thicker ones fill the sky with detail that only a per pixel lookup keeps.
    static constexpr float kSoftCover = 0.5f;
    struct Program {
        GlShader shader;
        std::string vs, fs;
        bool ready = false, failed = false;
    };
    Program& start(int key);
    GlShader* program(int key);
    void setUniforms(GlShader& shader) const;
    // The state both halves draw with: no blending or culling, the depth left unwritten, the
    // noise picture and the grid bound.
    void bindGrid() const;
    // Draws a thick cover's sky into the layer; false when the driver cannot make one.
    bool drawLayer(const int* viewport);
    // The stars' quads, made on the first night; each frame only those in view are drawn.
    void buildStars();
    void drawStars();
    // Sorts the grid's cells for this frame: those that need nothing per pixel (drawn by
    // drawBackground), those that may hold clouds, those that hold the sun's disc or stars.
    void sortCells();
    // Whether any pixel of a cell can show a cloud: the noise's brightest texel (with what
    // filtering and the mip levels reach) over where the cell meets the cloud layer.
    bool mayHoldClouds(const engine::Vector3* corners) const;
    // The brightest texel of the noise over [u0, u1] x [v0, v1] (texture units, wrapping).
    float brightestNoise(float u0, float v0, float u1, float v1) const;

    std::array<Program, kVariants> programs_;
    unsigned int vao_ = 0, vbo_ = 0, ibo_ = 0;
    unsigned int clouds_ = 0;
    static constexpr int kNoiseSize = 256, kNoiseBlock = 8, kNoiseBlocks = kNoiseSize / kNoiseBlock;
    std::vector<float> noiseBlockMax_; // per 8x8 block of texels, its border included
    float noiseMax_ = 1.0f;
    std::vector<unsigned short> cells_;          // the three kinds one after the other
    int background_ = 0, cloudy_ = 0, disc_ = 0; // indices of each
    // Each frame's sorting, kept so that it reuses its room instead of asking for new.
    std::vector<unsigned short> cloudyCells_, discCells_;
    unsigned int layerFbo_ = 0, layer_ = 0;
    bool clipControl_ = false; // the driver can draw pictures upside down
    int layerWidth_ = 0, layerHeight_ = 0;
    std::array<int, 4> layerBox_{}; // the cells not drawn plain: first column, row, last + 1
    bool layerFailed_ = false;      // the driver made no layer: thick clouds per pixel after the world
    struct Rect {                   // cells from column x0 to x1 and row y0 to y1 (exclusive)
        int x0, x1, y0, y1;
        unsigned char kind;
    };
    std::vector<Rect> openRects_, nextRects_;
    unsigned int starVao_ = 0, starVbo_ = 0, starIbo_ = 0;
    std::vector<engine::Vector3> starCentres_;
    std::vector<unsigned short> starQuads_, visibleStars_;

    // What the last drawBackground() drew, for drawDetails().
    struct Frame {
        int key = -1;
        engine::Matrix4x4 viewProj, invViewProj;
        engine::Color top, horizon, ground, cloud, sun, fogColor;
        engine::Vector3 sunDir;
        float cover = 0, time = 0;
        int viewportWidth = 1280;
        bool layered = false;    // a thick cover's clouds drawn from the layer
        bool upsideDown = false; // the picture is drawn with its first row at the top
    } frame_;
};

} // namespace platform
