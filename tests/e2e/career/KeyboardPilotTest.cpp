// A person at the keyboard flies career level 1: they press keys and read the HUD (the
// pointer to the next ring or the runway, the speed and the altitude, the buttons on show),
// nothing else. They take off, fly through every ring and land on the runway.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "content/career/CareerScene.h"
#include "content/career/CheckpointPointer.h"
#include "content/landscape/LandscapeScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputBindings.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "game/state/SceneNames.h"
#include "game/missions/manager.h"

using engine::GameObject;
using engine::Input;
using engine::KeyCode;

namespace {

constexpr double kFrame = 1.0 / 30.0;

// Holds a key while the pilot wants more of its axis, knowing a key eases its axis in and out
// over InputBindings::kKeyRamp seconds.
struct KeyAxis {
    KeyCode plus, minus;
    float felt = 0; // what the pilot reckons the axis reads now
    void want(float v) {
        const float step = static_cast<float>(kFrame) / engine::InputBindings::kKeyRamp;
        // Aiming for v: push while short of it; a value between the middle and v is held by
        // pushing on and off, as a person taps a key.
        const bool up = v > 0 ? felt < v : v > felt + step * 0.5f;
        const bool down = v < 0 ? felt > v : v < felt - step * 0.5f;
        Input::setKey(plus, up);
        Input::setKey(minus, down);
        // A held key pushes its way; with neither held the axis eases back towards the middle.
        if (up)
            felt = std::min(1.0f, felt + step);
        else if (down)
            felt = std::max(-1.0f, felt - step);
        else
            felt = felt > 0 ? std::max(0.0f, felt - step) : std::min(0.0f, felt + step);
    }
};

struct KeyboardPilot : ::testing::Test {
    engine::Runtime rt;
    KeyAxis roll{KeyCode::RightArrow, KeyCode::LeftArrow};
    KeyAxis pitch{KeyCode::UpArrow, KeyCode::DownArrow}; // up: nose down, as on a real stick
    bool trace = std::getenv("SKYHOP_PILOT_TRACE") != nullptr;

    KeyboardPilot() {
        engine::Log::setSink([](engine::LogLevel, std::string_view) {});
        rt.setPrefs(std::make_unique<engine::MemoryPrefsStore>());
        content::registerLandscapes(rt.scenes());
        content::CareerScene::registerScenes(rt.scenes(), content::CareerScene::defaultCareerTable());
    }
    ~KeyboardPilot() override {
        Input::releaseAll();
        engine::Log::setSink({});
    }

    // What the HUD shows.
    static int readout(const char* tag) {
        GameObject* g = GameObject::findWithTag(tag);
        auto* t = g ? g->getComponent<engine::Text>() : nullptr;
        return t ? std::atoi(t->text().c_str()) : 0;
    }
    static bool shown(const char* name) {
        GameObject* g = GameObject::find(name);
        return g && g->activeInHierarchy();
    }
    static GameObject* anywhere(const char* name) {
        for (GameObject* g : engine::allGameObjects())
            if (g->name() == name) return g;
        return nullptr;
    }
    void tap(KeyCode k) {
        Input::setKey(k, true);
        rt.runFrame(kFrame);
        Input::setKey(k, false);
    }
    void throttle(int speed, int wanted) {
        Input::setKey(KeyCode::LeftShift, speed < wanted - 8);
        Input::setKey(KeyCode::LeftControl, speed > wanted + 12);
    }
};

} // namespace

