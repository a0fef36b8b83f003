/*
 * Packs glyph bitmaps into one square coverage texture, in rows filled from left to right, and
 * remembers where each went. get() renders a glyph only when it is not yet known. When no row is
 * left it forgets all the glyphs and starts again from the corner, so texture coordinates handed
 * out before are stale; the reset flag tells the user of the atlas to lay its text again.
 */
#include "platform/gl/GlyphAtlas.h"

#include <epoxy/gl.h>

#include <vector>

#include "platform/gl/FontLibrary.h"

namespace platform {

GlyphAtlas::~GlyphAtlas() {
    if (tex_) glDeleteTextures(1, &tex_);
}

unsigned int GlyphAtlas::texture() {
    if (!tex_) {
        glGenTextures(1, &tex_);
        glBindTexture(GL_TEXTURE_2D, tex_);
        std::vector<uint8_t> zero(size_t(kSize) * kSize, 0);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, zero.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    return tex_;
}

void GlyphAtlas::clear() {
    glyphs_.clear();
    penX_ = penY_ = 1;
    rowH_ = 0;
    reset_ = true;
}

const AtlasGlyph* GlyphAtlas::get(FontLibrary& fonts, int face, uint32_t glyph, int px) {
    // The glyph takes the low 32 bits, the size starts at bit 32 and the face at bit 48, so they
    // stay apart for sizes below 65536.
    uint64_t key = (uint64_t(uint32_t(face)) << 48) ^ (uint64_t(uint32_t(px)) << 32) ^ glyph;
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return &it->second;
    GlyphBitmap bmp;
    if (!fonts.render(face, glyph, px, bmp)) return nullptr;
    // A glyph passing this test fits in an empty atlas, so the call after clear() below cannot
    // repeat without end.
    if (bmp.width + 2 > kSize || bmp.height + 2 > kSize) return nullptr;
    if (penX_ + bmp.width + 1 > kSize) {
        penX_ = 1;
        penY_ += rowH_ + 1;
        rowH_ = 0;
    }
    if (penY_ + bmp.height + 1 > kSize) {
        clear();
        return get(fonts, face, glyph, px);
    }
    AtlasGlyph g;
    g.width = bmp.width;
    g.height = bmp.height;
    g.bearingX = bmp.bearingX;
    g.bearingY = bmp.bearingY;
    g.u0 = float(penX_) / kSize;
    g.v0 = float(penY_) / kSize;
    g.u1 = float(penX_ + bmp.width) / kSize;
    g.v1 = float(penY_ + bmp.height) / kSize;
    // A glyph without pixels, such as a space, uploads nothing but is still remembered, so it is
    // not rendered again.
    if (bmp.width > 0 && bmp.height > 0) {
        glBindTexture(GL_TEXTURE_2D, texture());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, penX_, penY_, bmp.width, bmp.height, GL_RED, GL_UNSIGNED_BYTE,
                        bmp.alpha.data());
    }
    penX_ += bmp.width + 1;
    rowH_ = rowH_ > bmp.height ? rowH_ : bmp.height;
    return &glyphs_.emplace(key, g).first->second;
}

} // namespace platform
