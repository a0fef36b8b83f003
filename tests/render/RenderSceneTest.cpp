/*
 * Draws the small scene in a real window and checks the captured pixels, mostly by comparing two
 * pictures between which one thing was changed. The fixture opens a window of fixed size for each
 * test; frame() steps, captures and presents, and a step of 0 keeps time still so that the change
 * under test is what differs. World positions become pixels through pixelOf, and colours are
 * judged as means of small squares with wide margins rather than as exact values. Render settings
 * are global, so they are reset before and after each test.
 */
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "RenderScene.h"
#include "TestWindow.h"
#include "VirtualDisplay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshGenerator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/GlScreenshot.h"
#include "platform/sdl/WindowedPlatform.h"

using namespace engine;
using platform::Picture;
using render_test::RenderScene;

namespace {

class DisplayEnvironment : public ::testing::Environment {
  public:
    void SetUp() override { render_test::ensureDisplay(); }
};
// Registered while the program's globals are initialised, before the tests run, so the display is
// prepared ahead of the first fixture. The test framework owns the environment and deletes it.
const auto* const kDisplay = ::testing::AddGlobalTestEnvironment(new DisplayEnvironment);

constexpr int kW = 640, kH = 360;

struct Rgb {
    float r = 0, g = 0, b = 0;
    // The weights add up to 1, so the result stays in the 0..255 range of the channels.
    float luminance() const { return 0.3f * r + 0.59f * g + 0.11f * b; }
};

// Mean colour (0..255) of a square around (x, y), top-left origin.
Rgb meanAround(const Picture& p, int cx, int cy, int half = 3) {
    Rgb m;
    int n = 0;
    // Clamped to the picture: the default square has 7 x 7 = 49 pixels, but only 4 x 4 = 16 at
    // corner (0, 0). A square wholly outside leaves n at 0, and the result is black.
    for (int y = std::max(0, cy - half); y <= std::min(p.height - 1, cy + half); ++y)
        for (int x = std::max(0, cx - half); x <= std::min(p.width - 1, cx + half); ++x) {
            const uint8_t* px = p.at(x, y);
            m.r += px[0], m.g += px[1], m.b += px[2];
            ++n;
        }
    if (n) m.r /= float(n), m.g /= float(n), m.b /= float(n);
    return m;
}

// Counts pixels whose summed red, green and blue differences pass 30. The box excludes x1 and y1
// and is clamped to both pictures, so callers may pass edges such as ax - 40 that fall outside; an
// empty box gives 0.
int differingPixels(const Picture& a, const Picture& b, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(a.height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(a.width, x1); ++x) {
            const uint8_t *p = a.at(x, y), *q = b.at(x, y);
            if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 30) ++n;
        }
    return n;
}

class RenderSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RenderSettings::reset();
        const platform::WindowedOptions o = render_test::testWindow(kW, kH);
        win = std::make_unique<platform::WindowedPlatform>(o);
        if (!win->open(rt))
            GTEST_SKIP() << "no display could be made (no X server and no xvfb-run): render tests skipped";
        int w = 0, h = 0;
        win->window().drawableSize(w, h);
        // The pixel positions in the tests are worked out from kW and kH, so a window of another
        // size would make them point at the wrong places.
        ASSERT_EQ(w, kW);
        ASSERT_EQ(h, kH);
    }
    void TearDown() override {
        if (win) win->close();
        RenderSettings::reset();
    }
    // With dt at 0 the scene is drawn again without time passing. The capture comes before present
    // because OpenGL leaves the back buffer undefined after a swap.
    Picture frame(double dt = 1.0 / 60.0) {
        win->step(dt);
        Picture p = win->capture();
        win->present();
        return p;
    }
    // SKYHOP_RENDER_DUMP=DIR keeps the pictures the tests look at, for a person to look at too.
    void dump(const Picture& p, const char* name) {
        if (const char* dir = std::getenv("SKYHOP_RENDER_DUMP"))
            platform::GlScreenshot::writePng(std::string(dir) + "/" + name + ".png", p);
    }
    // Where a world point lands in the picture (top-left origin).
    void pixelOf(const Camera& cam, Vector3 world, int& x, int& y) {
        // Viewport coordinates run from 0 to 1 with y upwards, while picture rows run downwards,
        // hence 1 - y: (0.5, 0.75) becomes pixel (320, 90). A point out of view gives a pixel
        // outside the picture, so callers check the range or rely on clamping.
        Vector3 v = cam.worldToViewportPoint(world, float(kW) / float(kH));
        x = int(v.x * kW);
        y = int((1.0f - v.y) * kH);
    }

    Runtime rt;
    // Declared after rt, so the window goes before the runtime it was opened with.
    std::unique_ptr<platform::WindowedPlatform> win;
};

