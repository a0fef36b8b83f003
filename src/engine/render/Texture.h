#pragma once
// An RGBA8 picture held in memory. Textures are shared assets: whoever holds the pointer sees
// every change, and markChanged() tells a GPU backend to upload it again.
//
// A texture may be deferred: its pixels are drawn the first time anything reads them (valid(),
// getPixel, sample, realize()), so a picture only the screen needs is never drawn by a run that
// shows nothing. Whoever reads `rgba` directly asks valid() (or realize()) first.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

enum class TextureWrap { Repeat, Clamp };
enum class TextureFilter { Point, Bilinear };

struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // rows bottom to top, width*height*4 bytes
    TextureWrap wrap = TextureWrap::Repeat;
    TextureFilter filter = TextureFilter::Bilinear;

    Texture() = default;
    // A texture filled with one colour; sizes below 1 become 1.
    Texture(std::string name, int width, int height, Color fill = Color::white());
    static std::shared_ptr<Texture> create(std::string name, int width, int height,
                                           Color fill = Color::white());
    // A deferred texture: when first read, filled with `fill`, then `draw` paints it.
    static std::shared_ptr<Texture> deferred(std::string name, int width, int height, Color fill,
                                             std::function<void(Texture&)> draw);

    // Draws a deferred texture's pixels now; nothing for any other texture, or once drawn.
    void realize() const {
        if (draw_) runDraw();
    }
    bool realized() const { return !draw_; }

    bool valid() const {
        realize();
        return width > 0 && height > 0 && rgba.size() == size_t(width) * size_t(height) * 4;
    }
    // Out-of-range coordinates read transparent black and writes are ignored.
    Color getPixel(int x, int y) const;
    void setPixel(int x, int y, Color c);
    // Repeating bilinear lookup at uv in [0,1] (wraps outside).
    Color sample(float u, float v) const;

    void markChanged() { ++version_; }
    uint64_t version() const { return version_; }

  private:
    void fill(Color c);
    void runDraw() const;

    uint64_t version_ = 1;
    mutable std::function<void(Texture&)> draw_;
};

} // namespace engine
