/*
 * Finds font files through fontconfig, opens them with FreeType and answers which face has a
 * character, how wide a glyph is and what it looks like. The constructor puts the main face at
 * index 0 and a bold one after it if there is one; fallbacks are appended on the first miss. Face
 * numbers are indices into faces_, which only grows until destruction, so cached numbers stay
 * right. Calls that depend on a size go through setSize() first, because all callers share the one
 * size a FreeType face holds.
 */
#include "platform/gl/FontLibrary.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>

#include <cmath>

#include "engine/core/Log.h"

namespace platform {

// One opened font file. size is the pixel size FreeType was last set to and hbSize the one
// HarfBuzz last heard of; they differ after advance() or render() used the face at another size.
struct FontLibrary::Face {
    FT_Face face = nullptr;
    hb_font_t* hb = nullptr; // made on the first shaping with this face
    int hbSize = 0;
    std::string path;
    int size = 0;
};

namespace {
// fontconfig's best file for a pattern such as "Noto Sans:bold"; empty when none matches it by family.
bool findFont(const char* pattern, std::string& path, int& index, bool requireFamily) {
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!pat) return false;
    // fontconfig expects both substitutions on a pattern before it is matched.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &res);
    bool found = false;
    if (match) {
        FcChar8* file = nullptr;
        FcChar8* family = nullptr;
        FcChar8* wanted = nullptr;
        int idx = 0;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            FcPatternGetInteger(match, FC_INDEX, 0, &idx);
            // FcFontMatch returns the nearest font even when the family is not installed, so a
            // caller that needs this very family has the names compared.
            bool familyOk = !requireFamily;
            if (requireFamily && FcPatternGetString(pat, FC_FAMILY, 0, &wanted) == FcResultMatch) {
                // A font can carry several family names (localised ones too): any may match.
                for (int k = 0; FcPatternGetString(match, FC_FAMILY, k, &family) == FcResultMatch; ++k)
                    if (FcStrCmpIgnoreCase(family, wanted) == 0) familyOk = true;
            }
            if (familyOk) {
                // The string belongs to the match pattern, so it is copied before that is
                // destroyed.
                path = reinterpret_cast<char*>(file);
                index = idx;
                found = true;
            }
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return found;
}
} // namespace

FontLibrary::FontLibrary() {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
        engine::Log::error("text: FreeType did not start; labels are not drawn");
        return;
    }
    ft_ = lib;
    FcInit();
    std::string path;
    int index = 0;
    if ((findFont("Noto Sans", path, index, true) || findFont("DejaVu Sans", path, index, true) ||
         findFont("sans-serif", path, index, false)) &&
        addFace(path, index)) {
        // addFace() refuses a file that is already open. If bold resolves to the regular file,
        // boldFace_ stays -1 and bold text uses face 0.
        if ((findFont("Noto Sans:bold", path, index, true) ||
             findFont("DejaVu Sans:bold", path, index, true)) &&
            addFace(path, index))
            boldFace_ = int(faces_.size()) - 1;
    } else {
        engine::Log::error("text: no sans-serif font found through fontconfig; labels are not drawn");
    }
}

FontLibrary::~FontLibrary() {
    // The HarfBuzz font holds a reference to its FreeType face, so it goes first, then the face,
    // and the library last.
    for (auto& f : faces_) {
        if (f->hb) hb_font_destroy(f->hb);
        if (f->face) FT_Done_Face(f->face);
    }
    faces_.clear();
    if (ft_) FT_Done_FreeType(static_cast<FT_Library>(ft_));
}

bool FontLibrary::addFace(const std::string& path, int index) {
    // Matching by path keeps a fallback such as DejaVu Sans from being opened twice when it is
    // already the main face.
    for (auto& f : faces_)
        if (f->path == path) return false;
    FT_Face face = nullptr;
    if (FT_New_Face(static_cast<FT_Library>(ft_), path.c_str(), index, &face) != 0) {
        engine::Log::warning(engine::Log::cat("text: could not open font ", path));
        return false;
    }
    auto f = std::make_unique<Face>();
    f->face = face;
    f->path = path;
    faces_.push_back(std::move(f));
    return true;
}

void FontLibrary::loadFallback(const char* pattern) {
    std::string path;
    int index = 0;
    if (findFont(pattern, path, index, true)) addFace(path, index);
}

const std::string& FontLibrary::facePath(int face) const {
    static const std::string none;
    return face >= 0 && face < int(faces_.size()) ? faces_[size_t(face)]->path : none;
}

int FontLibrary::faceFor(char32_t cp, bool bold) {
    if (faces_.empty()) return -1;
    // The low bit holds the weight: 'A' (65) gives 130 in regular and 131 in bold. A result of -1
    // is stored too, so a character no face has is searched for once.
    const uint64_t key = (uint64_t(cp) << 1) | (bold ? 1u : 0u);
    if (auto it = faceOf_.find(key); it != faceOf_.end()) return it->second;
    int f = findFace(cp, bold);
    faceOf_.emplace(key, f);
    return f;
}

