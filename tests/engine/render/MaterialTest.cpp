/*
 * Checks that materials are shared by reference until a renderer asks for its own instance, and
 * that generated textures hold the pixels they promise. Renderers reach a material through a
 * shared pointer, so a change made through one holder is seen by the others. A material also
 * carries named texture slots, a version that grows on change and a render queue. The texture
 * tests need no runtime, as they work on pixel data alone.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/MeshGenerator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureGenerator.h"

using namespace engine;

namespace {

class MaterialTest : public ::testing::Test {
  protected:
    Runtime runtime;
};

// The paint shop sets a texture on a shared material: every aircraft that uses it shows it,
// and a renderer's own instance keeps its textures apart from the shared one.
TEST_F(MaterialTest, TextureChangeOnSharedMaterialShowsOnEveryRenderer) {
    auto mat = Material::create("Plane paint", Color::white());
    auto mesh = MeshGenerator::box();
    auto& a = GameObject::create("PlaneA").addComponent<MeshRenderer>(mesh, mat);
    auto& b = GameObject::create("PlaneB").addComponent<MeshRenderer>(mesh, mat);
    auto& c = GameObject::create("PlaneC").addComponent<MeshRenderer>(mesh, mat);
    // The instance is taken before any texture is set on the shared material, so the later check
    // for an empty main texture shows that changes to the original do not reach it.
    auto own = c.material(); // instance from here on
    runtime.advanceFrames(1);

    auto scheme = TextureGenerator::stripes(32, 4, Color::red(), Color::white(), false, "scheme2");
    auto decal = TextureGenerator::decal(DecalShape::Star, 32, Color::yellow());
    mat->setMainTexture(scheme);
    mat->setTexture("_DetailAlbedoMap", scheme);
    mat->setTexture("_DeltaAlbedoMap", decal);

    for (MeshRenderer* r : {&a, &b}) {
        EXPECT_EQ(r->sharedMaterial()->mainTexture(), scheme);
        EXPECT_EQ(r->sharedMaterial()->getTexture("_DetailAlbedoMap"), scheme);
        EXPECT_EQ(r->sharedMaterial()->getTexture("_DeltaAlbedoMap"), decal);
    }
    // Once the instance exists, the shared accessor of this renderer returns it too, and no longer
    // the material it was created with.
    EXPECT_EQ(own, c.sharedMaterial());
    EXPECT_EQ(c.sharedMaterial()->mainTexture(), nullptr);
    EXPECT_EQ(c.material(), own) << "the instance is made once";
    // The separation is checked in the other direction as well: colouring the instance must leave
    // the original white.
    own->setColor(Color::blue());
    EXPECT_EQ(mat->color(), Color::white());

    // Editing the texture's pixels shows too: both hold the same picture.
    scheme->setPixel(0, 0, Color::green());
    EXPECT_EQ(a.sharedMaterial()->mainTexture()->getPixel(0, 0), Color::green());
}

TEST_F(MaterialTest, UnknownSlotsReadEmptyAndClearing) {
    auto mat = Material::create();
    EXPECT_EQ(mat->getTexture("_NoSuchSlot"), nullptr);
    // An unknown slot reads as a scale of one by one, which leaves texture coordinates as they
    // are.
    EXPECT_EQ(mat->textureScale("_NoSuchSlot"), Vector2(1, 1));
    // The version is read before the change, because only its growth is promised and not a
    // particular value.
    uint64_t v = mat->version();
    mat->setTexture("_DetailAlbedoMap", TextureGenerator::checker(8, 2, Color::black(), Color::white()));
    EXPECT_GT(mat->version(), v);
    // Setting a null texture empties the slot again.
    mat->setTexture("_DetailAlbedoMap", nullptr);
    EXPECT_FALSE(mat->hasTexture("_DetailAlbedoMap"));
    mat->setTransparent(true);
    // Without an explicit queue, turning transparency on moves the material to the transparent
    // queue. After 2500 is set by hand, switching transparency off must not overwrite it.
    EXPECT_EQ(mat->renderQueue(), Material::kTransparentQueue);
    mat->setRenderQueue(2500);
    mat->setTransparent(false);
    EXPECT_EQ(mat->renderQueue(), 2500) << "an explicit queue survives";
}

TEST_F(MaterialTest, SkyKindsDiffer) {
    auto day = Material::sky(SkyKind::Day), storm = Material::sky(SkyKind::Storm),
         night = Material::sky(SkyKind::Night);
    // Weighs the channels by how bright they look to the eye, so skies of different hue can be
    // compared as single numbers.
    auto lum = [](Color c) { return c.r * 0.3f + c.g * 0.59f + c.b * 0.11f; };
    EXPECT_EQ(storm->skyKind(), SkyKind::Storm);
    EXPECT_LT(lum(storm->getColor("_SkyTop")), lum(day->getColor("_SkyTop")));
    EXPECT_LT(lum(night->getColor("_SkyHorizon")), lum(storm->getColor("_SkyHorizon")));
    EXPECT_GT(storm->getFloat("_CloudCover"), day->getFloat("_CloudCover"));
}

TEST(TextureTest, GeneratorsAndPixelAccess) {
    auto checker = TextureGenerator::checker(16, 4, Color::black(), Color::white());
    EXPECT_EQ(checker->getPixel(0, 0), Color::black());
    // Cells are 4 pixels wide, so x = 4 is the first pixel of the second cell.
    EXPECT_EQ(checker->getPixel(4, 0), Color::white());
    EXPECT_EQ(checker->getPixel(-1, 0), Color::clear()) << "outside reads transparent";
    checker->setPixel(99, 99, Color::red()); // ignored, no crash

    auto grad = TextureGenerator::gradient(2, 8, Color::black(), Color::white());
    EXPECT_EQ(grad->getPixel(0, 0), Color::black());
    // Row 7 is the last of 8 and must reach the end colour exactly.
    EXPECT_EQ(grad->getPixel(0, 7), Color::white());

    auto n1 = TextureGenerator::noise(32, 4, Color::black(), Color::white(), 7);
    // The arguments are the same as for the first texture, so every byte must match.
    auto n2 = TextureGenerator::noise(32, 4, Color::black(), Color::white(), 7);
    EXPECT_EQ(n1->rgba, n2->rgba) << "deterministic";

    // A zero or negative size still has to give a usable texture; the width of 0 is raised to 1.
    auto bad = Texture::create("zero", 0, -3);
    EXPECT_TRUE(bad->valid());
    EXPECT_EQ(bad->width, 1);
}

TEST(TextureTest, DecalsAreOpaqueInsideAndClearOutside) {
    for (DecalShape s : {DecalShape::Circle, DecalShape::Ring, DecalShape::Star, DecalShape::Chevron,
                         DecalShape::Lightning, DecalShape::Heart, DecalShape::Flame, DecalShape::Stripes,
                         DecalShape::Checker, DecalShape::Triangle}) {
        auto t = TextureGenerator::decal(s, 64, Color::red());
        int opaque = 0;
        // Pixels take four bytes with alpha last, so starting at 3 and stepping by 4 visits the
        // alpha values only.
        for (int i = 3; i < int(t->rgba.size()); i += 4)
            opaque += t->rgba[size_t(i)] == 255;
        // Of 4096 pixels, more than 341 and fewer than 3686 must be opaque, which rules out an
        // empty picture and a filled square for each shape.
        EXPECT_GT(opaque, 64 * 64 / 12) << int(s);
        EXPECT_LT(opaque, 64 * 64 * 9 / 10) << int(s);
        EXPECT_EQ(t->getPixel(0, 0).a, 0.0f) << "corner stays clear for shape " << int(s);
    }
}

} // namespace
