// make_icon: draws the program's desktop icon from one list of shapes, as an SVG and as PNGs
// at the sizes desktops look for, so the scalable and the pixel icons can never disagree.
//
//   make_icon OUT_DIR            writes OUT_DIR/skyhop.svg and OUT_DIR/skyhop-<N>.png
//
// The shapes live in a 256 x 256 space: a rounded sky tile with a sun, a green hill and a
// white aircraft climbing out over it.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Declared by hand to match stb_image_write. The stride is the number of bytes from one row to the
// next, and a return of zero means failure, which main() tests.
extern "C" int stbi_write_png(const char* filename, int w, int h, int comp, const void* data, int stride);

namespace {

struct Colour {
    float r, g, b;
};
struct Point {
    float x, y;
};

enum class Kind { RoundedTile, Circle, Polygon };

// Which fields count depends on the kind: a Circle reads cx, cy and radius, a Polygon reads
// points, and a RoundedTile reads none of them, taking its size from the constants below.
// iconShapes() fills the fields by position, so their order matters.
struct Shape {
    Kind kind;
    Colour top, bottom; // a vertical gradient; the same colour twice for a flat fill
    float cx = 0, cy = 0, radius = 0;
    std::vector<Point> points;
};

constexpr float kSpace = 256.0f;
constexpr float kTileMargin = 8.0f, kTileCorner = 48.0f;

// The order is the paint order: a later shape covers an earlier one in both outputs. Keep polygon
// coordinates whole, because svg() cuts them to int while rasterise() uses the floats.
std::vector<Shape> iconShapes() {
    const Colour skyTop{0.16f, 0.45f, 0.86f}, skyBottom{0.55f, 0.80f, 0.98f};
    const Colour sun{1.0f, 0.84f, 0.35f}, hill{0.30f, 0.66f, 0.33f}, hillFar{0.45f, 0.75f, 0.42f};
    const Colour white{0.98f, 0.98f, 0.99f}, red{0.88f, 0.25f, 0.22f};
    std::vector<Shape> s;
    s.push_back({Kind::RoundedTile, skyTop, skyBottom, 0, 0, 0, {}});
    s.push_back({Kind::Circle, sun, sun, 186, 70, 26, {}});
    // Both hills run square into the tile's bottom corners at y = 248 and rely on the clip to
    // round them off.
    s.push_back({Kind::Polygon,
                 hillFar,
                 hillFar,
                 0,
                 0,
                 0,
                 {{8, 200}, {70, 168}, {130, 186}, {190, 160}, {248, 180}, {248, 248}, {8, 248}}});
    s.push_back({Kind::Polygon,
                 hill,
                 hill,
                 0,
                 0,
                 0,
                 {{8, 222}, {90, 196}, {170, 214}, {248, 202}, {248, 248}, {8, 248}}});
    // The aircraft, nose up and to the right: fuselage, main wing, tail plane and fin.
    s.push_back(
        {Kind::Polygon, white, white, 0, 0, 0, {{52, 170}, {176, 98}, {204, 86}, {196, 104}, {70, 180}}});
    s.push_back({Kind::Polygon, white, white, 0, 0, 0, {{108, 120}, {150, 100}, {168, 160}, {146, 166}}});
    s.push_back({Kind::Polygon, white, white, 0, 0, 0, {{60, 164}, {76, 156}, {84, 182}, {72, 186}}});
    s.push_back({Kind::Polygon, red, red, 0, 0, 0, {{54, 171}, {72, 161}, {58, 136}, {46, 140}}});
    return s;
}

// Measures how far the point lies outside the inner square from 56 to 200 and accepts up to the
// corner radius of 48. At (10, 128) only dx = 46 counts, so it is inside; at (10, 10) both are 46,
// and 4232 exceeds 2304, so it is outside.
bool insideTile(float x, float y) {
    const float lo = kTileMargin + kTileCorner, hi = kSpace - kTileMargin - kTileCorner;
    const float dx = std::max({lo - x, 0.0f, x - hi}), dy = std::max({lo - y, 0.0f, y - hi});
    return dx * dx + dy * dy <= kTileCorner * kTileCorner;
}

// Even-odd test: each edge crossed by a ray going right from the point flips the answer. With no
// points the loop never runs and the answer is false.
bool insidePolygon(const std::vector<Point>& p, float x, float y) {
    bool in = false;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        // The two y tests differ only when the edge's ends lie on opposite sides of the ray. That
        // skips level edges, so the division is never by zero, and a corner exactly at y is not
        // counted twice where the outline passes through it.
        if ((p[i].y > y) != (p[j].y > y) && x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
            in = !in;
    }
    return in;
}

bool inside(const Shape& s, float x, float y) {
    switch (s.kind) {
    case Kind::RoundedTile:
        return insideTile(x, y);
    case Kind::Circle:
        return (x - s.cx) * (x - s.cx) + (y - s.cy) * (y - s.cy) <= s.radius * s.radius;
    case Kind::Polygon:
        return insidePolygon(s.points, x, y);
    }
    return false;
}

// Every shape but the tile is clipped to the tile, as the SVG's clip path does.
std::vector<unsigned char> rasterise(const std::vector<Shape>& shapes, int size) {
    constexpr int kSub = 4; // 4 x 4 samples a pixel
    std::vector<unsigned char> rgba(static_cast<size_t>(size) * size * 4, 0);
    const float scale = kSpace / static_cast<float>(size);
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSub; ++sy)
                for (int sx = 0; sx < kSub; ++sx) {
                    // Samples sit at the centres of the sub-cells. At size 16 the scale is 16, so
                    // the first pixel samples x = 2, 6, 10 and 14, of which the first two miss the
                    // tile's edge at 8.
                    const float x = (px + (sx + 0.5f) / kSub) * scale, y = (py + (sy + 0.5f) / kSub) * scale;
                    if (!insideTile(x, y)) continue;
                    Colour c{0, 0, 0};
                    // The shapes are opaque, so nothing is blended: the last one holding the
                    // sample sets its colour. The tile itself is in the list, which gives every
                    // sample that gets here a colour.
                    for (const Shape& s : shapes) {
                        if (!inside(s, x, y)) continue;
                        // The gradient spans the whole 256 space, not the shape's own height, to
                        // match the gradients svg() writes. At y = 128 each colour is halfway
                        // between top and bottom.
                        const float t = std::clamp(y / kSpace, 0.0f, 1.0f);
                        c = {s.top.r + (s.bottom.r - s.top.r) * t, s.top.g + (s.bottom.g - s.top.g) * t,
                             s.top.b + (s.bottom.b - s.top.b) * t};
                    }
                    r += c.r, g += c.g, b += c.b, a += 1;
                }
            unsigned char* out = &rgba[(static_cast<size_t>(py) * size + px) * 4];
            // Dividing by the samples that hit, not by all 16, keeps the colour free of the empty
            // part, as PNG's unmultiplied alpha expects. With 4 hits of 16 the colour is their
            // plain average and alpha is 64. With no hits the division is skipped and the pixel
            // stays zero.
            if (a > 0) {
                out[0] = static_cast<unsigned char>(std::lround(255 * r / a));
                out[1] = static_cast<unsigned char>(std::lround(255 * g / a));
                out[2] = static_cast<unsigned char>(std::lround(255 * b / a));
            }
            out[3] = static_cast<unsigned char>(std::lround(255 * a / (kSub * kSub)));
        }
    return rgba;
}

