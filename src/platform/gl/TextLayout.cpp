#include "platform/gl/TextLayout.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>

#include "platform/gl/FontLibrary.h"

namespace platform {

namespace {
// Han, kana and full-width forms: a line may break after any of them.
bool breaksAfter(char32_t c) {
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF01 && c <= 0xFF60) || (c >= 0x3000 && c <= 0x303F);
}
// Closing punctuation and small kana that stay with the character before them.
bool noLineStart(char32_t c) {
    switch (c) {
    case 0x3001:
    case 0x3002:
    case 0xFF0C:
    case 0xFF0E:
    case 0xFF01:
    case 0xFF1F:
    case 0xFF09:
    case 0x300D:
    case 0x300F:
    case 0x3011:
    case 0x30FC:
    case 0x3063:
    case 0x30C3:
    case 0x3083:
    case 0x3085:
    case 0x3087:
    case 0x30E3:
    case 0x30E5:
    case 0x30E7:
    case 0xFF1A:
    case 0xFF1B:
        return true;
    default:
        return false;
    }
}
} // namespace

std::u32string TextLayout::decodeUtf8(std::string_view s) {
    // Malformed sequences become U+FFFD one byte at a time, so a damaged label still shows.
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xe ? 2 : (c >> 3) == 0x1e ? 3 : -1;
        if (extra < 0 || i + size_t(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1f) : extra == 2 ? (c & 0x0f) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + size_t(k)]);
            if ((cc >> 6) != 0x2) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3f);
        }
        if (!ok || cp > 0x10FFFF) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(cp);
        i += size_t(extra) + 1;
    }
    return out;
}

bool TextLayout::hasRightToLeft(const std::u32string& s) {
    for (char32_t c : s) {
        FriBidiCharType t = fribidi_get_bidi_type(FriBidiChar(c));
        if (FRIBIDI_IS_RTL(t)) return true;
    }
    return false;
}

std::u32string TextLayout::visualOrder(const std::u32string& line) {
    if (line.empty() || !hasRightToLeft(line)) return line;
    std::vector<FriBidiChar> in(line.begin(), line.end()), out(line.size() + 1);
    FriBidiParType base = FRIBIDI_PAR_ON;
    if (!fribidi_log2vis(in.data(), FriBidiStrIndex(in.size()), &base, out.data(), nullptr, nullptr, nullptr))
        return line;
    std::u32string vis;
    vis.reserve(line.size());
    for (size_t i = 0; i < line.size(); ++i)
        if (out[i] != 0xFEFF && out[i] != 0x200B) vis.push_back(char32_t(out[i]));
    return vis;
}

std::vector<TextLayout::Run> TextLayout::runs(FontLibrary& fonts, const std::u32string& line, bool bold) {
    std::vector<Run> out;
    if (line.empty()) return out;
    const auto n = FriBidiStrIndex(line.size());
    std::vector<FriBidiChar> chars(line.begin(), line.end());
    std::vector<FriBidiCharType> types(line.size());
    std::vector<FriBidiBracketType> brackets(line.size());
    std::vector<FriBidiLevel> levels(line.size(), 0);
    fribidi_get_bidi_types(chars.data(), n, types.data());
    fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
    // The paragraph's direction comes from its first strong letter (a right-to-left mark counts).
    FriBidiParType base = FRIBIDI_PAR_ON;
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()))
        std::fill(levels.begin(), levels.end(), FriBidiLevel(0));

    // Logical runs of one level and one face. Marks, spaces, digits and punctuation stay in the
    // face of the letters before them when it has them, so a word is shaped in one piece and a
    // Thai vowel mark sits on its consonant.
    int prevFace = -1;
    for (size_t i = 0; i < line.size(); ++i) {
        const char32_t c = line[i];
        if (c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069))
            continue;
        int f = -1;
        const bool weak = !FRIBIDI_IS_LETTER(types[i]); // marks (NSM), spaces, digits, punctuation
        if (weak && prevFace >= 0 && fonts.glyphIndex(prevFace, c) != 0) f = prevFace;
        if (f < 0) f = fonts.faceFor(c, bold);
        if (f < 0) continue;
        prevFace = f;
        const int level = int(levels[i]);
        if (!out.empty() && out.back().face == f && out.back().level == level && out.back().end == i) {
            out.back().end = i + 1;
        } else {
            out.push_back({i, i + 1, f, level});
        }
    }
    // Visual order of the runs (rule L2): from the highest level down to the lowest odd one,
    // turn round every stretch of runs at that level or above.
    int maxLevel = 0, minOdd = 255;
    for (const Run& r : out) {
        maxLevel = std::max(maxLevel, r.level);
        if (r.level % 2) minOdd = std::min(minOdd, r.level);
    }
    for (int lv = maxLevel; lv >= minOdd && lv > 0; --lv) {
        for (size_t i = 0; i < out.size();) {
            if (out[i].level < lv) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < out.size() && out[j].level >= lv)
                ++j;
            std::reverse(out.begin() + long(i), out.begin() + long(j));
            i = j;
        }
    }
    return out;
}