TEST_F(KeyboardPilot, TakesOffFliesThroughEveryRingAndLandsOnLevelOne) {
    engine::Prefs::setInt("modedb", 0);
    engine::Prefs::setInt("WhichLevel", 0);
    engine::Prefs::setInt("currentplane", 1);
    rt.scenes().loadScene(content::CareerScene::kSceneNumber);
    rt.advanceSeconds(3.5, kFrame); // the loading screen
    tap(KeyCode::Return);           // PLAY
    GameObject* pointerObj = anywhere("CheckpointPointer");
    ASSERT_NE(pointerObj, nullptr);
    auto* pointer = pointerObj->getComponent<content::CheckpointPointer>();

    enum class Phase { TakeOff, Route, Final, Rollout } phase = Phase::TakeOff;
    int ringsSeen = 0;
    bool completed = false;
    for (double t = 0; t < 400.0 && !completed; t += kFrame) {
        const int speed = readout(tags::Speed), altitude = readout(tags::Alti);
        if (shown("UICanvas/MissionComplete")) completed = true;
        if (shown("UICanvas/Fail")) {
            auto* reason = GameObject::find("UICanvas/Fail/Reason")->getComponent<engine::Text>();
            FAIL() << "failed at t=" << t << " in phase " << static_cast<int>(phase) << ": "
                   << reason->text();
        }
        if (shown("HUDPANEL/GearUp") || shown("HUDPANEL/GearDown")) tap(KeyCode::G);
        ringsSeen = std::max(ringsSeen, pointer->passed());

        // Where the pointer stands, as fractions of the way to the screen's edge.
        const float x = std::clamp(pointer->where().x / 320.0f, -1.0f, 1.0f);
        const float y = std::clamp(pointer->where().y / 220.0f, -1.0f, 1.0f);
        switch (phase) {
        case Phase::TakeOff:
            Input::setKey(KeyCode::LeftShift, true);
            pitch.want(speed > 150 ? -0.12f : 0.0f);
            roll.want(0.0f);
            // The altitude read-out counts from ten metres under the aircraft: climbing out.
            if (speed > 150 && altitude > 45) {
                phase = Phase::Route;
                tap(KeyCode::V); // the cockpit view: the pointer stands where the nose looks
            }
            break;
        case Phase::Route: {
            throttle(speed, 170);
            roll.want(std::clamp(1.0f * x, -0.3f, 0.3f));
            // In view, the nose follows the mark; while turning towards an arrow at the edge,
            // hold a safe height by the altitude read-out (a banked turn sinks).
            float p = pointer->onScreen() ? std::clamp(-0.5f * y, -0.12f, 0.1f)
                                          : std::clamp((altitude - 80) * 0.005f, -0.12f, 0.08f);
            if (altitude < 40) p = std::min(p, -0.1f);
            pitch.want(pointer->shown() ? p : 0.0f);
            if (pointer->landing() && pointer->onFinal()) phase = Phase::Final;
            break;
        }
        case Phase::Final:
            throttle(speed, 140);
            roll.want(std::clamp(0.6f * x, -0.25f, 0.25f));
            // The aircraft flies a little below where its nose points: keep the mark a little
            // under the middle of the screen, and ease the descent close to the ground.
            pitch.want(std::clamp(-0.35f * (y + 0.09f), -0.15f, altitude < 12 ? 0.03f : 0.2f));
            if (altitude <= 2) phase = Phase::Rollout;
            break;
        case Phase::Rollout:
            Input::setKey(KeyCode::LeftShift, false);
            Input::setKey(KeyCode::LeftControl, true);
            Input::setKey(KeyCode::Space, true);
            roll.want(0.0f);
            pitch.want(-0.05f);
            break;
        }
        if (trace && static_cast<int>(t / kFrame) % 15 == 0)
            std::printf(
                "t=%.0f phase=%d spd=%d alt=%d ptr=(%.0f %.0f) on=%d land=%d final=%d dist=%d rings=%d/%d\n",
                t, static_cast<int>(phase), speed, altitude, pointer->where().x, pointer->where().y,
                pointer->onScreen(), pointer->landing(), pointer->onFinal(), pointer->distance(),
                pointer->passed(), pointer->total());
        rt.runFrame(kFrame);
    }
    EXPECT_TRUE(completed) << "ended in phase " << static_cast<int>(phase);
    EXPECT_EQ(ringsSeen, pointer->total());
    EXPECT_GE(pointer->total(), 4);
}
