#pragma once
// Lays a UTF-8 label out in a rectangle: splits lines at '\n', wraps at spaces when asked,
// finds the right-to-left runs (Arabic, Hebrew) with FriBidi and puts them in visual order,
// picks a face per run, shapes each run with HarfBuzz (Arabic joining, Thai marks, ligatures)
// and aligns the lines by the anchor. Positions are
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

    // A stretch of one line drawn with one face at one bidi level: [begin, end) in the logical
    // line. runs() gives them in visual order, left to right.
    struct Run {
        size_t begin = 0, end = 0;
        int face = 0;
        int level = 0; // odd: right to left
    };
    static std::vector<Run> runs(FontLibrary& fonts, const std::u32string& line, bool bold);
    // Shapes one line with HarfBuzz, run by run, onto `baseline` from x = 0; returns its width.
    static float shapeLine(FontLibrary& fonts, const std::u32string& line, int pixelSize, bool bold,
                           float baseline, std::vector<PlacedGlyph>& out);

    static TextLayoutResult layout(FontLibrary& fonts, std::string_view utf8, int pixelSize, bool bold,
                                   bool wrap, engine::TextAnchor anchor, const engine::Rect& rect);
};

} // namespace platform