int FontLibrary::findFace(char32_t cp, bool bold) {
    int first = bold && boldFace_ >= 0 ? boldFace_ : 0;
    // FreeType answers glyph index 0 when the face lacks the character.
    if (FT_Get_Char_Index(faces_[size_t(first)]->face, FT_ULong(cp))) return first;
    if (!fallbacksLoaded_) {
        // Loaded on the first character the main face lacks, so plain Latin screens never pay.
        fallbacksLoaded_ = true;
        // The script faces before the broad one: DejaVu has Arabic letters too, drawn less well.
        for (const char* p :
             {"Noto Sans Arabic", "Noto Sans CJK SC", "Noto Sans Thai", "Noto Sans Hebrew",
              "Noto Sans Devanagari", "DejaVu Sans", "Noto Sans Symbols", "Noto Sans Symbols 2"})
            loadFallback(p);
    }
    // The bold face is passed over as a fallback, but a bold character it lacks can still come
    // from the regular face 0.
    for (int i = 0; i < int(faces_.size()); ++i)
        if (i != first && i != boldFace_ && FT_Get_Char_Index(faces_[size_t(i)]->face, FT_ULong(cp)))
            return i;
    return -1;
}

void* FontLibrary::shapingFont(int face, int px) {
    if (face < 0 || face >= int(faces_.size())) return nullptr;
    Face& f = *faces_[size_t(face)];
    if (!setSize(f, px)) return nullptr;
    if (!f.hb) {
        f.hb = hb_ft_font_create_referenced(f.face);
        f.hbSize = px;
    } else if (f.hbSize != px) {
        // HarfBuzz keeps its own scale taken from the face, so without this call it would go on
        // shaping at the old size.
        hb_ft_font_changed(f.hb); // the FreeType face has a new size
        f.hbSize = px;
    }
    return f.hb;
}

uint32_t FontLibrary::glyphIndex(int face, char32_t cp) {
    if (face < 0 || face >= int(faces_.size())) return 0;
    return FT_Get_Char_Index(faces_[size_t(face)]->face, FT_ULong(cp));
}

bool FontLibrary::setSize(Face& f, int px) {
    if (f.size == px) return true;
    if (FT_Set_Pixel_Sizes(f.face, 0, FT_UInt(px)) != 0) return false;
    f.size = px;
    return true;
}

float FontLibrary::advance(int face, uint32_t glyph, int px) {
    if (face < 0 || face >= int(faces_.size())) return 0;
    // Glyph in the low 32 bits, pixel size from bit 32, face from bit 48; keys stay distinct for
    // sizes below 65536.
    const uint64_t key = (uint64_t(uint32_t(face)) << 48) ^ (uint64_t(uint32_t(px)) << 32) ^ glyph;
    if (auto it = advances_.find(key); it != advances_.end()) return it->second;
    Face& f = *faces_[size_t(face)];
    float a = 0;
    // Advances are in 1/64 pixel: 640 becomes 10. A glyph that fails to load is remembered with
    // width 0.
    if (setSize(f, px) && FT_Load_Glyph(f.face, glyph, FT_LOAD_DEFAULT) == 0)
        a = float(f.face->glyph->advance.x) / 64.0f;
    advances_.emplace(key, a);
    return a;
}

bool FontLibrary::render(int face, uint32_t glyph, int px, GlyphBitmap& out) {
    if (face < 0 || face >= int(faces_.size())) return false;
    Face& f = *faces_[size_t(face)];
    if (!setSize(f, px) || FT_Load_Glyph(f.face, glyph, FT_LOAD_RENDER) != 0) return false;
    FT_GlyphSlot g = f.face->glyph;
    out.width = int(g->bitmap.width);
    out.height = int(g->bitmap.rows);
    out.bearingX = g->bitmap_left;
    out.bearingY = g->bitmap_top;
    out.advance = float(g->advance.x) / 64.0f;
    // Copied out because the face has a single glyph slot, which the next load overwrites. Source
    // rows are pitch bytes apart, which may be more than the width; the copy is packed tight.
    out.alpha.assign(size_t(out.width) * size_t(out.height), 0);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.alpha[size_t(y) * size_t(out.width) + size_t(x)] = g->bitmap.buffer[y * g->bitmap.pitch + x];
    return true;
}

// Taken from the main face alone, so line spacing does not change when fallback faces draw some of
// the characters. Stays at the FontMetrics defaults when there is no face or the size cannot be
// set.
FontMetrics FontLibrary::metrics(int px) {
    FontMetrics m;
    if (faces_.empty()) return m;
    Face& f = *faces_[0];
    if (!setSize(f, px)) return m;
    m.ascender = float(f.face->size->metrics.ascender) / 64.0f;
    m.descender = float(f.face->size->metrics.descender) / 64.0f;
    m.lineHeight = float(f.face->size->metrics.height) / 64.0f;
    return m;
}

} // namespace platform
