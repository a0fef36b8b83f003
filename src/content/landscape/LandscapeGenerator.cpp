/*
 * Generates a complete landscape layout from one parameter record, with its random choices seeded
 * from p.seed. Generation keeps the height field and the layout as shared state while its steps
 * run in a fixed order: relief fills the heights, water carves lakes and records levels,
 * levelGround flattens sites above that water and fixes the runways, spot and fire site. Only then
 * can towns, trees and anchors read settled ground. Later steps rely on members that earlier ones
 * fill, such as highestWater, townYaw and out.water. anchorNames gives the anchor names without
 * generating anything.
 */
#include "content/landscape/LandscapeGenerator.h"

#include <algorithm>
#include <cmath>

#include "content/landscape/Rng.h"
#include "content/landscape/ValueNoise.h"
#include "engine/math/Mathf.h"

namespace content {

using engine::Color;
using engine::Mathf;
using engine::Vector3;

namespace {

// Smoothstep: clamps t to 0..1 and eases in and out, with zero slope at both ends so blended
// ground shows no crease. For example 0.25 gives 0.156 and 0.5 gives 0.5.
float smooth01(float t) {
    t = Mathf::clamp01(t);
    return t * t * (3.0f - 2.0f * t);
}

// Distance from (x, z) to an oriented rectangle (negative inside).
float rectDistance(float x, float z, float cx, float cz, float headingDeg, float halfLength,
                   float halfWidth) {
    // Headings turn from +z towards +x: 0 points along +z and 90 along +x. The point is split into
    // a part along the heading and a part across it, which makes the rectangle axis-aligned.
    float a = headingDeg * Mathf::Deg2Rad;
    float fx = std::sin(a), fz = std::cos(a);
    float dx = x - cx, dz = z - cz;
    float along = dx * fx + dz * fz;
    float lateral = dx * fz - dz * fx;
    float ox = std::fabs(along) - halfLength, oz = std::fabs(lateral) - halfWidth;
    // Beyond a corner both excesses count: 3 past the end and 4 past the side give a distance of
    // 5. Clamping at 0 stops a negative excess on one axis from adding to the other.
    float outside =
        std::sqrt(std::max(ox, 0.0f) * std::max(ox, 0.0f) + std::max(oz, 0.0f) * std::max(oz, 0.0f));
    // Inside, both excesses are negative and the larger one is the distance to the nearest side,
    // so the result stays continuous across the border.
    return outside + std::min(std::max(ox, oz), 0.0f);
}

// The part of the map a shape's skirt can reach: outside it the distance to the shape is at
// least the skirt (with a couple of metres to spare for rounding), so nothing there changes.
struct Reach {
    float minX, maxX, minZ, maxZ;
    static Reach around(float x, float z, float halfX, float halfZ, float skirt) {
        const float mx = halfX + skirt + 2.0f, mz = halfZ + skirt + 2.0f;
        return {x - mx, x + mx, z - mz, z + mz};
    }
};

// Pulls the ground towards `target`: fully inside the shape (distance <= 0), blending back to
// the natural height over `skirt` metres; `strength` < 1 leaves some of the natural relief.
// Only the samples within `reach` are looked at: the others are at least `skirt` away.
template <class Distance>
void flatten(HeightField& hf, const Reach& reach, const Distance& distance, float target, float skirt,
             float strength = 1.0f) {
    for (int j = 0; j < hf.samplesZ(); ++j) {
        const float z = hf.sampleZ(j);
        if (z < reach.minZ || z > reach.maxZ) continue;
        for (int i = 0; i < hf.samplesX(); ++i) {
            const float x = hf.sampleX(i);
            if (x < reach.minX || x > reach.maxX) continue;
            float d = distance(x, z);
            // Also guards the division below: with a skirt of 0, points outside leave here and
            // points inside take the first branch of w.
            if (d >= skirt) continue;
            // The weight falls from strength at the shape's border to 0 at the skirt's end.
            // Halfway across the skirt, with strength 1, the ground moves half of the way to
            // target.
            float w = d <= 0.0f ? strength : strength * (1.0f - smooth01(d / skirt));
            hf.set(i, j, hf.at(i, j) + (target - hf.at(i, j)) * w);
        }
    }
}

// Averages the ground under the probe points, ignoring their y. An empty list gives 0 rather than
// a division by zero.
float meanHeight(const HeightField& hf, const std::vector<Vector3>& points) {
    float s = 0;
    for (const Vector3& p : points)
        s += hf.heightAt(p.x, p.z);
    return points.empty() ? 0.0f : s / static_cast<float>(points.size());
}

// One random factor scales all three channels, so the colour gets lighter or darker but keeps its
// hue unless a channel clamps at 1. Alpha is kept. An amount of 0.12 gives factors from 0.88 to
// 1.12.
Color vary(Rng& rng, const Color& c, float amount) {
    float k = 1.0f + rng.range(-amount, amount);
    return {Mathf::clamp01(c.r * k), Mathf::clamp01(c.g * k), Mathf::clamp01(c.b * k), c.a};
}

} // namespace

// Must stay in step with Generation::anchors(): the same names, under the same conditions and in
// the same order. A name added in one place has to be added in the other.
std::vector<std::string> LandscapeGenerator::anchorNames(const LandscapeParams& p) {
    std::vector<std::string> names{"center"};
    for (size_t i = 0; i < p.runways.size(); ++i) {
        std::string r = "runway" + std::to_string(i);
        names.insert(names.end(), {r, r + ".start", r + ".mid", r + ".end"});
    }
    for (const TownParams& t : p.towns)
        names.push_back(t.anchor);
    for (const LakeParams& l : p.lakes)
        names.push_back(l.anchor);
    if (p.sea != SeaLayout::None) names.push_back("sea");
    names.push_back(p.fire.anchor);
    names.push_back(p.spot.anchor);
    for (const PointParams& e : p.extraAnchors)
        names.push_back(e.anchor);
    return names;
}

namespace {

// One generation: the six steps in order, each adding to `out` and the height field.
class Generation {
  public:
    // Keeps references to params and its shaping, so params must outlive this object. The three
    // noises get different seeds, which keeps hills, ridges and wobbles from rising and falling
    // together.
    explicit Generation(const LandscapeParams& params)
        : p(params), s(params.shaping), half(params.size * 0.5f),
          hf(params.samples, params.samples, -half, -half, params.size, params.size),
          hills(params.seed * 0x100000001B3ull + 1), ridges(params.seed * 0x100000001B3ull + 2),
          wobble(params.seed * 0x100000001B3ull + 3) {
        cellDiag = std::sqrt(hf.cellX() * hf.cellX() + hf.cellZ() * hf.cellZ());
        edgeSpan = std::max(1.0f, half - p.mountainInner);
        out.name = p.name;
        out.seed = p.seed;
        out.look = p.look;
        out.spotSize = p.spotSize;
    }

