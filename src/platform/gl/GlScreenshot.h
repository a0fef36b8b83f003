#pragma once
// Reads the frame being drawn (call before the buffer swap) and writes it as a PNG.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba; // rows top to bottom, as image files hold them
    // RGBA of the pixel at (x, y) from the top-left.
    const uint8_t* at(int x, int y) const { return &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4]; }
};

class GlScreenshot {
  public:
    static Picture capture(int width, int height);
    // False (logged) when the file cannot be written.
    static bool writePng(const std::string& path, const Picture& p);
};

} // namespace platform
