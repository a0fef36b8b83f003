/*
 * Draws icon pictures by testing points against shape formulas. make() tests a 4 by 4 grid of
 * points in each pixel with sample(), then turns the share of covered points into alpha and their
 * mean shade into grey. sample() picks the formula for a shape and builds it from the small inside
 * tests, joined for unions and negated for cut-outs. No state is kept between calls.
 */
#include "platform/gl/UiShapeTextures.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/render/Texture.h"

namespace platform {

using engine::ImageShape;

namespace {
constexpr float kPi = 3.14159265f;

bool disc(float x, float y, float cx, float cy, float r) {
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}
bool box(float x, float y, float cx, float cy, float hw, float hh) {
    return std::fabs(x - cx) <= hw && std::fabs(y - cy) <= hh;
}
// Distance from p to the segment ab.
float segDist(float x, float y, float ax, float ay, float bx, float by) {
    float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    // The nearest point is clamped to the ends of ab, which gives capsule() its round caps. The
    // ends must differ, or this divides zero by zero.
    float t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    float ex = px - dx * t, ey = py - dy * t;
    return std::sqrt(ex * ex + ey * ey);
}
bool capsule(float x, float y, float ax, float ay, float bx, float by, float r) {
    return segDist(x, y, ax, ay, bx, by) <= r;
}
// Even-odd test: a ray towards larger x flips the answer at each edge it crosses. The list holds
// x, y pairs in outline order; j starts at the last vertex, so the outline closes itself.
bool polygon(float x, float y, std::initializer_list<float> pts) {
    // Read in place: this runs for every sample of every pixel, where a copy to the heap each
    // time was most of a shape's cost.
    const float* p = pts.begin();
    size_t n = pts.size() / 2;
    bool in = false;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        float xi = p[i * 2], yi = p[i * 2 + 1], xj = p[j * 2], yj = p[j * 2 + 1];
        // The edge's ends must lie on different sides of y, so a horizontal edge is skipped and yj
        // - yi is not zero in the division.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
}
bool star(float x, float y, float ro, float ri) {
    float a = std::atan2(y, x) - kPi * 0.5f;
    float r = std::sqrt(x * x + y * y);
    float seg = 2 * kPi / 5;
    // fmod keeps the sign of its input, so 100 whole segments are added to make it positive.
    // Straight up, a and t are 0 and k is 1, which puts the edge at ro; halfway to the next tip t
    // is 0.5, k is 0 and the edge is ri.
    float t = std::fmod(a + 100 * seg, seg) / seg; // 0..1 within a point
    float k = std::fabs(t - 0.5f) * 2;             // 1 at a tip, 0 between
    // Straight edges between tip and notch: interpolate in polar form (close enough at icon size).
    float edge = ri + (ro - ri) * k * k * 0.35f + (ro - ri) * k * 0.65f;
    return r <= edge;
}
bool arrowRight(float x, float y) {
    return polygon(
        x, y, {-0.8f, 0.22f, 0.1f, 0.22f, 0.1f, 0.6f, 0.85f, 0.0f, 0.1f, -0.6f, 0.1f, -0.22f, -0.8f, -0.22f});
}
} // namespace

bool UiShapeTextures::sample(ImageShape s, float x, float y, float& shade) {
    shade = 1.0f;
    switch (s) {
    case ImageShape::Rect:
    case ImageShape::RoundedRect:
        return true;
    case ImageShape::Circle:
        return disc(x, y, 0, 0, 0.97f);
    case ImageShape::Ring:
        return disc(x, y, 0, 0, 0.97f) && !disc(x, y, 0, 0, 0.72f);
    case ImageShape::Star:
        return star(x, y, 0.98f, 0.42f);
    case ImageShape::Coin: {
        if (!disc(x, y, 0, 0, 0.97f)) return false;
        float r = std::sqrt(x * x + y * y);
        if (r > 0.8f)
            shade = 0.78f; // rim
        else if (r > 0.66f && r < 0.72f)
            shade = 0.82f;                                        // inner ring
        // Scaling the point by 1.9 shrinks the star: its tips reach 0.98 / 1.9, about 0.52, inside
        // the inner ring that starts at 0.66.
        if (star(x * 1.9f, y * 1.9f, 0.98f, 0.42f)) shade = 0.8f; // embossed star
        return true;
    }
    case ImageShape::Lock: {
        bool body = box(x, y, 0, -0.3f, 0.7f, 0.55f);
        bool shackle = segDist(x, y, -0.42f, 0.25f, -0.42f, 0.45f) <= 0.13f ||
                       segDist(x, y, 0.42f, 0.25f, 0.42f, 0.45f) <= 0.13f;
        float dy = y - 0.45f, r = std::sqrt(x * x + dy * dy);
        bool arc = dy >= 0 && std::fabs(r - 0.42f) <= 0.13f;
        bool hole = disc(x, y, 0, -0.2f, 0.14f) || box(x, y, 0, -0.45f, 0.06f, 0.22f);
        // A point in the keyhole goes on to the shackle test and misses it: the legs come no
        // nearer the middle than 0.42 - 0.13 = 0.29, and the hole ends at 0.14.
        if (body && !hole) return true;
        return shackle || arc;
    }
    case ImageShape::Gear: {
        float r = std::sqrt(x * x + y * y), a = std::atan2(y, x);
        // One turn maps to 8 units, one per tooth, and the added 100 keeps fmod's input positive.
        // The middle half of each unit reaches out to 0.97, the rest to 0.74.
        float tooth = std::fmod(a / (2 * kPi) * 8.0f + 100.0f, 1.0f);
        float outer = (tooth > 0.25f && tooth < 0.75f) ? 0.97f : 0.74f;
        return r <= outer && r >= 0.3f;
    }
    case ImageShape::Pause:
        return box(x, y, -0.4f, 0, 0.2f, 0.75f) || box(x, y, 0.4f, 0, 0.2f, 0.75f);
    case ImageShape::Play:
        return polygon(x, y, {-0.55f, 0.8f, 0.85f, 0.0f, -0.55f, -0.8f});
    case ImageShape::ArrowRight:
        return arrowRight(x, y);
    case ImageShape::ArrowLeft:
        return arrowRight(-x, y);
    case ImageShape::ArrowUp:
        // Swapping the axes takes (0, 0.85) to the tip at (0.85, 0). It also mirrors the arrow,
        // which does not show because its two halves match.
        return arrowRight(y, x);
    case ImageShape::ArrowDown:
        return arrowRight(-y, x);
    case ImageShape::Cross:
        return capsule(x, y, -0.65f, -0.65f, 0.65f, 0.65f, 0.17f) ||
               capsule(x, y, -0.65f, 0.65f, 0.65f, -0.65f, 0.17f);
    case ImageShape::Check:
        return capsule(x, y, -0.7f, 0.0f, -0.2f, -0.55f, 0.16f) ||
               capsule(x, y, -0.2f, -0.55f, 0.75f, 0.6f, 0.16f);
    case ImageShape::Home: {
        bool roof = polygon(x, y, {-0.95f, 0.05f, 0.0f, 0.9f, 0.95f, 0.05f});
        bool walls = box(x, y, 0, -0.4f, 0.62f, 0.48f);
        // The door ends at -0.58 - 0.3 = -0.88, level with the foot of the walls, so the doorway
        // is open below.
        bool door = box(x, y, 0, -0.58f, 0.17f, 0.3f);
        return (roof || walls) && !door;
    }
    case ImageShape::Restart: {
        float r = std::sqrt(x * x + y * y), a = std::atan2(y, x);
        // The arc is left open from 0.35 to 1.45 radians, about 20 to 83 degrees, to make room for
        // the arrow head.
        bool arc = std::fabs(r - 0.62f) <= 0.15f && !(a > 0.35f && a < 1.45f);
        bool head = polygon(x, y, {0.2f, 0.95f, 0.65f, 0.35f, 0.05f, 0.3f});
        return arc || head;
    }
    case ImageShape::Plus:
        return box(x, y, 0, 0, 0.75f, 0.17f) || box(x, y, 0, 0, 0.17f, 0.75f);
    case ImageShape::Minus:
        return box(x, y, 0, 0, 0.75f, 0.17f);
    case ImageShape::Speaker: {
        bool body = box(x, y, -0.62f, 0, 0.2f, 0.28f) ||
                    polygon(x, y, {-0.45f, 0.28f, 0.05f, 0.7f, 0.05f, -0.7f, -0.45f, -0.28f});
        float r = std::sqrt((x - 0.05f) * (x - 0.05f) + y * y), a = std::atan2(y, x - 0.05f);
        bool waves = x > 0.15f && std::fabs(a) < 0.8f &&
                     (std::fabs(r - 0.45f) < 0.07f || std::fabs(r - 0.75f) < 0.07f);
        return body || waves;
    }
    }
    return true;
}

std::shared_ptr<engine::Texture> UiShapeTextures::make(ImageShape s) {
    if (s == ImageShape::Rect || s == ImageShape::RoundedRect) return nullptr;
    auto t = engine::Texture::create("shape", kSize, kSize, engine::Color::clear());
    t->wrap = engine::TextureWrap::Clamp;
    constexpr int kSub = 4;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            int hits = 0;
            float shadeSum = 0;
            for (int sy = 0; sy < kSub; ++sy)
                for (int sx = 0; sx < kSub; ++sx) {
                    float px = (float(x) + (float(sx) + 0.5f) / kSub) / kSize * 2 - 1;
                    float py = (float(y) + (float(sy) + 0.5f) / kSub) / kSize * 2 - 1;
                    float sh = 1;
                    if (sample(s, px, py, sh)) {
                        ++hits;
                        shadeSum += sh;
                    }
                }
            if (hits) {
                // The mean is over covered points only, so edges do not darken: 4 hits of shade
                // 0.78 give grey 0.78 at alpha 0.25.
                float sh = shadeSum / float(hits);
                t->setPixel(x, y, {sh, sh, sh, float(hits) / (kSub * kSub)});
            }
        }
    return t;
}

} // namespace platform
