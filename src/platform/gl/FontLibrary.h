#pragma once
// The faces text is drawn with: one sans-serif face (Noto Sans, else DejaVu Sans) in regular
// and bold, and fallbacks found through fontconfig for scripts it lacks (Arabic, CJK, Thai,
// symbols). Each code point is drawn with the first face that has it. Glyph bitmaps come
// rendered by FreeType at a whole pixel size.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

struct GlyphBitmap {
    int width = 0, height = 0;
    int bearingX = 0, bearingY = 0; // from the pen position to the bitmap's top-left, y up
    float advance = 0;              // pixels
    std::vector<uint8_t> alpha;     // rows top to bottom
};

struct FontMetrics {
    float ascender = 0, descender = 0, lineHeight = 0; // pixels; descender is negative
};

class FontLibrary {
  public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // False when not even the main face could be loaded (logged once); text is then skipped.
    bool ok() const { return !faces_.empty(); }
    // Which face draws the code point (0 = main, or its bold twin when bold); -1 when none.
    int faceFor(char32_t cp, bool bold);
    // The glyph index of the code point in that face.
    uint32_t glyphIndex(int face, char32_t cp);
    float advance(int face, uint32_t glyph, int pixelSize);
    bool render(int face, uint32_t glyph, int pixelSize, GlyphBitmap& out);
    FontMetrics metrics(int pixelSize);
    const std::string& facePath(int face) const;
    // The face as a HarfBuzz font (hb_font_t*) set to the pixel size, for shaping; null when
    // the face does not exist.
    void* shapingFont(int face, int pixelSize);
    int faceCount() const { return int(faces_.size()); }

  private:
    struct Face;
    bool setSize(Face& f, int pixelSize);
    int findFace(char32_t cp, bool bold);
    void loadFallback(const char* pattern);
    bool addFace(const std::string& path, int index);

    void* ft_ = nullptr; // FT_Library
    // Labels are laid out every frame: remember what FreeType answered.
    std::unordered_map<uint64_t, float> advances_;
    std::unordered_map<uint64_t, int> faceOf_;
    std::vector<std::unique_ptr<Face>> faces_;
    int boldFace_ = -1;
    bool fallbacksLoaded_ = false;
};

} // namespace platform
