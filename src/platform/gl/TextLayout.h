#pragma once
// Lays a UTF-8 label out in a rectangle: splits lines at '\n', wraps at spaces when asked,
// puts right-to-left runs (Arabic, Hebrew) in visual order with Arabic letters joined
// (FriBidi), picks a face per character, and aligns the lines by the anchor. Positions are
// pixels with y up; each glyph is placed by its pen position on the baseline.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace platform {

class FontLibrary;

struct PlacedGlyph {
    int face = 0;
    uint32_t glyph = 0;
    float x = 0, y = 0; // pen position
};

struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs;
    int lines = 0;
    float width = 0; // widest line
};

class TextLayout {
  public:
    static std::u32string decodeUtf8(std::string_view s);
    // Logical to visual order for one line, with Arabic presentation forms; zero-width
    // fillers that shaping leaves behind are dropped.
    static std::u32string visualOrder(const std::u32string& line);
    static bool hasRightToLeft(const std::u32string& s);

    static TextLayoutResult layout(FontLibrary& fonts, std::string_view utf8, int pixelSize, bool bold,
                                   bool wrap, engine::TextAnchor anchor, const engine::Rect& rect);
};

} // namespace platform