    // Call once only: the layout is moved out at the end, and a second run would work on the
    // emptied layout and an already shaped height field.
    LandscapeLayout run() {
        relief();
        water();
        levelGround();
        towns();
        trees();
        anchors();
        return std::move(out);
    }

  private:
    const LandscapeParams& p;
    const LandscapeShaping& s;
    // Must stay declared before hf, whose initializer uses it; members are initialized in
    // declaration order.
    const float half;
    HeightField hf;
    ValueNoise hills, ridges, wobble;
    float cellDiag = 0;
    float edgeSpan = 1; // from the inner edge of a rim of mountains to the map's edge
    // Starts far below any ground, so on a dry map the "above water" minimum never wins and sites
    // keep their natural mean height.
    float highestWater = -1e9f;
    std::vector<float> townYaw;
    LandscapeLayout out;

    // 1. Natural relief: rolling hills, mountains, the sea. The noise of every layer is asked
    //    for the whole grid at once (the same numbers as point by point, made faster).
    void relief() {
        const int nx = hf.samplesX(), nz = hf.samplesZ();
        std::vector<float> xs(static_cast<size_t>(nx)), zs(static_cast<size_t>(nz));
        for (int i = 0; i < nx; ++i)
            xs[static_cast<size_t>(i)] = hf.sampleX(i);
        for (int j = 0; j < nz; ++j)
            zs[static_cast<size_t>(j)] = hf.sampleZ(j);
        const std::vector<float> hill =
            hills.fbmGrid(scaled(xs, p.hillScale), scaled(zs, p.hillScale), p.hillOctaves);
        const MountainNoise mountain = mountainNoise(xs, zs);
        const std::vector<float> shore = coastNoise(xs, zs);
        for (int j = 0; j < nz; ++j)
            for (int i = 0; i < nx; ++i) {
                // Row by row, x fastest. The noise grids are read with this same index, so their
                // layout and this one must agree.
                const size_t k = static_cast<size_t>(j) * static_cast<size_t>(nx) + static_cast<size_t>(i);
                float x = xs[static_cast<size_t>(i)], z = zs[static_cast<size_t>(j)];
                // Maps noise from -1..1 to 0..hillHeight, so hills only add to the base: on
                // "coast" they span 18 to 18 + 55 = 73.
                float h = p.baseHeight + p.hillHeight * (0.5f + 0.5f * hill[k]);
                h += mountainHeight(x, z, mountain, k);
                hf.set(i, j, coast(x, z, h, shore, static_cast<size_t>(i), k));
            }
    }

