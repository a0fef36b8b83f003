// The spawners: how many copies each places, where, and when it places none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "game/scenery/TranslateOverTime.h"
#include "game/state/DevMode.h"
#include "game/state/SceneNames.h"
#include "game/traffic/SpawnControl.h"
#include "game/traffic/eagle2.h"
#include "game/traffic/newai.h"
#include "game/traffic/newmaineagle.h"
#include "game/traffic/neweagle.h"
#include "game/traffic/random.h"
#include "game/traffic/spawn_random_trajet.h"

using namespace engine;

namespace {

// Gives the spawners templates that note each object they create. A test then counts and locates
// the copies without asking the spawner.
class SpawnersTest : public ::testing::Test {
  protected:
    Runtime rt;
    // Filled in the order of creation. The pointers own nothing and stay in the list after a copy
    // is destroyed, so a test that destroys copies must not read them here.
    std::vector<GameObject*> copies;

    // The developer switch is static and would otherwise stay on for later tests.
    void TearDown() override { DevMode::enabled = false; }

    // The returned function keeps a pointer to the fixture and the bare name pointer, not a copy
    // of the text. It must not run after the fixture is gone, and the name should be a string
    // literal.
    ObjectTemplate bird(const char* name = "Bird") {
        return [this, name](GameObject* parent) {
            GameObject& g = GameObject::create(name, parent);
            copies.push_back(&g);
            return &g;
        };
    }
    std::vector<float> zs() const {
        std::vector<float> out;
        for (GameObject* g : copies)
            out.push_back(g->transform().position().z);
        return out;
    }
    // The spawner is returned asleep, with its template already set, because waking it may place
    // copies; start() wakes it once the test is ready.
    template <class T> T& spawner() {
        GameObject& g = GameObject::create("Spawner");
        g.setActive(false);
        auto& s = g.addComponent<T>();
        s.template_ = bird();
        return s;
    }
    static void start(Component& c) { c.gameObject().setActive(true); }
    void frame() { rt.runFrame(0.02); }
};

} // namespace

TEST_F(SpawnersTest, BirdSpawnersByLevel) {
    struct Case {
        const char* spawner;
        int whichLevel, raceLevel;
        std::vector<float> z; // where the birds appear
    };
    // Expected positions, each a base plus 950: about 3036.7 for newmaineagle, 8116.6 for neweagle
    // and 2782 for eagle2. The second bird of newmaineagle comes 905 further on, at about 3941.7.
    const float nm = 2086.728f + 950.0f, ne = 7166.594f + 950.0f, e2 = 1832.0f + 950.0f;
    const std::vector<Case> cases{
        {"eagle2", 0, 0, {e2}},      {"eagle2", 3, 0, {}},      {"newmaineagle", 0, 0, {nm, nm + 905.0f}},
        {"newmaineagle", 1, 26, {}}, {"neweagle", 0, 25, {ne}}, {"neweagle", 2, 26, {ne}},
        {"neweagle", 30, 25, {}}, // the first race level keeps this bird out
        {"neweagle", 0, 0, {ne}},
    };
    // The spawners of earlier rows stay in the scene while the list is cleared, so one that placed
    // its birds a second time would spoil the count of a later row.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spawner) + " level " + std::to_string(c.whichLevel) + " race " +
                     std::to_string(c.raceLevel));
        copies.clear();
        // Both levels are stored before the spawner wakes, so they are in place whenever it reads
        // them during its start.
        Prefs::setInt("WhichLevel", c.whichLevel);
        Prefs::setInt("RWhichLevel", c.raceLevel);
        const std::string s = c.spawner;
        if (s == "eagle2") start(spawner<eagle2>());
        if (s == "newmaineagle") start(spawner<newmaineagle>());
        if (s == "neweagle") start(spawner<neweagle>());
        frame();
        // A fatal check, because the loop below indexes both lists up to the expected size.
        ASSERT_EQ(zs().size(), c.z.size());
        for (size_t i = 0; i < c.z.size(); ++i)
            EXPECT_NEAR(zs()[i], c.z[i], 1e-2f);
    }
}