TEST_F(RenderSceneTest, SkyTerrainRunwayAircraftAndTextShowWhereTheCameraLooks) {
    RenderScene s = RenderScene::build();
    Picture shot = frame();
    ASSERT_EQ(shot.width, kW);
    dump(shot, "scene");

    Rgb sky = meanAround(shot, kW / 2, 8);
    EXPECT_GT(sky.b, sky.r + 20) << "a blue day sky at the top";
    EXPECT_GT(sky.luminance(), 90);

    // Pixel (80, 350), in the lower left: clear of the runway, the aircraft and the read-out.
    Rgb ground = meanAround(shot, kW / 8, kH - 10);
    EXPECT_GT(ground.g, ground.r + 15) << "green terrain at the bottom";
    EXPECT_GT(ground.g, ground.b + 15);

    int rx, ry;
    pixelOf(*s.camera, s.runwayPoint, rx, ry);
    Rgb runway = meanAround(shot, rx, ry, 2);
    EXPECT_LT(std::fabs(runway.r - runway.g), 20) << "grey asphalt";
    EXPECT_LT(runway.luminance(), ground.luminance() + 30);

    int ax, ay;
    pixelOf(*s.camera, s.aircraftPosition, ax, ay);
    // Guards the samples below: off the picture, meanAround would give black and the colour check
    // would fail for a misleading reason.
    ASSERT_GT(ax, 0);
    ASSERT_LT(ay, kH);
    Rgb plane = meanAround(shot, ax, ay, 2);
    EXPECT_GT(plane.r, plane.g + 60) << "the red aircraft where the camera looks";

    // The same frame without the aircraft: only its pixels change.
    s.aircraft->enabled = false;
    Picture hidden = frame(0.0);
    EXPECT_GT(differingPixels(shot, hidden, ax - 40, ay - 30, ax + 40, ay + 30), 100);
    // Everything from the top edge down to 60 rows above the aircraft's centre; up to 19 stray
    // pixels are allowed.
    EXPECT_LT(differingPixels(shot, hidden, 0, 0, kW, ay - 60), 20) << "the sky stays as it was";
    Rgb behind = meanAround(hidden, ax, ay, 2);
    EXPECT_LT(behind.r, behind.g + 40);

    // The read-out's pixels: white glyphs in the upper-left corner, gone with an empty label.
    s.readout->setText("");
    // Compared with hidden, not with shot, so that the missing aircraft does not count as text.
    Picture noText = frame(0.0);
    int textPixels = differingPixels(hidden, noText, 0, 0, kW / 2, kH / 4);
    EXPECT_GT(textPixels, 150) << "the altitude read-out is drawn";
    EXPECT_EQ(differingPixels(hidden, noText, 0, kH / 3, kW, kH), 0) << "and nowhere else";

    const RenderStats& st = win->stats();
    // The lower bound catches a nearly empty frame, the upper one a scene that has become too
    // heavy.
    EXPECT_GT(st.triangles, 1000u);
    EXPECT_LE(st.triangles, 60000u);
}