    static std::vector<float> scaled(const std::vector<float>& v, float scale) {
        std::vector<float> out(v.size());
        for (size_t k = 0; k < v.size(); ++k)
            out[k] = v[k] / scale;
        return out;
    }

    // The mountains' two noises over the grid: the wobble of their edge and the ridges.
    struct MountainNoise {
        std::vector<float> wobble, ridges;
    };
    MountainNoise mountainNoise(const std::vector<float>& xs, const std::vector<float>& zs) const {
        MountainNoise m;
        // Leaves both grids empty. mountainHeight() tests the same condition before it indexes
        // them, so the two checks must change together.
        if (p.mountains == MountainLayout::None || p.mountainHeight <= 0) return m;
        const ReliefShaping& r = s.relief;
        const float scale = p.mountains == MountainLayout::Edges ? r.edgeWobbleScale : r.valleyWobbleScale;
        m.wobble = wobble.sampleGrid(scaled(xs, scale), scaled(zs, scale));
        m.ridges = ridges.ridgedGrid(scaled(xs, p.mountainScale), scaled(zs, p.mountainScale), 4);
        return m;
    }

    float mountainHeight(float x, float z, const MountainNoise& noise, size_t at) const {
        if (p.mountains == MountainLayout::None || p.mountainHeight <= 0) return 0.0f;
        const ReliefShaping& r = s.relief;
        float mask = 0;
        if (p.mountains == MountainLayout::Edges) {
            // Wobbling the radius, not the height, bends the foot of the mountains in and out. The
            // mask is 0 up to mountainInner and reaches 1 at edgeSpan beyond it, which is the
            // map's edge along the axes.
            float radius = std::sqrt(x * x + z * z) + r.edgeWobble * noise.wobble[at];
            mask = smooth01((radius - p.mountainInner) / edgeSpan);
        } else {
            const float va = p.valleyHeading * Mathf::Deg2Rad;
            // Distance from the valley's centre line, measured square to its heading. The ground
            // gets no mountain within valleyHalfWidth and the full mask valleyFalloff further out.
            float lateral = std::fabs((x - p.valleyX) * std::cos(va) - (z - p.valleyZ) * std::sin(va));
            lateral += r.valleyWobble * noise.wobble[at];
            mask = smooth01((lateral - p.valleyHalfWidth) / r.valleyFalloff);
        }
        // Even where the ridge noise is 0, 30% of the masked height remains, so gaps between
        // ridges do not drop to the plain.
        float m = p.mountainHeight * mask * (0.3f + 0.7f * noise.ridges[at]);
        if (p.terraceStep > 0) {
            // Mesas: flat tops and steep steps, slightly rounded so the steps stay flyable.
            float k = m / p.terraceStep, f = std::floor(k);
            // The first 70% of each step is flat and the last 30% climbs to the next. With a step
            // of 45, a height of 72 is 1.6 steps and becomes 45, while 81 is 1.8 steps and becomes
            // about 57.
            m = (f + smooth01((k - f - 0.7f) / 0.3f)) * p.terraceStep;
        }
        return m;
    }

    // The coast line's wobble: per column on a south coast, over the grid round an island.
    std::vector<float> coastNoise(const std::vector<float>& xs, const std::vector<float>& zs) const {
        const ReliefShaping& r = s.relief;
        // A single row of noise is enough, because a south coast line varies only with x. That is
        // why coast() reads this result by column and the island's by grid index.
        if (p.sea == SeaLayout::South) return wobble.sampleGrid(scaled(xs, r.coastWobbleScale), {3.7f});
        if (p.sea == SeaLayout::Island)
            return wobble.sampleGrid(scaled(xs, r.islandWobbleScale), scaled(zs, r.islandWobbleScale));
        return {};
    }

