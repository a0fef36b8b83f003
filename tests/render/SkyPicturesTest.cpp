// The sky from a camera turned every way: at the horizon, climbing and banked, straight at the
// sun, the sun in a corner, near the zenith; every sky kind. The sun's disc and the stars are
// drawn only in the cells of the screen that can hold them, after the world, and the rest of
// the sky before it: these look for a disc where the sun is, for the world in front of it,
// for stars above the horizon only, and for no pixel left unpainted.
// SKYHOP_RENDER_DUMP=DIR keeps the pictures (sky-<kind>-<view>.png).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "TestWindow.h"
#include "VirtualDisplay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshGenerator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "platform/gl/GlScreenshot.h"
#include "platform/sdl/WindowedPlatform.h"

using namespace engine;
using platform::Picture;

namespace {

class DisplayEnvironment : public ::testing::Environment {
  public:
    void SetUp() override { render_test::ensureDisplay(); }
};
const auto* const kDisplay = ::testing::AddGlobalTestEnvironment(new DisplayEnvironment);

constexpr int kW = 1280, kH = 720;

float luminance(const Picture& p, int x, int y) {
    const uint8_t* px = p.at(x, y);
    return 0.3f * px[0] + 0.59f * px[1] + 0.11f * px[2];
}

class SkyPicturesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RenderSettings::reset();
        const platform::WindowedOptions o = render_test::testWindow(kW, kH);
        win = std::make_unique<platform::WindowedPlatform>(o);
        if (!win->open(rt))
            GTEST_SKIP() << "no display could be made (no X server and no xvfb-run): render tests skipped";
        sun = &GameObject::create("Sun").addComponent<Light>();
        sun->transform().setRotation(Quaternion::euler(50, -30, 0));
        auto& camGo = GameObject::create("Main Camera");
        camGo.setTag("MainCamera");
        camera = &camGo.addComponent<Camera>();
        camera->setFarClipPlane(2000);
    }
    void TearDown() override {
        if (win) win->close();
        RenderSettings::reset();
    }
    Picture look(SkyKind kind, const Quaternion& rotation, const char* view) {
        return look(Material::sky(kind), rotation, std::string(kindName(kind)) + "-" + view);
    }
    Picture look(const std::shared_ptr<Material>& sky, const Quaternion& rotation, const std::string& name) {
        RenderSettings::setSkybox(sky);
        RenderSettings::setFog(true);
        RenderSettings::setFogColor(sky->getColor("_SkyHorizon"));
        camera->transform().setRotation(rotation);
        win->step(1.0 / 60.0);
        Picture p = win->capture();
        win->present();
        if (const char* dir = std::getenv("SKYHOP_RENDER_DUMP"))
            platform::GlScreenshot::writePng(std::string(dir) + "/sky-" + name + ".png", p);
        return p;
    }
    static const char* kindName(SkyKind k) {
        switch (k) {
        case SkyKind::Cloudy:
            return "cloudy";
        case SkyKind::Dusk:
            return "dusk";
        case SkyKind::Storm:
            return "storm";
        case SkyKind::Night:
            return "night";
        default:
            return "day";
        }
    }
    // Where the sun's disc lands in the picture (top-left origin); false when behind the camera.
    bool sunPixel(int& x, int& y) const {
        const Vector3 towards = camera->transform().position() - sun->transform().forward() * 1000.0f;
        Vector3 v = camera->worldToViewportPoint(towards, float(kW) / float(kH));
        x = int(v.x * kW);
        y = int((1.0f - v.y) * kH);
        return v.z > 0;
    }
    Quaternion facingSun() const { return Quaternion::lookRotation(-sun->transform().forward()); }

    Runtime rt;
    std::unique_ptr<platform::WindowedPlatform> win;
    Light* sun = nullptr;
    Camera* camera = nullptr;
};

