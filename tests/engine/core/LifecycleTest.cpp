/*
 * Pins down when and in which order behaviours receive their hooks. A recording behaviour appends
 * each hook to one shared list, and the tests then compare positions and counts in it. Awake,
 * enable and disable follow directly from building, activating or switching, while start and the
 * updates come from running frames. Destruction is asked for in a frame and carried out at its
 * end. The last test looks at the update loop itself while behaviours are switched on and off
 * under it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/BuildBatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {

// Shared by all recorders, so that the order between different objects can be seen. SetUp empties
// it, since events of an earlier test would otherwise be counted.
std::vector<std::string> g_events;

// Records every hook it receives as "<name>.<hook>".
class Recorder : public Behaviour {
  public:
    explicit Recorder(std::string n) : n_(std::move(n)) {}
    void onAwake() override { g_events.push_back(n_ + ".awake"); }
    void onEnable() override { g_events.push_back(n_ + ".enable"); }
    void onStart() override { g_events.push_back(n_ + ".start"); }
    void onFixedUpdate() override { g_events.push_back(n_ + ".fixed"); }
    void onUpdate() override { g_events.push_back(n_ + ".update"); }
    void onDisable() override { g_events.push_back(n_ + ".disable"); }
    void onDestroy() override { g_events.push_back(n_ + ".destroy"); }

  private:
    std::string n_;
};

// Position of the first match, or SIZE_MAX when there is none. A missing event on the left of a
// less-than check therefore fails it, but on the right it would pass, which is why the scene test
// first asserts that a.start is present.
size_t indexOf(const std::string& e) {
    for (size_t i = 0; i < g_events.size(); ++i)
        if (g_events[i] == e) return i;
    return SIZE_MAX;
}

// Each comparison adds 1 or 0, so repeated events are counted, which indexOf cannot show.
int count(const std::string& e) {
    int n = 0;
    for (auto& x : g_events)
        n += x == e;
    return n;
}

class LifecycleTest : public ::testing::Test {
  protected:
    void SetUp() override { g_events.clear(); }
    Runtime rt;
};

} // namespace

TEST_F(LifecycleTest, SceneLoadAwakesAndEnablesEverythingBeforeAnyStart) {
    rt.scenes().registerScene(1, "s", [](Scene&) {
        auto& a = GameObject::create("A");
        a.addComponent<Recorder>("a");
        auto& b = GameObject::create("B", &a);
        b.addComponent<Recorder>("b");
        auto& off = GameObject::create("Off");
        // Switched off while the scene is still being built, so the behaviour is never enabled,
        // not even briefly.
        off.addComponent<Recorder>("disabled").enabled = false;
    });
    rt.scenes().loadScene(1);
    rt.runFrame(0.02);

    // Taking the maximum checks all five at once. If one is missing, its SIZE_MAX becomes the
    // result and the comparisons below fail.
    size_t lastAwakeOrEnable = std::max({indexOf("a.awake"), indexOf("b.awake"), indexOf("a.enable"),
                                         indexOf("b.enable"), indexOf("disabled.awake")});
    ASSERT_NE(indexOf("a.start"), SIZE_MAX);
    EXPECT_LT(lastAwakeOrEnable, indexOf("a.start"));
    EXPECT_LT(lastAwakeOrEnable, indexOf("b.start"));
    EXPECT_LT(indexOf("b.awake"), indexOf("a.enable")) << "every awake of the load comes before any enable";
    // A disabled behaviour is awoken but neither enabled nor started.
    EXPECT_EQ(count("disabled.awake"), 1);
    EXPECT_EQ(count("disabled.enable"), 0);
    EXPECT_EQ(count("disabled.start"), 0);
}

TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstFixedStepAndOnlyWhenEnabled) {
    auto& g = GameObject::create("G");
    auto& r = g.addComponent<Recorder>("r");
    // Switched off before any frame has run, so no start can have happened yet.
    r.enabled = false;
    rt.advanceFrames(3, 0.02);
    EXPECT_EQ(count("r.start"), 0);
    EXPECT_EQ(count("r.fixed"), 0);

    r.enabled = true;
    // Each 0.02 frame brings one fixed step here, so three frames give three fixed and three
    // normal updates, but just one start.
    rt.advanceFrames(3, 0.02);
    EXPECT_EQ(count("r.start"), 1);
    EXPECT_LT(indexOf("r.start"), indexOf("r.fixed"));
    EXPECT_LT(indexOf("r.start"), indexOf("r.update"));
    EXPECT_EQ(count("r.fixed"), 3);
    EXPECT_EQ(count("r.update"), 3);
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenAndReactivatingEnablesWithoutASecondAwake) {
    auto& p = GameObject::create("P");
    auto& c = GameObject::create("C", &p);
    c.addComponent<Recorder>("c");
    rt.runFrame(0.02);
    // The child's own flag is untouched; it goes inactive through its parent. The hook arrives at
    // once, before another frame runs.
    p.setActive(false);
    EXPECT_FALSE(c.activeInHierarchy());
    EXPECT_EQ(count("c.disable"), 1);
    rt.runFrame(0.02);
    p.setActive(true);
    EXPECT_EQ(count("c.awake"), 1);
    EXPECT_EQ(count("c.enable"), 2);
    // Enabling happens again, but awake and start are once in a lifetime.
    EXPECT_EQ(count("c.start"), 1);
}

TEST_F(LifecycleTest, ObjectBuiltInactiveIsAwokenOnlyWhenFirstActivated) {
    auto& g = GameObject::create("G");
    // Deactivated before the component is added, so adding it must not awake it.
    g.setActive(false);
    g.addComponent<Recorder>("late");
    rt.runFrame(0.02);
    EXPECT_EQ(count("late.awake"), 0);
    // Both hooks are expected inside this call, with no frame in between.
    g.setActive(true);
    EXPECT_EQ(count("late.awake"), 1);
    EXPECT_EQ(count("late.enable"), 1);
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndThenHandlesTestFalse) {
    class Killer : public Behaviour {
      public:
        Ref<GameObject> victim;
        bool sawAliveAfterDestroy = false;
        void onUpdate() override {
            // The handle tests false once the victim is gone, so a later update does nothing.
            if (!victim) return;
            GameObject::destroy(victim.get());
            // Read in the same update as destroy(), where the handle must still test true.
            sawAliveAfterDestroy = static_cast<bool>(victim);
        }
    };
    auto& v = GameObject::create("Victim");
    auto& rec = v.addComponent<Recorder>("v");
    // The plain reference dangles once the frame has ended; this handle can still be asked whether
    // the component exists.
    Ref<Recorder> recRef(rec);
    auto& k = GameObject::create("K").addComponent<Killer>();
    k.victim = v.ref();
    // The update marks the victim, and the end of this same frame removes it.
    rt.runFrame(0.02);
    EXPECT_TRUE(k.sawAliveAfterDestroy);
    EXPECT_FALSE(k.victim);
    EXPECT_FALSE(recRef);
    EXPECT_LT(indexOf("v.disable"), indexOf("v.destroy"));
    EXPECT_EQ(GameObject::find("Victim"), nullptr);
}

TEST_F(LifecycleTest, BuildBatchAwakesTheWholeBatchBeforeAnyEnable) {
    {
        BuildBatch batch;
        auto& a = GameObject::create("A");
        a.addComponent<Recorder>("a");
        GameObject::create("B", &a).addComponent<Recorder>("b");
        // Inside the batch nothing has been awoken yet, although the object is active and
        // complete.
        EXPECT_EQ(count("a.awake"), 0);
    }
    // The child's awake comes before the parent's enable, so the batch goes hook by hook over all
    // objects, not object by object.
    EXPECT_LT(indexOf("b.awake"), indexOf("a.enable"));
}

namespace {
// Notes its number on each update; one of them, when armed, switches others on and off.
class Numbered : public Behaviour {
  public:
    explicit Numbered(int n) : n_(n) {}
    void onUpdate() override {
        g_events.push_back(std::to_string(n_));
        if (!armed) return;
        // Cleared first, so the switching happens in one update only and the following frame shows
        // its lasting effect.
        armed = false;
        for (Behaviour* b : switchOff)
            b->enabled = false;
        for (Behaviour* b : switchOn)
            b->enabled = true;
    }
    bool armed = false;
    // Plain pointers will do, as the test destroys none of these objects.
    std::vector<Behaviour*> switchOff, switchOn;

  private:
    int n_;
};
// Takes no part in the update loop at all.
class Idle : public Behaviour {};
} // namespace

// The update loop calls, in list order, exactly the behaviours that run the hook at the moment
// it reaches them, across a list much longer than a machine word: one switched off ahead of the
// loop is skipped, one switched off behind it has already run, one switched on again joins the
// end of the list and runs in the same frame.
TEST_F(LifecycleTest, UpdatesReachWhoeverRunsAtTheMomentTheLoopGetsThere) {
    std::vector<Numbered*> all;
    for (int i = 0; i < 140; ++i) {
        auto& g = GameObject::create("N" + std::to_string(i));
        // Every third object also carries a behaviour without an update, so those that do update
        // are not neighbours among all behaviours.
        if (i % 3 == 2) g.addComponent<Idle>();
        all.push_back(&g.addComponent<Numbered>(i));
    }
    // Lets everything start and update once, before the order is disturbed.
    rt.advanceFrames(1, 0.02);
    all[1]->enabled = false;
    all[70]->armed = true;
    // Seen from 70, numbers 100 and 129 are still to come and must be skipped, while 3 has already
    // run in this frame.
    all[70]->switchOff = {all[100], all[3], all[129]};
    all[70]->switchOn = {all[1]};
    // Drops what the first frame recorded, so only the disturbed frame is compared.
    g_events.clear();
    rt.advanceFrames(1, 0.02);
    std::vector<std::string> expected;
    auto add = [&](int i) { expected.push_back(std::to_string(i)); };
    // In list order without 1, 100 and 129, then 1 at the end: 137 + 1 = 138 entries. Number 3 is
    // still among them.
    for (int i = 0; i < 140; ++i)
        if (i != 1 && i != 100 && i != 129) add(i);
    add(1);
    EXPECT_EQ(g_events, expected);

    g_events.clear();
    rt.advanceFrames(1, 0.02);
    expected.clear();
    // Now 3 is missing as well, and 1 keeps its new place at the end: 136 + 1 = 137 entries.
    for (int i = 0; i < 140; ++i)
        if (i != 1 && i != 3 && i != 100 && i != 129) add(i);
    add(1);
    EXPECT_EQ(g_events, expected);
}