    float coast(float x, float z, float h, const std::vector<float>& shore, size_t column, size_t k) const {
        if (p.sea == SeaLayout::None) return h;
        const ReliefShaping& r = s.relief;
        float land = 0;
        if (p.sea == SeaLayout::South) {
            float line = p.coastZ + r.coastWobble * shore[column];
            // 0 on the coast line, 1 at coastWidth inland and negative out at sea. The island
            // branch gives land the same meaning.
            land = (z - line) / p.coastWidth;
        } else {
            float radius = std::sqrt(x * x + z * z);
            float edge = p.islandRadius + r.islandWobble * shore[k];
            land = (edge - radius) / p.coastWidth;
        }
        float bottom = p.waterLevel - p.seaDepth;
        // Past the coast line the ground sinks to the sea bottom; just inland it runs down to a
        // beach a little above the water.
        if (land < 1.0f) {
            float beach = p.waterLevel + r.beachHeight;
            float inland = beach + (h - beach) * smooth01(land);
            // On land the minimum means the blend can lower ground but never lift it above its
            // natural height. At sea the natural height is dropped altogether; the factor 1.5
            // brings the bottom at two thirds of coastWidth offshore, about 173 out for a width of
            // 260.
            h = land >= 0 ? std::min(h, inland) : beach + (bottom - beach) * smooth01(-land * 1.5f);
        }
        return h;
    }

    // 2. Water: lakes carved as bowls below the ground at their middle, and the sea plane.
    void water() {
        // Lakes go in before the sea: anchors() takes the level of lake number li from
        // out.water[li].
        for (const LakeParams& l : p.lakes)
            lake(l);
        // The sea plane runs on past the map towards the horizon; on a south coast it stops a
        // little inland so it never shows beyond the northern edge.
        const float far = p.size * s.lakes.seaPlaneExtent;
        if (p.sea == SeaLayout::South)
            out.water.push_back(WaterBody{"sea", p.waterLevel, -far, -far, far,
                                          p.coastZ + p.coastWidth + s.lakes.southSeaInland});
        if (p.sea == SeaLayout::Island)
            out.water.push_back(WaterBody{"sea", p.waterLevel, -far, -far, far, far});
        for (const WaterBody& w : out.water)
            highestWater = std::max(highestWater, w.level);
    }

    void lake(const LakeParams& l) {
        const LakeShaping& k = s.lakes;
        // Read before the bowl is carved, so the level follows the natural ground at the lake's
        // middle. A lake later in the list sees the ground as earlier lakes left it.
        float level = hf.heightAt(l.x, l.z) - k.levelBelowGround;
        const float m = l.radius + k.planeMargin; // half the side of the lake's water plane
        // A cell that straddles the plane's edge gets its height from samples beyond that edge, so
        // those have to be kept above the water as well.
        const float rim = m + 1.5f * hf.cellX();  // and the cells that reach under its edge
        const int nx = hf.samplesX(), nz = hf.samplesZ();
        std::vector<float> dxs(static_cast<size_t>(nx)), dzs(static_cast<size_t>(nz));
        for (int i = 0; i < nx; ++i)
            dxs[static_cast<size_t>(i)] = hf.sampleX(i) - l.x;
        for (int j = 0; j < nz; ++j)
            dzs[static_cast<size_t>(j)] = hf.sampleZ(j) - l.z;
        const std::vector<float> shore =
            wobble.sampleGrid(scaled(dxs, k.shoreWobbleScale), scaled(dzs, k.shoreWobbleScale));
        for (int j = 0; j < nz; ++j)
            for (int i = 0; i < nx; ++i) {
                float dx = dxs[static_cast<size_t>(i)], dz = dzs[static_cast<size_t>(j)];
                float d =
                    std::sqrt(dx * dx + dz * dz) +
                    k.shoreWobble *
                        shore[static_cast<size_t>(j) * static_cast<size_t>(nx) + static_cast<size_t>(i)];
                // A parabolic bowl, deepest in the middle and meeting the water level at the
                // radius. A lake 14 deep with radius 200 is 14 * (1 - 0.25) = 10.5 deep at
                // distance 100. Outside, the bank rises by shoreSlope.
                float carved = d < l.radius ? level - l.depth * (1.0f - (d / l.radius) * (d / l.radius))
                                            : level + (d - l.radius) * k.shoreSlope;
                // Carving only lowers, so where the bank would climb above the natural ground, the
                // ground stays.
                float h = std::min(hf.at(i, j), carved);
                // Outside the bowl but under the square water plane, keep the ground just above
                // the water so the lake stays round.
                if (d >= l.radius && std::fabs(dx) <= rim && std::fabs(dz) <= rim)
                    h = std::max(h, level + 0.5f + (d - l.radius) * 0.02f);
                hf.set(i, j, h);
            }
        out.water.push_back(WaterBody{l.anchor, level, l.x - m, l.z - m, l.x + m, l.z + m});
    }

