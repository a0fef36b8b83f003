#pragma once
// An RGBA8 picture held in memory. Textures are shared assets: whoever holds the pointer sees
// every change, and markChanged() tells a GPU backend to upload it again.
#include <cstdint>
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

    bool valid() const {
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
    uint64_t version_ = 1;
};

} // namespace engine