float TextLayout::shapeLine(FontLibrary& fonts, const std::u32string& line, int px, bool bold, float baseline,
                            std::vector<PlacedGlyph>& out) {
    float pen = 0;
    hb_buffer_t* buf = hb_buffer_create();
    for (const Run& r : runs(fonts, line, bold)) {
        auto* font = static_cast<hb_font_t*>(fonts.shapingFont(r.face, px));
        if (!font) continue;
        hb_buffer_clear_contents(buf);
        // The whole line goes in as context, so letters join across the edges of a run.
        hb_buffer_add_utf32(buf, reinterpret_cast<const uint32_t*>(line.data()), int(line.size()),
                            unsigned(r.begin), int(r.end - r.begin));
        hb_buffer_guess_segment_properties(buf);
        hb_buffer_set_direction(buf, r.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_shape(font, buf, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &count);
        const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &count);
        // Right-to-left runs come out of HarfBuzz already in visual order, left to right.
        for (unsigned k = 0; k < count; ++k) {
            out.push_back({r.face, info[k].codepoint, pen + float(pos[k].x_offset) / 64.0f,
                           baseline + float(pos[k].y_offset) / 64.0f});
            pen += float(pos[k].x_advance) / 64.0f;
        }
    }
    hb_buffer_destroy(buf);
    return pen;
}

TextLayoutResult TextLayout::layout(FontLibrary& fonts, std::string_view utf8, int px, bool bold, bool wrap,
                                    engine::TextAnchor anchor, const engine::Rect& rect) {
    TextLayoutResult res;
    if (!fonts.ok() || px <= 0) return res;
    std::u32string text = decodeUtf8(utf8);
    auto advanceOf = [&](char32_t c) {
        int f = fonts.faceFor(c, bold);
        return f < 0 ? 0.0f : fonts.advance(f, fonts.glyphIndex(f, c), px);
    };

    // Logical lines, wrapped at spaces to the rectangle's width.
    std::vector<std::u32string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t nl = text.find(U'\n', start);
        std::u32string para =
            text.substr(start, nl == std::u32string::npos ? std::u32string::npos : nl - start);
        if (!para.empty() && para.back() == U'\r') para.pop_back();
        if (!wrap || rect.width <= 0) {
            lines.push_back(para);
        } else {
            std::u32string cur;
            float curW = 0;
            size_t i = 0;
            bool spaced = false; // the next word follows a space
            while (i < para.size()) {
                // A word runs to the next space; in Chinese and Japanese, which put no spaces
                // between words, every character is a word of its own (with the punctuation that
                // must not start a line kept on it).
                size_t j = i;
                if (breaksAfter(para[j])) {
                    ++j;
                } else {
                    while (j < para.size() && para[j] != U' ' && !breaksAfter(para[j]))
                        ++j;
                }
                while (j < para.size() && noLineStart(para[j]))
                    ++j;
                std::u32string word = para.substr(i, j - i);
                float w = 0;
                for (char32_t c : word)
                    w += advanceOf(c);
                float space = cur.empty() || !spaced ? 0.0f : advanceOf(U' ');
                if (!cur.empty() && curW + space + w > rect.width) {
                    lines.push_back(cur);
                    cur.clear();
                    curW = 0;
                    space = 0;
                }
                if (!cur.empty() && spaced) cur.push_back(U' ');
                cur += word;
                curW += space + w;
                spaced = j < para.size() && para[j] == U' ';
                i = spaced ? j + 1 : j;
            }
            lines.push_back(cur);
        }
        if (nl == std::u32string::npos) break;
        start = nl + 1;
    }

    FontMetrics m = fonts.metrics(px);
    float lineH = m.lineHeight > 0 ? m.lineHeight : float(px) * 1.2f;
    float blockH = lineH * float(lines.size());
    int row = int(anchor) / 3, col = int(anchor) % 3;
    // First baseline: upper anchors start at the top, middle ones centre the block, lower ones end at the
    // bottom.
    float top = row == 0 ? rect.yMax() : row == 1 ? rect.y + (rect.height + blockH) * 0.5f : rect.y + blockH;
    float baseline = top - m.ascender - (lineH - (m.ascender - m.descender)) * 0.5f;
    res.lines = int(lines.size());
    for (const std::u32string& logical : lines) {
        std::vector<PlacedGlyph> row_;
        float pen = shapeLine(fonts, logical, px, bold, baseline, row_);
        float x0 = col == 0 ? rect.x : col == 1 ? rect.x + (rect.width - pen) * 0.5f : rect.xMax() - pen;
        for (PlacedGlyph& g : row_) {
            g.x += x0;
            res.glyphs.push_back(g);
        }
        res.width = std::max(res.width, pen);
        baseline -= lineH;
    }
    return res;
}

} // namespace platform