    // 3. Level ground for the towns, the fire site, the spot and, last so nothing disturbs them,
    //    the runways.
    void levelGround() {
        const GroundShaping& g = s.ground;
        Rng layoutRng(p.seed ^ 0xA5A5A5A5ull);
        for (const TownParams& t : p.towns) {
            // One yaw per town, in list order, because towns() looks them up by the same index. A
            // range of 90 degrees covers every direction a square street grid can take.
            townYaw.push_back(layoutRng.range(0.0f, 90.0f));
            // Nine probes, the centre and eight at 60% of the radius, keep one bump in the middle
            // from setting the height of the whole town.
            std::vector<Vector3> probe{{t.x, 0, t.z}};
            for (int k = 0; k < 8; ++k) {
                float a = static_cast<float>(k) * Mathf::PI / 4.0f;
                probe.push_back(
                    {t.x + std::cos(a) * t.radius * 0.6f, 0, t.z + std::sin(a) * t.radius * 0.6f});
            }
            float target = std::max(meanHeight(hf, probe), highestWater + g.townAboveWater);
            flatten(
                hf, Reach::around(t.x, t.z, t.radius, t.radius, g.townSkirt),
                [&](float x, float z) { return std::hypot(x - t.x, z - t.z) - t.radius; }, target,
                g.townSkirt, g.townStrength);
        }
        {
            float target = std::max(hf.heightAt(p.fire.x, p.fire.z), highestWater + g.fireAboveWater);
            flatten(
                hf, Reach::around(p.fire.x, p.fire.z, g.fireRadius, g.fireRadius, g.fireSkirt),
                [&](float x, float z) { return std::hypot(x - p.fire.x, z - p.fire.z) - g.fireRadius; },
                target, g.fireSkirt);
        }
        float spotHeight = std::max(hf.heightAt(p.spot.x, p.spot.z), highestWater + g.spotAboveWater);
        {
            // The extra cell diagonal makes every sample of a cell that touches the spot flat;
            // otherwise a slope could start inside the square.
            float grow = p.spotSize * 0.5f + cellDiag + g.spotMargin;
            flatten(
                hf, Reach::around(p.spot.x, p.spot.z, grow, grow, g.spotSkirt),
                [&](float x, float z) {
                    return std::max(std::fabs(x - p.spot.x), std::fabs(z - p.spot.z)) - grow;
                },
                spotHeight - out.terrainSink, g.spotSkirt);
        }
        for (const RunwayParams& r : p.runways)
            runway(r);
        openApproach();
        // Copied only after the last height change. The later steps just read hf, so it and
        // out.terrain stay equal.
        out.terrain = hf;
        out.spot = {p.spot.x, spotHeight, p.spot.z};
        // The fire site is read back from the finished ground, whereas the spot keeps spotHeight,
        // which lies terrainSink above the ground levelled for it.
        out.fireSite = {p.fire.x, hf.heightAt(p.fire.x, p.fire.z), p.fire.z};
    }