TEST_F(RenderSceneTest, BelowFullSizeTheWorldIsStretchedUprightInPlaceAndTheTextStaysFullSize) {
    RenderScene s = RenderScene::build();
    frame();
    const Picture full = frame(0.0);
    // At 0.6 the 640x360 world would be drawn at 384x216 and stretched back up.
    engine::RenderQuality::setDynamicScale(0.6f);
    frame(0.0); // the smaller target is made
    const Picture small = frame(0.0);
    // The scale is a global setting, so it goes back to full size before the checks, and a failing
    // one cannot leave it lowered for the next test.
    engine::RenderQuality::setDynamicScale(1.0f);
    dump(small, "scene-scale-0.6");

    // Upright and where it was: sky at the top, ground at the bottom, the aircraft at its pixel,
    // and the broad areas the colour they are at full size.
    EXPECT_GT(meanAround(small, kW / 2, 8).b, meanAround(small, kW / 2, 8).r + 20) << "sky at the top";
    EXPECT_GT(meanAround(small, kW / 8, kH - 10).g, meanAround(small, kW / 8, kH - 10).r + 15);
    int ax, ay;
    pixelOf(*s.camera, s.aircraftPosition, ax, ay);
    Rgb plane = meanAround(small, ax, ay, 2);
    EXPECT_GT(plane.r, plane.g + 60) << "the red aircraft where the camera looks";
    // Sky, ground, the right edge at half height, and the aircraft. Means over 5 x 5 pixels even
    // out the blur of stretching, and the three channels together may drift by less than 24.
    for (const auto& [x, y] : {std::pair{kW / 2, 8}, {kW / 8, kH - 10}, {kW - 40, kH / 2}, {ax, ay}}) {
        const Rgb a = meanAround(full, x, y, 2), b = meanAround(small, x, y, 2);
        EXPECT_LT(std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b), 24) << x << "," << y;
    }
    // The read-out is drawn after the stretch, at the window's size: its glyphs are the same.
    s.readout->setText("");
    engine::RenderQuality::setDynamicScale(0.6f);
    // Drawn at the same scale as small, so the difference between the two is the glyphs and not
    // the stretching.
    const Picture smallNoText = frame(0.0);
    engine::RenderQuality::setDynamicScale(1.0f);
    const int glyphs = differingPixels(small, smallNoText, 0, 0, kW / 2, kH / 4);
    EXPECT_GT(glyphs, 150);
    // Judged against the text's own size: with 400 glyph pixels, fewer than 20 may differ between
    // the two scales.
    EXPECT_LT(differingPixels(full, small, 0, 0, kW / 2, kH / 4), glyphs / 20) << "the text is not stretched";
}

TEST_F(RenderSceneTest, SharedMaterialTextureChangeShowsOnEveryRendererUsingIt) {
    RenderScene s = RenderScene::build();
    auto& twin = GameObject::create("Twin");
    // The boxes are 10 wide and their centres 18 apart, which leaves a gap of 8 between them, so
    // each sample falls on its own box.
    twin.transform().setPosition(s.aircraftPosition + Vector3{18, 0, 0});
    twin.addComponent<MeshRenderer>(MeshGenerator::box({10, 3, 12}), s.aircraftPaint);
    int ax, ay, bx, by;
    pixelOf(*s.camera, s.aircraftPosition, ax, ay);
    pixelOf(*s.camera, twin.transform().position(), bx, by);
    frame();

    auto blue = Texture::create("scheme", 4, 4, Color::blue());
    // The red tint is removed first, so that it cannot colour the blue texture.
    s.aircraftPaint->setColor(Color::white());
    s.aircraftPaint->setMainTexture(blue);
    s.aircraftPaint->setTexture("_DetailAlbedoMap", blue);
    Picture shot = frame(0.0);
    // The material was changed once, through the scene's pointer; the twin must show it too, since
    // both renderers hold the same material.
    for (auto [x, y] : {std::pair{ax, ay}, std::pair{bx, by}}) {
        Rgb c = meanAround(shot, x, y, 2);
        EXPECT_GT(c.b, c.r + 60) << "blue paint at " << x << "," << y;
    }

    // A decal over the paint: opaque yellow everywhere shows yellow.
    s.aircraftPaint->setTexture("_DeltaAlbedoMap", Texture::create("decal", 2, 2, Color::yellow()));
    Rgb decal = meanAround(frame(0.0), ax, ay, 2);
    EXPECT_GT(decal.r, decal.b + 60);
    EXPECT_GT(decal.g, decal.b + 60);
}

