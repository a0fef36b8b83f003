/*
 * Keeps a GL texture for each valid engine texture it is asked for, keyed by the object's address,
 * and uploads it again when the version differs. The weak pointer stored beside the GL name shows
 * whether the entry still belongs to a living texture, and lets collect() delete the names of dead
 * ones. An upload also scans the alpha, which minAlpha() reads from the same entry.
 */
#include "platform/gl/GlTextureCache.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/render/Texture.h"

namespace platform {

GlTextureCache::~GlTextureCache() {
    for (auto& [k, e] : entries_)
        if (e.id) glDeleteTextures(1, &e.id);
    if (white_) glDeleteTextures(1, &white_);
}

unsigned int GlTextureCache::white() {
    if (!white_) {
        const uint8_t px[4] = {255, 255, 255, 255};
        glGenTextures(1, &white_);
        glBindTexture(GL_TEXTURE_2D, white_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return white_;
}

unsigned int GlTextureCache::get(const std::shared_ptr<engine::Texture>& tex) {
    if (!tex || !tex->valid()) return white();
    Entry& e = entries_[tex.get()];
    // A new texture can be allocated at a dead one's address before collect() runs; without this
    // test it would inherit the old picture and version. A fresh entry has an empty weak pointer,
    // which counts as expired, so it is filled in here too.
    if (e.texture.expired() || e.texture.lock() != tex) {
        if (e.id) glDeleteTextures(1, &e.id);
        e = Entry{};
        e.texture = tex;
    }
    if (e.id && e.version == tex->version()) return e.id;
    if (!e.id) glGenTextures(1, &e.id);
    glBindTexture(GL_TEXTURE_2D, e.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, tex->width, tex->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 tex->rgba.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    const bool point = tex->filter == engine::TextureFilter::Point;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, point ? GL_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    const GLint wrap = tex->wrap == engine::TextureWrap::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    uint8_t lowest = 255;
    // Alpha is the last of each pixel's four bytes; a lowest byte of 51 gives 51 / 255 = 0.2.
    for (size_t i = 3; i < tex->rgba.size(); i += 4)
        lowest = std::min(lowest, tex->rgba[i]);
    e.minAlpha = float(lowest) / 255.0f;
    e.version = tex->version();
    return e.id;
}

float GlTextureCache::minAlpha(const std::shared_ptr<engine::Texture>& tex) {
    if (!tex || !tex->valid()) return 1.0f;
    get(tex);
    // get() has just made or refreshed the entry, so this lookup does not add an empty one.
    return entries_[tex.get()].minAlpha;
}

void GlTextureCache::collect() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.texture.expired()) {
            if (it->second.id) glDeleteTextures(1, &it->second.id);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace platform