    // The approach to the main runway stays open: no hill rises into the glide slope, so a
    // landing from the long final never meets the ground short of the paving.
    void openApproach() {
        if (out.runways.empty()) return;
        const Runway& rw = out.runways.front();
        const Vector3 d = rw.direction();
        const Vector3 side = Vector3::cross(Vector3::up(), d);
        const float slope = std::tan(3.5f * Mathf::Deg2Rad) * 0.5f;
        for (int j = 0; j < hf.samplesZ(); ++j)
            for (int i = 0; i < hf.samplesX(); ++i) {
                const Vector3 rel{hf.sampleX(i) - rw.start.x, 0, hf.sampleZ(j) - rw.start.z};
                // Distance ahead of the threshold, against the landing direction. Points level
                // with the threshold or past it give 0 or less and are left alone.
                const float before = -Vector3::dot(rel, d);
                if (before <= 0.0f) continue;
                const float lateral = std::fabs(Vector3::dot(rel, side));
                const float halfWidth = 150.0f + before * 0.12f;
                // 1000 before the threshold the ceiling is 6 below the runway plus 1000 * 0.0306,
                // so about 24.6 above it, across 270 to each side. Another 100 sideways raises it
                // by 70, which turns the cut into sloping walls. Lower ground is not filled.
                const float cap =
                    rw.start.y - 6.0f + before * slope + std::max(0.0f, lateral - halfWidth) * 0.7f;
                if (hf.at(i, j) > cap) hf.set(i, j, cap);
            }
    }

    void runway(const RunwayParams& r) {
        const GroundShaping& g = s.ground;
        float a = r.heading * Mathf::Deg2Rad;
        Vector3 f{std::sin(a), 0, std::cos(a)};
        std::vector<Vector3> probe;
        // Eleven probes from one end of the strip to the other. Their mean gives a single height,
        // so start and end are level.
        for (int k = -5; k <= 5; ++k)
            probe.push_back(Vector3{r.x, 0, r.z} + f * (r.length * 0.1f * static_cast<float>(k)));
        float h = std::max(meanHeight(hf, probe), highestWater + g.runwayAboveWater);
        const float shoulder = g.runwayShoulder + cellDiag;
        const float halfLength = r.length * 0.5f + shoulder, halfWidth = r.width * 0.5f + shoulder;
        // The rectangle's box: its half sides seen along x and z.
        const float bx = halfLength * std::fabs(f.x) + halfWidth * std::fabs(f.z);
        const float bz = halfLength * std::fabs(f.z) + halfWidth * std::fabs(f.x);
        flatten(
            hf, Reach::around(r.x, r.z, bx, bz, g.runwaySkirt),
            [&](float x, float z) { return rectDistance(x, z, r.x, r.z, r.heading, halfLength, halfWidth); },
            h - out.terrainSink, g.runwaySkirt);
        Runway rw;
        // The runway keeps height h while the ground was levelled terrainSink below it. Start is
        // the end the heading points away from, so landings run from start to end.
        rw.start = Vector3{r.x, h, r.z} - f * (r.length * 0.5f);
        rw.end = Vector3{r.x, h, r.z} + f * (r.length * 0.5f);
        rw.width = r.width;
        out.runways.push_back(rw);
    }

    // Places buildings and trees keep away from: paved strips and their approaches, the spot,
    // the middle of the fire site, water.
    bool blocked(float x, float z, float lateral, float approach) const {
        // Reads the runways, spot and fire site, so it gives right answers only after
        // levelGround(). Approach lengthens the strip at both ends and lateral widens it on both
        // sides.
        for (const Runway& rw : out.runways) {
            Vector3 m = rw.mid();
            if (rectDistance(x, z, m.x, m.z, rw.heading(), rw.length() * 0.5f + approach,
                             rw.width * 0.5f + lateral) <= 0)
                return true;
        }
        if (std::max(std::fabs(x - out.spot.x), std::fabs(z - out.spot.z)) < p.spotSize * 0.5f + s.clear.spot)
            return true;
        if (std::hypot(x - out.fireSite.x, z - out.fireSite.z) < s.clear.fire) return true;
        if (!hf.contains(x, z)) return true;
        // A water rectangle also covers dry ground, such as a lake's corners or the beach behind a
        // south sea. Only points too low above the water are refused, not the whole rectangle.
        for (const WaterBody& w : out.water)
            if (w.contains(x, z) && hf.heightAt(x, z) < w.level + s.clear.waterAbove) return true;
        return false;
    }

    // 4. Towns: lots on a street grid, filled in a seeded order.
    void towns() {
        // All towns share this generator, so a change to one town also changes the towns after it
        // in the list.
        Rng townRng(p.seed ^ 0x70170717ull);
        for (size_t ti = 0; ti < p.towns.size(); ++ti)
            town(p.towns[ti], townYaw[ti], townRng);
    }

