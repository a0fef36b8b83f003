#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>

#include "content/landscape/LandscapeCatalog.h"
#include "content/landscape/LandscapeGenerator.h"

namespace content {
namespace {

// FNV-1a over the bits of everything a generated landscape holds.
class Fingerprint {
  public:
    void bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i)
            h_ = (h_ ^ b[i]) * 0x100000001B3ull;
    }
    void f(float v) {
        uint32_t u;
        std::memcpy(&u, &v, sizeof u);
        bytes(&u, sizeof u);
    }
    void v(const engine::Vector3& p) { f(p.x), f(p.y), f(p.z); }
    void c(const engine::Color& k) { f(k.r), f(k.g), f(k.b), f(k.a); }
    void s(const std::string& t) { bytes(t.data(), t.size() + 1); }
    void i(int64_t n) { bytes(&n, sizeof n); }
    uint64_t value() const { return h_; }

  private:
    uint64_t h_ = 0xCBF29CE484222325ull;
};

uint64_t fingerprint(const LandscapeLayout& L) {
    Fingerprint fp;
    const HeightField& t = L.terrain;
    fp.i(t.samplesX()), fp.i(t.samplesZ()), fp.f(t.originX()), fp.f(t.originZ()), fp.f(t.sizeX()),
        fp.f(t.sizeZ());
    for (float h : t.heights())
        fp.f(h);
    for (const Runway& r : L.runways)
        fp.v(r.start), fp.v(r.end), fp.f(r.width);
    for (const WaterBody& w : L.water)
        fp.s(w.anchor), fp.f(w.level), fp.f(w.minX), fp.f(w.minZ), fp.f(w.maxX), fp.f(w.maxZ);
    for (const Building& b : L.buildings)
        fp.v(b.base), fp.v(b.size), fp.f(b.yaw), fp.i(static_cast<int>(b.shape)), fp.c(b.wall), fp.c(b.roof);
    for (const Tree& tr : L.trees)
        fp.v(tr.base), fp.f(tr.height), fp.f(tr.radius), fp.i(static_cast<int>(tr.style));
    fp.v(L.fireSite), fp.v(L.spot), fp.f(L.spotSize), fp.f(L.terrainSink);
    for (const auto& [name, a] : L.anchors)
        fp.s(name), fp.v(a.position), fp.f(a.heading);
    return fp.value();
}

// The flights over a landscape, and so every recorded outcome, depend on its exact numbers:
// however the generator is made faster, every landscape must come out bit for bit as it did.
// (These fingerprints were taken from the generator that sampled its noise point by point.)
TEST(LandscapeGenerator, EveryLandscapeComesOutBitForBitAsBefore) {
    const std::map<std::string, uint64_t> expected = {
        {"coast", 0xc0b82fde390c70ebull}, {"mountains", 0x458aa828614b68d3ull},
        {"city", 0x64289ba361b24fe7ull},  {"desert", 0xcce45628886e2e79ull},
        {"night", 0x5a80900ede301deeull},
    };
    ASSERT_EQ(LandscapeCatalog::all().size(), expected.size());
    for (const LandscapeParams& p : LandscapeCatalog::all()) {
        const auto it = expected.find(p.name);
        ASSERT_NE(it, expected.end()) << p.name;
        EXPECT_EQ(fingerprint(LandscapeGenerator::generate(p)), it->second)
            << p.name << " 0x" << std::hex << fingerprint(LandscapeGenerator::generate(p));
    }
}

} // namespace
} // namespace content
