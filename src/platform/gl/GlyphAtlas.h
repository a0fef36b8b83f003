#pragma once
// Rendered glyphs packed in rows into one single-channel GL texture. When it fills up it
// starts again empty (the labels on screen are re-rendered on the next frame).
#include <cstdint>
#include <unordered_map>

namespace platform {

class FontLibrary;

struct AtlasGlyph {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0; // texture coordinates (v0 at the bitmap's top)
    int width = 0, height = 0, bearingX = 0, bearingY = 0;
};

class GlyphAtlas {
  public:
    static constexpr int kSize = 1024;
    GlyphAtlas() = default;
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;
    ~GlyphAtlas();

    // Null when the glyph cannot be rendered or does not fit even in an empty atlas.
    const AtlasGlyph* get(FontLibrary& fonts, int face, uint32_t glyph, int pixelSize);
    unsigned int texture();
    // Set when the atlas was emptied since the last call (drawn quads may be stale).
    bool takeReset() {
        bool r = reset_;
        reset_ = false;
        return r;
    }

  private:
    void clear();
    unsigned int tex_ = 0;
    int penX_ = 1, penY_ = 1, rowH_ = 0;
    bool reset_ = false;
    std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
};

} // namespace platform