    void town(const TownParams& t, float yaw, Rng& townRng) {
        const TownShaping& k = s.towns;
        float lot = t.style == TownStyle::City ? k.cityLot
                                               : (t.style == TownStyle::Adobe ? k.adobeLot : k.villageLot);
        float ya = yaw * Mathf::Deg2Rad;
        // Unit vectors along the two street directions. At yaw 0 they are +x and +z.
        Vector3 ax{std::cos(ya), 0, -std::sin(ya)}, az{std::sin(ya), 0, std::cos(ya)};
        int n = static_cast<int>(t.radius / lot) + 1;
        std::vector<Vector3> lots;
        for (int b = -n; b <= n; ++b)
            for (int a = -n; a <= n; ++a) {
                // Skipped rows and columns become avenues. With avenueEvery at 4, indices -4, 0
                // and 4 stay empty, so two avenues cross at the town's middle.
                if (t.style == TownStyle::City && (a % k.avenueEvery == 0 || b % k.avenueEvery == 0))
                    continue;
                Vector3 c = Vector3{t.x, 0, t.z} + ax * (static_cast<float>(a) * lot) +
                            az * (static_cast<float>(b) * lot);
                if (std::hypot(c.x - t.x, c.z - t.z) <= t.radius) lots.push_back(c);
            }
        // Fisher-Yates shuffle. Filling stops once enough buildings stand, so without it they
        // would crowd into the first rows of the grid.
        for (size_t i = lots.size(); i > 1; --i)
            std::swap(lots[i - 1], lots[static_cast<size_t>(townRng.rangeInt(0, static_cast<int>(i - 1)))]);
        int placed = 0;
        for (const Vector3& c : lots) {
            if (placed >= t.buildings) break;
            float w = townRng.range(k.minFootprint, k.maxFootprint) * lot;
            float d = townRng.range(k.minFootprint, k.maxFootprint) * lot;
            // Half the footprint's diagonal: a circle that holds the building whatever its yaw. A
            // footprint of 12 by 16 gives 10.
            float reach = 0.5f * std::sqrt(w * w + d * d);
            if (blocked(c.x, c.z, k.runwayClearance + reach, k.approachClearance)) continue;
            Building bld;
            // 1 at the middle and 0 at the rim, so city heights peak downtown. With heights 12 to
            // 90, a lot at half the radius gets 12 + 78 * 0.354 * (0.55 to 1), or about 27 to 40.
            float centre = 1.0f - std::hypot(c.x - t.x, c.z - t.z) / std::max(1.0f, t.radius);
            float height = t.minHeight + (t.maxHeight - t.minHeight) *
                                             (t.style == TownStyle::City
                                                  ? std::pow(centre, 1.5f) * townRng.range(0.55f, 1.0f)
                                                  : townRng.unit());
            bld.shape = t.style == TownStyle::Village
                            ? BuildingShape::Gabled
                            : (t.style == TownStyle::City && height > k.towerAbove ? BuildingShape::Tower
                                                                                   : BuildingShape::Flat);
            // Takes the lowest of four points around the building, so on a slope it digs in on the
            // high side instead of floating on the low one. The base sinks 0.3 more and the size
            // grows by 0.3, which leaves the roof where it was.
            float ground = std::min({hf.heightAt(c.x - reach, c.z), hf.heightAt(c.x + reach, c.z),
                                     hf.heightAt(c.x, c.z - reach), hf.heightAt(c.x, c.z + reach)});
            bld.base = {c.x, ground - 0.3f, c.z};
            bld.size = {w, height + 0.3f, d};
            bld.yaw = yaw;
            bld.wall = vary(townRng, p.look.palette.wall, 0.12f);
            bld.roof = vary(townRng, p.look.palette.roof, 0.15f);
            out.buildings.push_back(bld);
            ++placed;
        }
    }

