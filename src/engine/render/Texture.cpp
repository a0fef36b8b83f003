/*
 * Stores pixels as bytes and converts them to and from 0..1 float colours, clamping on write.
 * Pixel access starts with valid(), which first runs a pending deferred drawing through runDraw()
 * and then checks the buffer against the size.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
} // namespace

Texture::Texture(std::string n, int w, int h, Color fill)
    : name(std::move(n)), width(std::max(1, w)), height(std::max(1, h)) {
    this->fill(fill);
}

void Texture::fill(Color c) {
    // Sizes the buffer as well as painting it, so both the constructor and a deferred drawing get
    // their pixels here.
    rgba.resize(size_t(width) * size_t(height) * 4);
    const uint8_t px[4] = {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
    for (size_t i = 0; i < rgba.size(); i += 4)
        std::copy(px, px + 4, rgba.begin() + long(i));
}

std::shared_ptr<Texture> Texture::create(std::string n, int w, int h, Color fill) {
    return std::make_shared<Texture>(std::move(n), w, h, fill);
}

std::shared_ptr<Texture> Texture::deferred(std::string n, int w, int h, Color fill,
                                           std::function<void(Texture&)> draw) {
    auto t = std::make_shared<Texture>();
    t->name = std::move(n);
    t->width = std::max(1, w);
    t->height = std::max(1, h);
    t->draw_ = [fill, draw = std::move(draw)](Texture& tex) {
        // Comes first because setPixel() ignores writes until the buffer has its full size.
        tex.fill(fill);
        draw(tex);
    };
    return t;
}

void Texture::runDraw() const {
    // Taken out first: the drawing's own reads and writes see the texture as made.
    std::function<void(Texture&)> draw = std::move(draw_);
    // A moved-from std::function may still hold something, so it is emptied explicitly; otherwise
    // realize() inside the drawing could start it again.
    draw_ = nullptr;
    // Every texture is made non-const (create(), deferred()), so drawing into it here is sound.
    draw(const_cast<Texture&>(*this));
}

Color Texture::getPixel(int x, int y) const {
    if (!valid() || x < 0 || y < 0 || x >= width || y >= height) return Color::clear();
    const uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// Leaves the version alone, so a caller that edits pixels calls markChanged() when it is done.
void Texture::setPixel(int x, int y, Color c) {
    if (!valid() || x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
    p[0] = toByte(c.r);
    p[1] = toByte(c.g);
    p[2] = toByte(c.b);
    p[3] = toByte(c.a);
}

Color Texture::sample(float u, float v) const {
    if (!valid()) return Color::white();
    // Pixel centres sit at half steps: with width 4, u = 0.125 gives fx = 0, exactly pixel 0,
    // while u = 0 gives -0.5, halfway between pixel -1 (wrapped to 3) and pixel 0.
    float fx = (u - std::floor(u)) * float(width) - 0.5f;
    float fy = (v - std::floor(v)) * float(height) - 0.5f;
    int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    float tx = fx - float(x0), ty = fy - float(y0);
    auto at = [&](int x, int y) {
        return getPixel(((x % width) + width) % width, ((y % height) + height) % height);
    };
    Color a = Color::lerp(at(x0, y0), at(x0 + 1, y0), tx);
    Color b = Color::lerp(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx);
    return Color::lerp(a, b, ty);
}

} // namespace engine
