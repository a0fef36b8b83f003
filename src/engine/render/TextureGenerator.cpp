/*
 * Paints textures in memory from formulas: checkerboards, tiling noise, gradients, stripes and
 * decal shapes with smooth edges. Each generator creates a texture, walks its pixels row by row
 * and returns it; Texture raises sizes below 1, so the loops use the texture's own width and
 * height, not the requested ones. Decal shapes live in a square from -1 to 1 with y pointing up,
 * either as formulas in insideDecal() or as outlines from polygonsOf(), and decal() turns many
 * inside tests per pixel into alpha.
 */
#include "engine/render/TextureGenerator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

namespace {

struct P {
    float x, y;
};

// Even-odd test: counts the edges crossed by a ray going right from the point, and an odd count
// means inside. Comparing both ends with the same strict > counts a corner shared by two edges
// consistently and skips level edges, so the division never sees b.y equal to a.y.
bool insidePolygon(const std::vector<P>& poly, float x, float y) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const P& a = poly[i];
        const P& b = poly[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

const std::vector<P>& starPoly() {
    static const std::vector<P> poly = [] {
        std::vector<P> p;
        for (int i = 0; i < 10; ++i) {
            // Ten corners 36 degrees apart, counter-clockwise from the top, alternate between tip
            // and notch: i = 0 is the tip at (0, 0.95), i = 1 a notch at 126 degrees and radius
            // 0.4.
            float r = (i % 2 == 0) ? 0.95f : 0.4f;
            float a = 3.14159265f * 0.5f + float(i) * 3.14159265f / 5.0f;
            p.push_back({r * std::cos(a), r * std::sin(a)});
        }
        return p;
    }();
    return poly;
}

// A repeatable value from 0 to 1, both included, for a grid point and seed. The unsigned
// arithmetic wraps by definition, and the 24 bits kept at the end fit a float exactly.
float hash(uint32_t x, uint32_t y, uint32_t seed) {
    uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return float(h & 0xffffffu) / float(0xffffffu);
}

std::string orDefault(std::string name, const char* fallback) {
    return name.empty() ? std::string(fallback) : name;
}

} // namespace

std::shared_ptr<Texture> TextureGenerator::checker(int size, int cells, Color a, Color b, std::string name) {
    auto t = Texture::create(std::move(name), size, size);
    cells = std::max(1, cells);
    for (int y = 0; y < t->height; ++y)
        for (int x = 0; x < t->width; ++x) {
            // Multiplying before dividing spreads a remainder over the cells: size 10 with 3 cells
            // gives widths 4, 3 and 3. An even cell count is needed for the colours to keep
            // alternating where the texture repeats.
            int cx = x * cells / t->width, cy = y * cells / t->height;
            t->setPixel(x, y, ((cx + cy) % 2 == 0) ? a : b);
        }
    return t;
}

std::shared_ptr<Texture> TextureGenerator::noise(int size, float scale, Color low, Color high, uint32_t seed,
                                                 std::string name) {
    auto t = Texture::create(std::move(name), size, size);
    int cells = std::max(1, int(std::lround(scale)));
    auto value = [&](float fx, float fy, int period) {
        int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
        float tx = fx - float(x0), ty = fy - float(y0);
        // Eases the weight so its slope is 0 at both ends, which hides creases along the grid
        // lines: 0.25 becomes 0.15625, and 0.5 stays 0.5.
        tx = tx * tx * (3 - 2 * tx);
        ty = ty * ty * (3 - 2 * ty);
        auto h = [&](int x, int y) {
            // Wraps grid points into 0..period-1, negatives too. With period 8, the right
            // neighbour of column 7 is column 0, so the right edge runs into the left one.
            return hash(uint32_t(((x % period) + period) % period),
                        uint32_t(((y % period) + period) % period), seed);
        };
        float a = h(x0, y0) + (h(x0 + 1, y0) - h(x0, y0)) * tx;
        float b = h(x0, y0 + 1) + (h(x0 + 1, y0 + 1) - h(x0, y0 + 1)) * tx;
        return a + (b - a) * ty;
    };
    for (int y = 0; y < t->height; ++y)
        for (int x = 0; x < t->width; ++x) {
            // Two octaves, tiled on the texture's period so it repeats without seams.
            float u = float(x) / float(t->width) * float(cells),
                  v = float(y) / float(t->height) * float(cells);
            // The weights add up to 1, which keeps n within 0..1. The second octave doubles its
            // period along with its coordinates; with the old period it would repeat twice across
            // the texture.
            float n = value(u, v, cells) * 0.67f + value(u * 2, v * 2, cells * 2) * 0.33f;
            t->setPixel(x, y, Color::lerp(low, high, n));
        }
    return t;
}

std::shared_ptr<Texture> TextureGenerator::gradient(int width, int height, Color from, Color to,
                                                    bool vertical, std::string name) {
    auto t = Texture::create(std::move(name), width, height);
    // Repeating would let bilinear filtering mix the two end colours at the borders.
    t->wrap = TextureWrap::Clamp;
    for (int y = 0; y < t->height; ++y)
        for (int x = 0; x < t->width; ++x) {
            // Dividing by size - 1 makes the last row or column exactly `to`: height 5 gives 0,
            // 0.25, 0.5, 0.75 and 1. A single row or column would divide by zero, so it takes
            // `from`.
            float s = vertical ? (t->height > 1 ? float(y) / float(t->height - 1) : 0.0f)
                               : (t->width > 1 ? float(x) / float(t->width - 1) : 0.0f);
            t->setPixel(x, y, Color::lerp(from, to, s));
        }
    return t;
}

std::shared_ptr<Texture> TextureGenerator::stripes(int size, int count, Color a, Color b, bool vertical,
                                                   std::string name) {
    auto t = Texture::create(std::move(name), size, size);
    count = std::max(1, count);
    for (int y = 0; y < t->height; ++y)
        for (int x = 0; x < t->width; ++x) {
            // The count covers bands of both colours: size 8 with 4 bands gives a, b, a, b, each 2
            // pixels wide. Vertical bands change along x.
            int band = vertical ? x * count / t->width : y * count / t->height;
            t->setPixel(x, y, band % 2 == 0 ? a : b);
        }
    return t;
}

namespace {

// The outlines of the shapes drawn as polygons (a shape is inside any of them); none for the
// others.
std::vector<const std::vector<P>*> polygonsOf(DecalShape shape) {
    // The outlines are function-local statics, so the returned pointers stay good after the call.
    // A new polygon shape needs only a case here, as insideDecal() and decal() both look it up.
    switch (shape) {
    case DecalShape::Star:
        return {&starPoly()};
    case DecalShape::Chevron: {
        static const std::vector<P> poly = {{-0.9f, 0.2f}, {0.0f, 0.8f}, {0.9f, 0.2f},
                                            {0.9f, -0.2f}, {0.0f, 0.4f}, {-0.9f, -0.2f}};
        static const std::vector<P> poly2 = {{-0.9f, -0.4f}, {0.0f, 0.2f},  {0.9f, -0.4f},
                                             {0.9f, -0.8f},  {0.0f, -0.2f}, {-0.9f, -0.8f}};
        return {&poly, &poly2};
    }
    case DecalShape::Lightning: {
        static const std::vector<P> poly = {{0.1f, 0.95f},    {-0.55f, -0.05f}, {-0.05f, -0.05f},
                                            {-0.25f, -0.95f}, {0.55f, 0.15f},   {0.05f, 0.15f},
                                            {0.35f, 0.95f}};
        return {&poly};
    }
    case DecalShape::Flame: {
        static const std::vector<P> poly = {{0.0f, -0.9f}, {0.55f, -0.6f}, {0.7f, -0.1f},   {0.45f, 0.35f},
                                            {0.5f, 0.9f},  {0.15f, 0.5f},  {0.0f, 0.95f},   {-0.2f, 0.45f},
                                            {-0.5f, 0.7f}, {-0.6f, 0.1f},  {-0.65f, -0.45f}};
        return {&poly};
    }
    case DecalShape::Triangle: {
        static const std::vector<P> poly = {{0.0f, 0.9f}, {0.85f, -0.7f}, {-0.85f, -0.7f}};
        return {&poly};
    }
    default:
        return {};
    }
}

// Where a row at height y crosses a polygon's edges, worked out as insidePolygon does: a point
// of the row is inside when an odd number of crossings lie to its right.
void rowCrossings(const std::vector<P>& poly, float y, std::vector<float>& out) {
    // Keeps the capacity, so decal() can reuse the same lists row after row without allocating
    // each time.
    out.clear();
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const P& a = poly[i];
        const P& b = poly[j];
        if ((a.y > y) != (b.y > y)) out.push_back((b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x);
    }
}

// Only the parity counts, so the crossings need no sorting. With crossings at -0.5 and 0.5, x = 0
// has one to its right and is inside; x = -0.8 has two and is outside.
bool insideRow(const std::vector<float>& crossings, float x) {
    bool in = false;
    for (float c : crossings)
        if (x < c) in = !in;
    return in;
}

} // namespace

bool TextureGenerator::insideDecal(DecalShape shape, float x, float y) {
    switch (shape) {
    case DecalShape::Circle:
        return x * x + y * y <= 0.9f * 0.9f;
    case DecalShape::Ring: {
        float r2 = x * x + y * y;
        return r2 <= 0.9f * 0.9f && r2 >= 0.6f * 0.6f;
    }
    case DecalShape::Heart: {
        // The scale shrinks the heart curve to fit the square, and the offset moves it down by
        // about 0.13. Points where the cubic expression is 0 or less lie inside.
        float hx = x * 1.15f, hy = y * 1.15f + 0.15f;
        float a = hx * hx + hy * hy - 1.0f;
        return a * a * a - hx * hx * hy * hy * hy <= 0.0f;
    }
    case DecalShape::Stripes:
        // Cuts the height into 7 bands and fills bands 0, 2, 4 and 6; the 0.9 limit trims the
        // outermost two.
        return std::fabs(y) < 0.9f && int(std::floor((y + 1.0f) * 3.5f)) % 2 == 0;
    case DecalShape::Checker:
        // A grid of 5 x 5 cells, each 0.4 wide, with the corner cells filled and the outer ones
        // trimmed at 0.9.
        return std::fabs(x) < 0.9f && std::fabs(y) < 0.9f &&
               (int(std::floor((x + 1.0f) * 2.5f)) + int(std::floor((y + 1.0f) * 2.5f))) % 2 == 0;
    default:
        for (const std::vector<P>* poly : polygonsOf(shape))
            if (insidePolygon(*poly, x, y)) return true;
        return false;
    }
}

std::shared_ptr<Texture> TextureGenerator::decal(DecalShape shape, int size, Color color, std::string name) {
    auto t = Texture::create(orDefault(std::move(name), "decal"), size, size, Color::clear());
    t->wrap = TextureWrap::Clamp;
    constexpr int kSub = 4; // 4x4 samples per pixel for smooth edges
    // A polygon's edges are crossed at the same places all along a row of samples: work those
    // out once a row instead of once a sample (the same sums, so the same picture).
    const std::vector<const std::vector<P>*> polys = polygonsOf(shape);
    // One list per sample row and polygon, at sy * polygon count + k; the lookup below must use
    // the same order. Chevron has 2 polygons, so 8 lists, and sy = 2, k = 1 is list 5.
    std::vector<std::vector<float>> crossings(polys.size() * kSub);
    for (int y = 0; y < t->height; ++y) {
        for (int sy = 0; sy < kSub; ++sy) {
            // Samples sit at the middle of their quarter of the pixel: at size 64, the first is
            // 0.125 / 64 * 2 - 1, about -0.996. This must match the px formula and the py of the
            // formula shapes, or the picture shifts.
            float py = (float(y) + (float(sy) + 0.5f) / kSub) / float(t->height) * 2.0f - 1.0f;
            for (size_t k = 0; k < polys.size(); ++k)
                rowCrossings(*polys[k], py, crossings[size_t(sy) * polys.size() + k]);
        }
        for (int x = 0; x < t->width; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSub; ++sy)
                for (int sx = 0; sx < kSub; ++sx) {
                    float px = (float(x) + (float(sx) + 0.5f) / kSub) / float(t->width) * 2.0f - 1.0f;
                    bool in = false;
                    if (polys.empty()) {
                        float py = (float(y) + (float(sy) + 0.5f) / kSub) / float(t->height) * 2.0f - 1.0f;
                        in = insideDecal(shape, px, py);
                    } else {
                        // A shape is the union of its polygons, so the first hit ends the search
                        // and overlaps count once.
                        for (size_t k = 0; k < polys.size() && !in; ++k)
                            in = insideRow(crossings[size_t(sy) * polys.size() + k], px);
                    }
                    hits += in ? 1 : 0;
                }
            // Coverage goes into alpha only: 4 hits of 16 give a quarter of the colour's alpha,
            // with red, green and blue unchanged. Pixels without hits keep the transparent fill
            // from create().
            if (hits)
                t->setPixel(x, y, {color.r, color.g, color.b, color.a * float(hits) / float(kSub * kSub)});
        }
    }
    return t;
}

} // namespace engine