    // 5. Trees: most in seeded groves (one of them around the fire site), the rest scattered.
    void trees() {
        const TreeShaping& k = s.trees;
        Rng treeRng(p.seed ^ 0x7EE5ull);
        std::vector<Vector3> groves{{p.fire.x, 0, p.fire.z}};
        for (int g = 0; g < k.groves; ++g)
            groves.push_back({treeRng.range(-half, half) * 0.85f, 0, treeRng.range(-half, half) * 0.85f});
        int attempts = 0;
        // The attempt limit ends the loop on maps with little free ground, so p.trees is a
        // maximum. On "coast" that is 280 * 30 = 8400 tries.
        while (static_cast<int>(out.trees.size()) < p.trees && attempts++ < p.trees * 30) {
            float x, z;
            if (treeRng.chance(k.groveShare)) {
                const Vector3& g =
                    groves[static_cast<size_t>(treeRng.rangeInt(0, static_cast<int>(groves.size()) - 1))];
                // The square root spreads trees evenly over the grove's disc; a plain random
                // radius would bunch them at its centre.
                float a = treeRng.range(0.0f, 2.0f * Mathf::PI),
                      r = k.groveRadius * std::sqrt(treeRng.unit());
                x = g.x + std::cos(a) * r;
                z = g.z + std::sin(a) * r;
            } else {
                x = treeRng.range(-half, half);
                z = treeRng.range(-half, half);
            }
            // Drawn before the tests below, so a refused position uses the same draws as an
            // accepted one. Moving a runway then leaves the sequence of candidates unchanged.
            float height = treeRng.range(k.minHeight, k.maxHeight),
                  radius = height * treeRng.range(0.22f, 0.32f);
            if (blocked(x, z, k.runwayClearance, k.approachClearance)) continue;
            bool inTown = false;
            for (const TownParams& t : p.towns)
                inTown = inTown || std::hypot(x - t.x, z - t.z) < t.radius + k.townMargin;
            if (inTown) continue;
            float h = hf.heightAt(x, z);
            if (h > p.treeLine) continue;
            // Adds the height differences over 12 along x and along z, so maxSlope is a height,
            // not a ratio or an angle: 3 one way and 1 the other count as 4.
            float slope = std::fabs(hf.heightAt(x + 6, z) - hf.heightAt(x - 6, z)) +
                          std::fabs(hf.heightAt(x, z + 6) - hf.heightAt(x, z - 6));
            if (slope > k.maxSlope) continue;
            out.trees.push_back(Tree{{x, h - 0.3f, z}, height, radius, p.treeStyle});
        }
    }

    // 6. Anchors: the names level tables place things by.
    void anchors() {
        auto add = [&](const std::string& name, Vector3 pos, float heading) {
            out.anchors.push_back({name, Anchor{pos, heading}});
        };
        // Runs last because it needs out.terrain, the water levels, the spot and the fire site in
        // place.
        add("center", {0, out.groundHeight(0, 0), 0}, 0);
        for (size_t i = 0; i < out.runways.size(); ++i) {
            const Runway& r = out.runways[i];
            std::string n = "runway" + std::to_string(i);
            // The bare name is the same pose as ".start". All four anchors of a runway carry its
            // landing heading, even the one at the far end.
            add(n, r.start, r.heading());
            add(n + ".start", r.start, r.heading());
            add(n + ".mid", r.mid(), r.heading());
            add(n + ".end", r.end, r.heading());
        }
        // Towns face north whatever their streets do, so offsets from them read as east and north.
        for (const TownParams& t : p.towns)
            add(t.anchor, {t.x, hf.heightAt(t.x, t.z), t.z}, 0);
        for (size_t li = 0; li < p.lakes.size(); ++li)
            add(p.lakes[li].anchor, {p.lakes[li].x, out.water[li].level, p.lakes[li].z}, 0);
        // Placed beyond the full shore width, past the point where the bottom levels out, and at
        // the water's surface rather than on the sea bed.
        if (p.sea == SeaLayout::South)
            add("sea", {0, p.waterLevel, p.coastZ - p.coastWidth - s.seaAnchorOffset}, 0);
        if (p.sea == SeaLayout::Island)
            add("sea", {0, p.waterLevel, -(p.islandRadius + p.coastWidth + s.seaAnchorOffset)}, 0);
        add(p.fire.anchor, out.fireSite, 0);
        add(p.spot.anchor, out.spot, 0);
        for (const PointParams& e : p.extraAnchors)
            add(e.anchor, {e.x, out.groundHeight(e.x, e.z), e.z}, 0);
    }
};

} // namespace

// The temporary holds a reference to p only during this call. The layout is moved out of it, so
// the caller owns the result.
LandscapeLayout LandscapeGenerator::generate(const LandscapeParams& p) {
    return Generation(p).run();
}

} // namespace content