TEST_F(SkyPicturesTest, TheSunsDiscShowsWhereTheSunIsAndBehindTheWorld) {
    struct Case {
        const char* view;
        Quaternion rotation;
    };
    // Straight at it, and turned so that it sits near the top right corner.
    const Quaternion at = facingSun();
    const Case cases[] = {{"sun", at}, {"sun-corner", at * Quaternion::euler(22, -36, 8)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        Picture p = look(SkyKind::Day, c.rotation, c.view);
        int x = 0, y = 0;
        ASSERT_TRUE(sunPixel(x, y));
        ASSERT_TRUE(x >= 8 && x < kW - 8 && y >= 8 && y < kH - 8) << x << "," << y;
        EXPECT_GT(luminance(p, x, y), 240) << "the disc at " << x << "," << y;
        const int away = x > kW / 2 ? x - 200 : x + 200;
        EXPECT_LT(luminance(p, away, y), luminance(p, x, y) - 40) << "only a glow 200 pixels off";
    }
    // A dark box between the camera and the sun keeps its colour.
    auto& box = GameObject::create("InFront");
    box.transform().setPosition(camera->transform().position() - sun->transform().forward() * 40.0f);
    box.addComponent<MeshRenderer>(MeshGenerator::box({8, 8, 8}),
                                   Material::create("Dark", Color::rgb8(40, 20, 20)));
    Picture hidden = look(SkyKind::Day, at, "sun-hidden");
    EXPECT_LT(luminance(hidden, kW / 2, kH / 2), 60);
    box.setActive(false);
    // A storm hides it, the night has none.
    Picture storm = look(SkyKind::Storm, at * Quaternion::euler(0, 20, 0), "storm-sun-side");
    Picture stormAt = look(SkyKind::Storm, facingSun() * Quaternion::euler(-12, 0, 0), "storm-sun");
    int x = 0, y = 0;
    ASSERT_TRUE(sunPixel(x, y));
    EXPECT_LT(luminance(stormAt, x, y), 200) << "a storm's sun is dim";
    EXPECT_GT(luminance(stormAt, x, y), luminance(storm, x, y)) << "but still where it is";
}

TEST_F(SkyPicturesTest, EveryPixelIsSkyAndStarsOnlyShineAboveTheHorizon) {
    struct View {
        const char* name;
        Quaternion rotation;
    };
    const View views[] = {{"horizon", Quaternion::euler(0, 10, 0)},
                          {"climbing-banked", Quaternion::euler(-35, 40, 30)},
                          {"zenith", Quaternion::euler(-85, 0, 0)},
                          {"diving", Quaternion::euler(40, -60, -20)}};
    for (SkyKind kind : {SkyKind::Day, SkyKind::Cloudy, SkyKind::Dusk, SkyKind::Storm, SkyKind::Night})
        for (const View& v : views) {
            SCOPED_TRACE(std::string(kindName(kind)) + " " + v.name);
            Picture p = look(kind, v.rotation, v.name);
            int unpainted = 0;
            for (int y = 0; y < kH; y += 3)
                for (int x = 0; x < kW; x += 3) {
                    const uint8_t* px = p.at(x, y);
                    if (px[0] + px[1] + px[2] < 3) ++unpainted;
                }
            EXPECT_EQ(unpainted, 0);
        }
    // Level at the horizon, the upper half of the night holds stars and the lower half none.
    Picture night = look(SkyKind::Night, Quaternion::euler(0, 10, 0), "horizon");
    int above = 0, below = 0;
    for (int y = 1; y < kH - 1; ++y)
        for (int x = 0; x < kW; ++x)
            if (luminance(night, x, y) > luminance(night, x, y - 1) + 60) (y < kH / 2 - 20 ? above : below)++;
    EXPECT_GT(above, 50);
    EXPECT_EQ(below, 0);
}

// A thin cover's clouds come from the grid's corners, a thick one's from a smaller picture
// worked out per pixel and stretched over the screen: either side of the line between them the
// same clouds lie in the same place, whichever way the camera looks.
TEST_F(SkyPicturesTest, ThickAndThinCoversShowTheSameClouds) {
    struct View {
        const char* name;
        Quaternion rotation;
    };
    const View views[] = {{"horizon", Quaternion::euler(0, 10, 0)},
                          {"climbing-banked", Quaternion::euler(-35, 40, 30)},
                          {"zenith", Quaternion::euler(-85, 0, 0)}};
    for (const View& v : views) {
        SCOPED_TRACE(v.name);
        Picture side[2];
        for (int i = 0; i < 2; ++i) {
            auto sky = Material::sky(SkyKind::Cloudy);
            sky->setFloat("_CloudCover", i == 0 ? 0.49f : 0.51f);
            side[i] = look(sky, v.rotation, std::string("cover-") + (i == 0 ? "thin-" : "thick-") + v.name);
        }
        double difference = 0;
        int samples = 0;
        for (int y = 0; y < kH; y += 4)
            for (int x = 0; x < kW; x += 4, ++samples)
                for (int c = 0; c < 3; ++c)
                    difference += std::abs(int(side[0].at(x, y)[c]) - int(side[1].at(x, y)[c]));
        EXPECT_LT(difference / (samples * 3.0), 4.0) << "mean difference per channel";
    }
}

} // namespace
