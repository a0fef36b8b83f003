// What the zones along a route do to the two kinds of follower, and the shared target speed of
// the race opponents.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Prefs.h"
#include "game/flight/AeroplaneController.h"
#include "game/missions/manager2.h"
#include "game/traffic/TrafficController.h"
#include "game/traffic/newtrafficrace.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 64.0;

// A follower flying along +z through one zone 40 m ahead, with the race manager, the
// player's aircraft and the player's finish trigger in the scene.
class ZoneTest : public ::testing::Test {
  protected:
    Runtime rt;
    manager2* race = nullptr;
    AeroplaneController* player = nullptr;
    BoxCollider* finish = nullptr;
    GameObject* button = nullptr;

    void SetUp() override {
        newtrafficrace::carSpeed = 300.2f;
        Prefs::setInt("modedb", 1);
        // The manager and the aircraft only receive calls here: their objects stay asleep.
        GameObject& m = GameObject::create("RaceManager");
        m.setActive(false);
        race = &m.addComponent<manager2>();
        GameObject& p = GameObject::create("Player");
        p.setActive(false);
        player = &p.addComponent<AeroplaneController>();
        player->ManagerOBJ2 = Ref<manager2>(race);
        AeroplaneController::instance = Ref<AeroplaneController>(player);
        GameObject& f = GameObject::create("Finish");
        f.setTag("completelvl");
        finish = &f.addComponent<BoxCollider>();
        finish->setIsTrigger(true);
        f.transform().setPosition({500, 0, 0});
        button = &GameObject::create("Speed3x");
        button->setActive(false);
    }
    void TearDown() override { AeroplaneController::instance = {}; }

    void zone(const std::string& tag, float z = 40.0f) {
        GameObject& g = GameObject::create(tag);
        g.setTag(tag);
        g.transform().setPosition({0, 0, z});
        auto& box = g.addComponent<BoxCollider>();
        box.setSize({80, 80, 10});
        box.setIsTrigger(true);
    }

    template <class T> T& follower(float x, float speed) {
        GameObject& group = GameObject::create("Path");
        GameObject& w = GameObject::create("W", &group);
        w.transform().setPosition({x, 0, 100000});
        GameObject& g = GameObject::create("Opponent");
        g.setActive(false);
        g.setTag("traffic");
        g.transform().setPosition({x, 0, 0});
        g.addComponent<BoxCollider>().setSize({4, 2, 6});
        g.addComponent<Rigidbody>().setIsKinematic(true);
        auto& f = g.addComponent<T>();
        f.PathGroup = group.ref();
        f.objman2 = Ref<manager2>(race);
        f.currentSpeed = speed;
        if constexpr (std::is_same_v<T, newtrafficrace>)
            f.speed3x = button->ref();
        else
            f.carSpeed = speed;
        g.setActive(true);
        return f;
    }

    // Flies until the follower is past the zone.
    void flyThrough(RouteFollower& f) {
        for (int i = 0; i < 400 && f.transform().position().z < 60.0f; ++i)
            rt.runFrame(kFrame);
        rt.runFrame(kFrame);
    }
};

} // namespace

