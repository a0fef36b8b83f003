/*
 * Sticker choices are made through the menu's own methods, then checked on two sides: the value
 * stored in Keys and the sticker objects active on a display model. Loading the menu scene a
 * second time shows whether the start code restores what was stored. Paint and decals take another
 * path: their components pick a material by the menu's PlaneValue and put a texture on it, leaving
 * the stored values alone.
 */
#include "MenuFixture.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/menu/planesCustomization.h"
#include "game/menu/planesstickerscustomization.h"

using namespace menu_test;

namespace {
// Compares each object's active flag with "is this the wanted index", so a second visible sticker
// fails as surely as a missing one. An index of -1 equals no position and therefore demands that
// the whole list is hidden; an empty list passes for any index.
bool onlyShown(const Objects& list, int index) {
    for (int i = 0; i < static_cast<int>(list.size()); ++i)
        if (list[static_cast<size_t>(i)]->activeSelf() != (i == index)) return false;
    return true;
}
} // namespace

TEST_F(MenuTest, ATailStickerChosenOnOneAircraftFollowsTheCurrentAircraftToTheNextStart) {
    Keys::setPlane(2, 1);
    Keys::setPlane(5, 1);
    openMenu();
    m().AllPlaneONDirect(2);
    // Index 3 is the last sticker, as the fixture gives each list four (0 to 3).
    m().tailstickerfunction(3);
    EXPECT_EQ(Keys::tailsticker(), 3);
    EXPECT_TRUE(onlyShown(stickersOf(2).tailstickers, 3));
    m().AllPlaneONDirect(5);
    EXPECT_TRUE(onlyShown(stickersOf(5).tailstickers, -1)); // aircraft 5's model keeps its own
    EXPECT_EQ(Keys::currentplane(), 5);

    openMenu(); // the next visit restores the stored choices on the current aircraft
    EXPECT_EQ(m().PlaneValue, 5);
    EXPECT_TRUE(onlyShown(stickersOf(5).tailstickers, 3));
    EXPECT_TRUE(onlyShown(stickersOf(5).wingstickersleft, 0)); // never chosen: sticker 0
    EXPECT_TRUE(onlyShown(stickersOf(5).wingstickersright, 0));
}

TEST_F(MenuTest, RemovingAStickerStores16AndShowsNothingThenOrAtTheNextStart) {
    // No aircraft is stored here, so the menu works on aircraft 1.
    openMenu();
    m().wingstickerfunctionleft(2);
    m().removewingleft();
    // 16 lies outside the list's 0 to 3, so no sticker matches it at the next start. It has to
    // differ from the never-chosen state, which shows sticker 0, as the tail check below confirms.
    EXPECT_EQ(Keys::leftwing(), 16);
    EXPECT_TRUE(onlyShown(stickersOf(1).wingstickersleft, -1));
    openMenu();
    EXPECT_TRUE(onlyShown(stickersOf(1).wingstickersleft, -1));
    EXPECT_TRUE(onlyShown(stickersOf(1).tailstickers, 0));
}

TEST_F(MenuTest, StickerOperationsDoNothingForAnAircraftNumberOutsideTheGarage) {
    openMenu();
    // The value 2 differs from both the 1 that choosing would store and the 16 that removing would
    // store, so either write would be noticed.
    Keys::settailsticker(2);
    m().PlaneValue = 0;
    m().tailstickerfunction(1);
    m().removetail();
    EXPECT_EQ(Keys::tailsticker(), 2);
}

TEST_F(MenuTest, PaintAndDecalsChangeTheSharedMaterialsAndStoreNothing) {
    openMenu();
    auto paintMat = engine::Material::create("paint3");
    auto decalMat = engine::Material::create("decal3");
    auto scheme = engine::Texture::create("scheme2", 2, 2);
    auto decalTex = engine::Texture::create("decal1", 2, 2);
    GameObject& g = GameObject::create("Customise");
    auto& paint = g.addComponent<planesCustomization>();
    auto& decal = g.addComponent<planesstickerscustomization>();
    paint.MainMenuScript = menu;
    decal.main = menu;
    // Nine entries, one per aircraft. PlaneValue counts from 1 and the lists from 0, so aircraft 3
    // uses entry 2.
    paint.planematt.resize(9);
    paint.planetextureAray.resize(9);
    decal.maintextureh.resize(9);
    decal.newtoooo.resize(9);
    paint.planematt[2] = paintMat;
    // The null entries in front put the real texture at index 2, the number later passed to
    // SetColor; an index off by one would not deliver this texture.
    paint.planetextureAray[2].planetex = {nullptr, nullptr, scheme};
    decal.maintextureh[2] = decalMat;
    decal.newtoooo[2].arrayof = {nullptr, decalTex};
    // Read after openMenu, so anything the menu's start stores is already included.
    const int coins = Keys::TotalScore(), plane = Keys::currentplane();

    m().PlaneValue = 3;
    paint.SetColor(2);
    decal.color(1);
    EXPECT_EQ(paintMat->mainTexture(), scheme);
    EXPECT_EQ(paintMat->getTexture("_DetailAlbedoMap"), scheme);
    EXPECT_EQ(decalMat->mainTexture(), decalTex);
    EXPECT_EQ(decalMat->getTexture("_DeltaAlbedoMap"), decalTex);
    paint.SetColor(7); // not in the list: unchanged
    EXPECT_EQ(paintMat->mainTexture(), scheme);
    EXPECT_EQ(Keys::TotalScore(), coins);
    EXPECT_EQ(Keys::currentplane(), plane);
    EXPECT_EQ(Keys::Plane(3), 0);
}