TEST_F(RenderSceneTest, CullingSkipsWhatTheCameraCannotSeeAndSkiesDiffer) {
    RenderScene s = RenderScene::build();
    frame();
    // Copied as numbers, because stats() is read again after later frames and must be compared
    // with this one.
    const uint32_t culledBefore = win->stats().culled;
    const uint64_t trisBefore = win->stats().triangles;

    auto heavy = MeshGenerator::sphere(5, 64, 32); // ~4k triangles
    auto& far = GameObject::create("BeyondFarClip");
    // 2600 units out is well past the far plane at 2000, even with the sphere's radius of 5.
    far.transform().setPosition(s.camera->transform().position() + s.camera->transform().forward() * 2600);
    far.addComponent<MeshRenderer>(heavy, s.aircraftPaint);
    auto& behind = GameObject::create("BehindCamera");
    behind.transform().setPosition(s.camera->transform().position() - s.camera->transform().forward() * 50);
    behind.addComponent<MeshRenderer>(heavy, s.aircraftPaint);
    auto& ahead = GameObject::create("Ahead");
    // The one sphere in view. It shows that the mesh is drawn when visible, so the other two were
    // left out because of where they are.
    ahead.transform().setPosition(s.aircraftPosition + Vector3{0, 10, 60});
    ahead.addComponent<MeshRenderer>(heavy, s.aircraftPaint);
    Picture day = frame(0.0);
    // Exactly two more objects are culled, and the triangle count grows by one sphere, not three.
    EXPECT_EQ(win->stats().culled, culledBefore + 2);
    EXPECT_EQ(win->stats().triangles, trisBefore + heavy->triangleCount());

    // The storm sky is darker than the day sky; the night sky darker still.
    RenderSettings::setSkybox(Material::sky(SkyKind::Storm));
    Picture storm = frame(0.0);
    RenderSettings::setSkybox(Material::sky(SkyKind::Night));
    Picture night = frame(0.0);
    RenderSettings::setSkybox(Material::sky(SkyKind::Dusk));
    dump(frame(0.0), "dusk");
    RenderSettings::setSkybox(Material::sky(SkyKind::Cloudy));
    dump(frame(0.0), "cloudy");
    dump(storm, "storm");
    dump(night, "night");
    // All three pictures hold the same objects, so this 13 x 13 square near the top edge compares
    // the skies alone.
    Rgb d = meanAround(day, kW / 2, 10, 6), st = meanAround(storm, kW / 2, 10, 6),
        n = meanAround(night, kW / 2, 10, 6);
    EXPECT_LT(st.luminance(), d.luminance() - 30);
    EXPECT_LT(n.luminance(), st.luminance());
}

TEST_F(RenderSceneTest, ParticlesShowAndTransparentObjectsBlend) {
    RenderScene s = RenderScene::build();
    int ax, ay;
    Vector3 spot = s.aircraftPosition + Vector3{0, 8, 0};
    pixelOf(*s.camera, spot, ax, ay);
    Picture before = frame();

    auto& smoke = GameObject::create("Smoke");
    smoke.transform().setPosition(spot);
    auto& ps = smoke.addComponent<ParticleSystem>();
    // No steady emission, no speed and a point shape: the five particles emitted by hand stay on
    // the spot whose pixels are checked, and the count does not depend on time.
    ps.setEmissionRate(0);
    ps.setStartSpeed(0);
    ps.setStartSize(6);
    ps.setStartColor(Color(1, 1, 0, 1));
    ps.setShape(ParticleShape::Point);
    ps.emit(5);
    Picture withSmoke = frame(0.0);
    EXPECT_GT(differingPixels(before, withSmoke, ax - 20, ay - 20, ax + 20, ay + 20), 50);
    EXPECT_GT(win->stats().particles, 0u);
    ps.stop(true);

    // Half-transparent white glass in front of the aircraft: lighter than the paint, still reddish.
    auto glass = Material::create("Glass", Color(1, 1, 1, 0.5f));
    glass->setTransparent(true);
    // Unlit, so the pane's white does not depend on the angle of the sun.
    glass->setLit(false);
    auto& pane = GameObject::create("Pane");
    // The aircraft's near face is at z = 34 and the pane spans 31.9 to 32.1, so it stands between
    // the camera and the paint without touching it.
    pane.transform().setPosition(s.aircraftPosition + Vector3{0, 0, -8});
    pane.addComponent<MeshRenderer>(MeshGenerator::box({14, 8, 0.2f}), glass);
    int px, py;
    pixelOf(*s.camera, s.aircraftPosition, px, py);
    Rgb paint = meanAround(before, px, py, 2);
    Rgb blended = meanAround(frame(0.0), px, py, 2);
    // An even mix with white lifts the weak channels most: a green of 60 becomes about (60 + 255)
    // / 2 = 157, while red stays ahead of blue.
    EXPECT_GT(blended.g, paint.g + 40);
    EXPECT_GT(blended.r, blended.b);
}

