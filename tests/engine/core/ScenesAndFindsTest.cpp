/*
 * Covers how scenes replace one another and which objects the finds can see. The fixture registers
 * builders that each create one named root object, so looking for that name tells whether a scene
 * is loaded. Outside a frame or callback a load takes effect at once. Asked for within one, it is
 * held back until that has ended, so the running code keeps its objects. An asynchronous load lets
 * the old scene run for another frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/DeferredChanges.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {
struct Ticker : Behaviour {
    // Has to be set before the first update, which writes through it unchecked.
    int* updates = nullptr;
    void onUpdate() override { ++*updates; }
};

class ScenesTest : public ::testing::Test {
  protected:
    // Only registers the builders; nothing is created until a test loads a scene, by build index
    // or by name.
    void SetUp() override {
        rt.scenes().registerScene(1, "mainmenu",
                                  [](Scene&) { GameObject::create("MenuRoot").setTag("Menu"); });
        rt.scenes().registerScene(2, "career", [](Scene&) { GameObject::create("LevelRoot"); });
        rt.scenes().registerScene(10, "coast", [](Scene&) { GameObject::create("Terrain"); });
    }
    Runtime rt;
};
} // namespace

TEST_F(ScenesTest, PersistentObjectSurvivesASingleLoad) {
    rt.scenes().loadScene(1);
    auto& ads = GameObject::create("AdsManager");
    // Without this the object would go with the menu scene at the next single load.
    GameObject::dontDestroyOnLoad(ads);
    rt.scenes().loadScene("career");
    EXPECT_EQ(GameObject::find("MenuRoot"), nullptr);
    EXPECT_NE(GameObject::find("AdsManager"), nullptr);
    EXPECT_EQ(rt.scenes().activeScene().buildIndex, 2);
    EXPECT_EQ(rt.scenes().activeScene().name, "career");
}

TEST_F(ScenesTest, AdditiveLoadKeepsTheFirstSceneActive) {
    rt.scenes().loadScene(2);
    rt.scenes().loadScene("coast", LoadSceneMode::Additive);
    EXPECT_NE(GameObject::find("LevelRoot"), nullptr);
    EXPECT_NE(GameObject::find("Terrain"), nullptr);
    EXPECT_EQ(rt.scenes().activeScene().name, "career");
    // Both scenes stay loaded, but the active one remains the scene that was there first.
    EXPECT_EQ(rt.scenes().loadedScenes().size(), 2u);
}

TEST_F(ScenesTest, AsyncLoadCompletesOnALaterFrameWhileTheOldSceneRuns) {
    rt.scenes().loadScene(1);
    int updates = 0;
    auto& t = GameObject::find("MenuRoot")->addComponent<Ticker>();
    t.updates = &updates;
    // The component dies with its scene, so the test keeps a handle it can still question
    // afterwards, not the bare reference.
    Ref<Ticker> ticker(t);
    std::shared_ptr<AsyncOperation> op;
    struct Loader : Behaviour {
        std::shared_ptr<AsyncOperation>* op;
        void onUpdate() override {
            // Asks only while op is empty, so the second update does not start another load.
            if (!*op) *op = Runtime::current().scenes().loadSceneAsync(2);
        }
    };
    GameObject::find("MenuRoot")->addComponent<Loader>().op = &op;
    rt.runFrame(0.02); // asks for the load
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->isDone);
    // The old scene gets its second update first, hence the count of 2, and the new scene is in
    // place by the time the frame returns.
    rt.runFrame(0.02); // old scene still running this frame
    EXPECT_EQ(updates, 2);
    EXPECT_TRUE(op->isDone);
    EXPECT_FALSE(ticker);
    EXPECT_EQ(rt.scenes().activeScene().buildIndex, 2);
}

TEST_F(ScenesTest, ALoadAskedForDuringAFrameHappensAtItsEnd) {
    rt.scenes().loadScene(1);
    struct Asker : Behaviour {
        bool sawMenuAfterAsking = false;
        void onUpdate() override {
            Runtime::current().scenes().loadScene(2);
            sawMenuAfterAsking = GameObject::find("MenuRoot") != nullptr;
        }
    };
    auto& a = GameObject::find("MenuRoot")->addComponent<Asker>();
    EXPECT_TRUE(a.enabled);
    // The scenes are swapped before runFrame returns. The asking component goes with the menu, so
    // a must not be used after this.
    rt.runFrame(0.02);
    EXPECT_NE(GameObject::find("LevelRoot"), nullptr);
    EXPECT_EQ(GameObject::find("MenuRoot"), nullptr);
}

TEST_F(ScenesTest, FindsSkipInactiveObjectsAndFollowPaths) {
    auto& canvas = GameObject::create("CarTiltControls");
    auto& pause = GameObject::create("Pause", &canvas);
    pause.setTag("PauseBtn");
    auto& hidden = GameObject::create("Hidden");
    hidden.setTag("PauseBtn");
    hidden.setActive(false);
    // Without the path, the name alone could mean either this object or the canvas's child.
    GameObject::create("Pause"); // a root object of the same name

    EXPECT_EQ(GameObject::find("CarTiltControls/Pause"), &pause);
    // The leading slash asks for a root object, so the child of the canvas does not match.
    EXPECT_EQ(GameObject::find("/Pause")->parent(), nullptr);
    // Two objects carry the tag, but the hidden one is left out.
    EXPECT_EQ(GameObject::findGameObjectsWithTag("PauseBtn").size(), 1u);
    // Only the canvas is switched off; its child disappears from the finds because activity is
    // judged through the parents.
    canvas.setActive(false);
    EXPECT_EQ(GameObject::find("CarTiltControls/Pause"), nullptr);
    EXPECT_EQ(GameObject::findWithTag("PauseBtn"), nullptr);
    EXPECT_EQ(canvas.child("Pause"), &pause) << "a child lookup sees inactive objects";

    struct Marker : Behaviour {};
    // Added to an inactive object, so the search by type must pass it over until the object is
    // activated.
    hidden.addComponent<Marker>();
    EXPECT_EQ(GameObject::findObjectOfType<Marker>(), nullptr);
    hidden.setActive(true);
    EXPECT_NE(GameObject::findObjectOfType<Marker>(), nullptr);
}

TEST_F(ScenesTest, ALoadAskedForInsideACallbackOutsideAFrameWaitsForTheCallbackToEnd) {
    rt.scenes().loadScene(1);
    // Declared outside the block so that it can be checked after the deferred load has taken
    // place.
    bool menuStillThere = false;
    {
        // Stands in for a callback running outside a frame; the load is carried out when this goes
        // out of scope.
        DeferredChanges deferred;
        rt.scenes().loadScene(2);
        menuStillThere = GameObject::find("MenuRoot") != nullptr;
    }
    EXPECT_TRUE(menuStillThere);
    EXPECT_EQ(GameObject::find("MenuRoot"), nullptr);
    EXPECT_NE(GameObject::find("LevelRoot"), nullptr);
}
