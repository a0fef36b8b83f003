/*
 * Copies the back buffer into a top-down, opaque RGBA picture and saves such pictures as PNG
 * files.
 */
#include "platform/gl/GlScreenshot.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <cstring>

#include "engine/core/Log.h"

namespace platform {

Picture GlScreenshot::capture(int w, int h) {
    Picture p;
    // The empty picture returned here has zero width, which writePng() turns down.
    if (w <= 0 || h <= 0) return p;
    p.width = w;
    p.height = h;
    std::vector<uint8_t> raw(size_t(w) * size_t(h) * 4);
    // Rows come without padding, matching the w * 4 stride used below; the setting stays in force
    // afterwards.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    // GL rows run bottom to top; files run top to bottom.
    p.rgba.resize(raw.size());
    const size_t row = size_t(w) * 4;
    // With h = 3, rows 0, 1 and 2 are taken from raw rows 2, 1 and 0.
    for (int y = 0; y < h; ++y)
        std::memcpy(&p.rgba[size_t(y) * row], &raw[size_t(h - 1 - y) * row], row);
    for (size_t i = 3; i < p.rgba.size(); i += 4)
        p.rgba[i] = 255; // the window has no meaningful alpha
    return p;
}

bool GlScreenshot::writePng(const std::string& path, const Picture& p) {
    if (p.width <= 0 || p.rgba.empty() ||
        !stbi_write_png(path.c_str(), p.width, p.height, 4, p.rgba.data(), p.width * 4)) {
        engine::Log::error(engine::Log::cat("screenshot: could not write ", path));
        return false;
    }
    engine::Log::info(engine::Log::cat("screenshot: wrote ", path, " (", p.width, "x", p.height, ")"));
    return true;
}

} // namespace platform