TEST_F(RenderSceneTest, UiShapesAndTextInEveryScriptDraw) {
    RenderScene s = RenderScene::build();
    // Cleared before the baseline is taken, so the altitude text is in neither picture.
    s.readout->setText("");
    Picture blank = frame();
    Canvas& canvas = UiBuilder::canvas("Labels", 5);
    struct Label {
        const char* text;
        float y;
    };
    // Latin, Arabic, Chinese and Thai: between them they need right-to-left order, joined letters,
    // a large character set and stacked marks.
    const Label labels[] = {{"Hello", 300}, {"مرحبا بالعالم", 200}, {"你好世界", 100}, {"สวัสดี", 0}};
    for (const Label& l : labels)
        UiBuilder::text(canvas.gameObject(), l.text, UiPlacement::centered({-300, l.y}, {500, 90}), l.text,
                        60, TextAnchor::MiddleCenter, Color::black());
    UiBuilder::image(canvas.gameObject(), "Star", UiPlacement::centered({400, 200}, {120, 120}),
                     Color::yellow(), ImageShape::Star);
    auto& panel =
        UiBuilder::image(canvas.gameObject(), "Panel", UiPlacement::centered({400, -150}, {240, 140}),
                         Color(0.1f, 0.2f, 0.6f, 1), ImageShape::RoundedRect);
    panel.setCornerRadius(30);
    Picture shot = frame(0.0);
    dump(shot, "ui");
    // Reference 1280x720 maps to the 640x360 window at half scale.
    auto box = [&](float cx, float cy, float w, float h) {
        // Labels are placed from the centre with y upwards; this turns that into window pixels.
        // The star at (400, 200), 120 wide and high, gives x 490 to 550 and y 50 to 110.
        int x0 = int((640 + cx - w / 2) / 2), x1 = int((640 + cx + w / 2) / 2);
        int y0 = int((360 - cy - h / 2) / 2), y1 = int((360 - cy + h / 2) / 2);
        return differingPixels(blank, shot, x0, y0, x1, y1);
    };
    for (const Label& l : labels)
        EXPECT_GT(box(-300, l.y, 500, 90), 80) << "glyphs drawn for " << l.text;
    // 800 of the star's 60 x 60 = 3600 pixels, low enough for the gaps between its points.
    EXPECT_GT(box(400, 200, 120, 120), 800) << "the star";
    // The rounded panel fills its middle but leaves its corners.
    int pcx = (640 + 400) / 2, pcy = (360 + 150) / 2;
    Rgb mid = meanAround(shot, pcx, pcy, 2);
    EXPECT_GT(mid.b, mid.r + 60);
    // The panel is 120 x 70 pixels, so its corner lies at (460, 220). The radius of 30 becomes 15
    // pixels, and the 3 x 3 square tested here lies wholly outside that arc, so not one pixel may
    // change.
    EXPECT_EQ(differingPixels(blank, shot, pcx - 60, pcy - 35, pcx - 57, pcy - 32), 0) << "rounded corner";
}

TEST_F(RenderSceneTest, StillFramesAreIdenticalAndScreenshotsLoadBack) {
    RenderScene::build();
    // One frame with time passing comes first; the two compared are both drawn with time standing
    // still.
    frame();
    Picture a = frame(0.0), b = frame(0.0);
    EXPECT_EQ(a.rgba, b.rgba) << "software GL gives the same picture for the same scene";
    std::string path = ::testing::TempDir() + "skyhop_render_test.png";
    ASSERT_TRUE(platform::GlScreenshot::writePng(path, a));
    int w = 0, h = 0, n = 0;
    // Asks for four channels whatever the file holds, so the data has the same layout as a.rgba; n
    // would tell the file's own count.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(w, kW);
    EXPECT_EQ(h, kH);
    // Compares every byte, so a picture written upside down or with channels swapped would fail.
    EXPECT_EQ(std::vector<uint8_t>(data, data + size_t(w) * h * 4), a.rgba) << "rows in file order";
    stbi_image_free(data);
    std::remove(path.c_str());
}

} // namespace