TEST_F(ZoneTest, EachZoneForBothKindsOfFollower) {
    struct Case {
        const char* tag;
        bool race;               // newtrafficrace, else TrafficController
        float carSpeedAfter;     // the follower's own or the shared target
        float currentSpeedAfter; // < 0: not reset (keeps flying at about its speed)
        int finishers;
        bool playerFailed;
        bool buttonShown;
    } cases[] = {
        {"completeleveltrigger", false, 30, -1, 1, false, false},
        {"completeleveltrigger", true, 30, -1, 1, false, false},
        {"endingpoint", false, 0, 0, 0, false, false},
        {"endingpoint", true, 120, 120, 0, false, false},
        {"et", false, 30, -1, 0, false, false},
        {"et", true, 220, 220, 0, false, false},
        {"fastagain", false, 30, -1, 0, false, false},
        {"fastagain", true, 320, 320, 0, false, false},
        {"failing", false, 30, -1, 0, false, false},
        {"failing", true, 30, -1, 0, true, false},
        {"speedfastbtnonn", false, 30, -1, 0, false, false},
        {"speedfastbtnonn", true, 30, -1, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tag << (c.race ? " newtrafficrace" : " TrafficController"));
        race->counter = 0;
        race->cancelInvoke(); // a failed race freezes the game a little later
        Time::setTimeScale(1.0f);
        player->CallOnce = true;
        finish->enabled = true;
        button->setActive(false);
        newtrafficrace::carSpeed = 30.0f; // so that a zone's value stands out
        zone(c.tag);
        RouteFollower& f = c.race ? static_cast<RouteFollower&>(follower<newtrafficrace>(0, 30))
                                  : static_cast<RouteFollower&>(follower<TrafficController>(0, 30));
        // Far enough to enter the zone, not far enough for the speed to move much afterwards.
        for (int i = 0; i < 200 && f.transform().position().z < 40.0f; ++i)
            rt.runFrame(kFrame);
        rt.runFrame(kFrame);
        EXPECT_FLOAT_EQ(f.targetSpeed(), c.carSpeedAfter);
        if (c.currentSpeedAfter >= 0) {
            EXPECT_NEAR(f.currentSpeed, c.currentSpeedAfter, 0.02f * c.currentSpeedAfter + 0.01f);
        } else {
            EXPECT_NEAR(f.currentSpeed, 30.0f, 0.5f);
        }
        EXPECT_EQ(race->counter, c.finishers);
        EXPECT_EQ(!player->CallOnce, c.playerFailed);
        EXPECT_EQ(!finish->enabled, c.playerFailed); // the finish stops listening
        EXPECT_EQ(button->activeSelf(), c.buttonShown);
        for (GameObject* g : std::vector<GameObject*>(allGameObjects()))
            if (g->name() == c.tag || g->name() == "Opponent" || g->name() == "Path") GameObject::destroy(g);
        rt.runFrame(kFrame);
    }
}

TEST_F(ZoneTest, SharedTargetRaisedForAllButOnlyTheEnteringOneJumps) {
    zone("fastagain");
    auto& first = follower<newtrafficrace>(0, 100);
    auto& second = follower<newtrafficrace>(200, 100); // beside the zone, never in it
    newtrafficrace::carSpeed = 100.0f;
    for (int i = 0; i < 60 && first.transform().position().z < 40.0f; ++i)
        rt.runFrame(kFrame);
    EXPECT_FLOAT_EQ(newtrafficrace::carSpeed, 320.0f);
    EXPECT_FLOAT_EQ(first.currentSpeed, 320.0f);
    EXPECT_LT(second.currentSpeed, 110.0f);
    const float before = second.currentSpeed;
    rt.advanceFrames(64, kFrame);
    EXPECT_GT(second.currentSpeed, before + 50.0f); // heading for 320, slowly
    EXPECT_LT(second.currentSpeed, 320.0f - 50.0f);
}

TEST_F(ZoneTest, OneFollowerStoppedForGoodOthersKeepTheirOwnSpeed) {
    zone("endingpoint");
    auto& stopped = follower<TrafficController>(0, 50);
    auto& other = follower<TrafficController>(200, 50);
    flyThrough(stopped);
    const Vector3 at = stopped.transform().position();
    rt.advanceFrames(128, kFrame);
    EXPECT_EQ(stopped.transform().position(), at);
    EXPECT_FLOAT_EQ(other.carSpeed, 50.0f);
    EXPECT_GT(other.transform().position().z, 100.0f);
}

TEST_F(ZoneTest, TheFinishReportIsLostWithoutARaceManager) {
    zone("completeleveltrigger");
    auto& f = follower<TrafficController>(0, 50);
    f.objman2 = {};
    flyThrough(f);
    EXPECT_EQ(race->counter, 0);
    f.objman2 = Ref<manager2>(race);
    f.calculateposition(); // the scene event reports like the zone
    EXPECT_EQ(race->counter, 1);
}