// Each channel must be within 0 to 1, or it would need more than two digits; seven characters and
// the terminator fill buf exactly. The sun's 1.0, 0.84, 0.35 gives "#ffd659".
std::string hex(Colour c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", static_cast<int>(std::lround(c.r * 255)),
                  static_cast<int>(std::lround(c.g * 255)), static_cast<int>(std::lround(c.b * 255)));
    return buf;
}

std::string svg(const std::vector<Shape>& shapes) {
    const float side = kSpace - 2 * kTileMargin;
    std::string o =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n";
    char buf[512];
    std::snprintf(buf, sizeof buf,
                  "  <defs>\n    <clipPath id=\"tile\"><rect x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" "
                  "rx=\"%g\"/></clipPath>\n",
                  kTileMargin, kTileMargin, side, side, kTileCorner);
    o += buf;
    // Gradient ids are the shape's index, and the drawing loop below refers to them by the same
    // index, so both loops must walk the list alike. A flat fill simply gets two equal stops.
    for (size_t i = 0; i < shapes.size(); ++i) {
        std::snprintf(
            buf, sizeof buf,
            "    <linearGradient id=\"g%zu\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"256\" "
            "gradientUnits=\"userSpaceOnUse\">"
            "<stop offset=\"0\" stop-color=\"%s\"/><stop offset=\"1\" stop-color=\"%s\"/></linearGradient>\n",
            i, hex(shapes[i].top).c_str(), hex(shapes[i].bottom).c_str());
        o += buf;
    }
    o += "  </defs>\n  <g clip-path=\"url(#tile)\">\n";
    for (size_t i = 0; i < shapes.size(); ++i) {
        const Shape& s = shapes[i];
        // Drawn with square corners, since the clip path on the group around it rounds them.
        if (s.kind == Kind::RoundedTile) {
            std::snprintf(buf, sizeof buf,
                          "    <rect x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" fill=\"url(#g%zu)\"/>\n",
                          kTileMargin, kTileMargin, side, side, i);
        } else if (s.kind == Kind::Circle) {
            std::snprintf(buf, sizeof buf, "    <circle cx=\"%g\" cy=\"%g\" r=\"%g\" fill=\"url(#g%zu)\"/>\n",
                          s.cx, s.cy, s.radius, i);
        } else {
            std::string pts;
            for (const Point& p : s.points)
                pts +=
                    std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)) + " ";
            // Drops the space after the last pair. A polygon therefore needs at least one point,
            // as pop_back() must not be called on an empty string.
            pts.pop_back();
            std::snprintf(buf, sizeof buf, "    <polygon points=\"%s\" fill=\"url(#g%zu)\"/>\n", pts.c_str(),
                          i);
        }
        o += buf;
    }
    o += "  </g>\n</svg>\n";
    return o;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icon OUT_DIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code ec;
    // The error code keeps this from throwing. If the folder cannot be made, the first PNG write
    // below fails and ends the program with status 1.
    std::filesystem::create_directories(out, ec);
    const std::vector<Shape> shapes = iconShapes();
    std::ofstream(out / "skyhop.svg") << svg(shapes);
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const std::vector<unsigned char> px = rasterise(shapes, size);
        const std::string file = (out / ("skyhop-" + std::to_string(size) + ".png")).string();
        if (!stbi_write_png(file.c_str(), size, size, 4, px.data(), size * 4)) {
            std::fprintf(stderr, "make_icon: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