TEST_F(SpawnersTest, SpawnControlPlacesEachTemplateAtItsLocationAndRespawns) {
    GameObject& g = GameObject::create("Spawner");
    g.setActive(false);
    auto& sc = g.addComponent<SpawnControl>();
    for (float x : {10.0f, 20.0f}) {
        GameObject& at = GameObject::create("At");
        at.transform().setPosition({x, 0, 0});
        sc.spawnerLocations.emplace_back(&at);
    }
    sc.templatestospawan = {bird("A"), bird("B")};
    start(sc);
    frame();
    ASSERT_EQ(sc.templatestoclone.size(), 2u);
    ASSERT_TRUE(sc.templatestoclone[0] && sc.templatestoclone[1]);
    EXPECT_EQ(sc.templatestoclone[1]->name(), "B");
    EXPECT_FLOAT_EQ(sc.templatestoclone[1]->transform().position().x, 20.0f);
    // This reference turns false once its object is destroyed, which is how the test tells a
    // replaced copy from one that was merely moved.
    Ref<GameObject> firstA = sc.templatestoclone[0];

    sc.Respawn();
    frame();
    // Finding the new copy under the name "A" also shows that the old one no longer answers to it.
    EXPECT_EQ(GameObject::find("A"), sc.templatestoclone[0].get());
    EXPECT_FALSE(firstA); // the old copy is gone, a new one stands in its place

    // More templates than locations: the extra one places nothing.
    sc.DestroyCloneObjects();
    frame();
    sc.templatestospawan.push_back(bird("C"));
    sc.Spawn();
    // The results keep one slot per template, so index 2 exists but is empty; users of the list
    // have to test an entry before following it.
    EXPECT_FALSE(sc.templatestoclone[2]);
    EXPECT_EQ(GameObject::find("C"), nullptr);
}

TEST_F(SpawnersTest, NewaiPlacesOneCopyWhereItStands) {
    GameObject& g = GameObject::create("Spawner");
    g.setActive(false);
    g.transform().setPosition({5, 6, 7});
    g.addComponent<newai>().prefebplayer = bird();
    g.setActive(true);
    frame();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_FLOAT_EQ(copies[0]->transform().position().y, 6.0f);
}

// The same keys are pressed with the developer switch off and then on, with the same components,
// so the switch alone explains the difference in copies.
TEST_F(SpawnersTest, KeyboardSpawnersAnswerOnlyInDeveloperMode) {
    for (const char* name : {"P1", "P2"}) {
        GameObject& p = GameObject::create(name);
        p.setTag(tags::Respawn);
    }
    GameObject& g = GameObject::create("Tools");
    auto& r = g.addComponent<traffic::random>();
    r.obj = bird();
    auto& launcher = g.addComponent<spawn_random_trajet>();
    launcher.origin = &g;
    launcher.template_ = [this](GameObject* parent) {
        GameObject& m = GameObject::create("Mover", parent);
        m.addComponent<TranslateOverTime>();
        copies.push_back(&m);
        return &m;
    };
    frame();
    for (bool dev : {false, true}) {
        SCOPED_TRACE(dev);
        copies.clear();
        DevMode::enabled = dev;
        for (KeyCode k : {KeyCode::I, KeyCode::Q}) {
            Input::setKey(k, true);
            frame();
            Input::setKey(k, false);
            frame();
        }
        // This must stop the test on a wrong count, since copies[2] is read next.
        ASSERT_EQ(copies.size(), dev ? 3u : 0u); // two birds, one mover
        if (dev) {
            EXPECT_NEAR(copies[2]->getComponent<TranslateOverTime>()->velocity.magnitude(), 5.0f, 1e-4f);
        }
    }
}
