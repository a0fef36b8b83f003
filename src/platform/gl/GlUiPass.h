#pragma once
// Draws the UI over the 3D view, back to front as UiDrawList orders it: images (textures,
// nine-slice panels, filled bars and radial timers, generated shapes with rounded corners)
// and text labels through the font library and glyph atlas.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/UiDrawList.h"
#include "platform/gl/FontLibrary.h"
#include "platform/gl/GlShader.h"
#include "platform/gl/GlyphAtlas.h"
#include "platform/gl/TextLayout.h"
#include "platform/gl/UiBatchPlan.h"

namespace engine {
class Image;
class Text;
struct Texture;
} // namespace engine

namespace platform {

class GlTextureCache;

class GlUiPass {
  public:
    GlUiPass() = default;
    GlUiPass(const GlUiPass&) = delete;
    GlUiPass& operator=(const GlUiPass&) = delete;
    ~GlUiPass();
    // Starts building the shaders without waiting (see GlShader::begin); init() finishes.
    void prepare();
    bool init();
    // Gathers this frame's items; true when an opaque one covers the whole window (a loading
    // screen), so nothing drawn before the UI would show. Called before draw().
    bool begin(int width, int height);
    // Returns the number of draw calls made and counts text glyphs drawn into `glyphs`.
    uint32_t draw(int width, int height, GlTextureCache& textures, uint32_t& glyphs);
    FontLibrary& fonts() { return fonts_; }

  private:
    struct Vertex {
        float pos[2];
        float uv[2];
        float local[2]; // 0..1 across the element (fills, rounded corners)
        float color[4];
        float size[2];   // the element's size in pixels (rounded corners)
        float params[4]; // mode, fill method, fill amount, corner radius
    };
    struct Style {
        float color[4];
        float size[2];
        float params[4];
    };
    // The fragment programs by what an item needs: software GL runs every branch of a shader,
    // so a plain picture or a label does not pay for the fills' angle and the corners' shape.
    enum Program { kGlyph, kPicture, kFlat, kRounded, kAny, kPrograms };
    // Items sharing a texture and program: one draw (UiBatchPlan says which items).
    struct Batch {
        unsigned int texture;
        Program program;
        size_t first = 0, count = 0; // in the ordered vertices, once laid out
    };
    struct Placed {
        size_t batch;
        size_t first, count; // in verts_
    };
    void quad(const engine::UiDrawItem& item, engine::Rect r, float u0, float v0, float u1, float v1,
              float l0x, float l0y, float l1x, float l1y);
    void setStyle(const engine::Color& color, float w, float h, int mode, int fill, float fillAmount,
                  float radius);
    void endItem(unsigned int texture, size_t firstVertex, Program program);
    void order();
    void drawImage(const engine::UiDrawItem& item, const engine::Image& img, GlTextureCache& textures);
    uint32_t drawText(const engine::UiDrawItem& item, const engine::Text& text);

    GlShader shaders_[kPrograms];
    std::string sources_[kPrograms];
    unsigned int vao_ = 0, vbo_ = 0;
    std::vector<Vertex> verts_;
    std::vector<Vertex> ordered_;
    std::vector<Batch> batches_;
    std::vector<Placed> placed_;
    UiBatchPlan plan_;
    int width_ = 0, height_ = 0;
    size_t firstItem_ = 0; // items before it are hidden under an opaque one covering the window
    Style style_{};
    engine::UiDrawList list_;
    FontLibrary fonts_;
    GlyphAtlas atlas_;
    std::map<int, std::shared_ptr<engine::Texture>> shapes_;
    void makeNextShape();
    // The last layout of each label, reused while nothing about it changes.
    struct CachedLayout {
        std::string text;
        int px = 0;
        bool bold = false, wrap = false;
        engine::TextAnchor anchor{};
        engine::Rect rect;
        TextLayoutResult layout;
        uint64_t pass = 0;
    };
    std::unordered_map<const engine::Text*, CachedLayout> layouts_;
    uint64_t pass_ = 0;
};

} // namespace platform
