// The career as a player sees it: the first level's start screen and hints, the pointer to
// the next ring, the cockpit view, the warning at the edge of the world and the fail window
// that says why, the mission-complete window on a 4:3 screen, and every landscape in flight.
// SKYHOP_RENDER_DUMP=DIR keeps the pictures (docs/screenshots/career-*.png come from here).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "TestWindow.h"
#include "content/autopilot/HeadlessAutopilotRun.h"
#include "content/career/CareerScene.h"
#include "content/career/FireDrop.h"
#include "content/career/ThunderFlash.h"
#include "content/career/FlightWatch.h"
#include "content/landscape/LandscapeScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/flight/AeroplaneController.h"
#include "game/missions/manager.h"
#include "game/state/Keys.h"
#include "platform/gl/GlScreenshot.h"
#include "platform/sdl/WindowedPlatform.h"

using engine::GameObject;
using engine::Vector3;
using platform::Picture;

namespace {

constexpr double kFrame = 1.0 / 30.0;

// How much of a box (top-left origin) is far from black: a picture, not a blank screen.
float litShare(const Picture& p, int x0, int y0, int x1, int y1) {
    int lit = 0, all = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++all) {
            const uint8_t* c = p.at(x, y);
            if (c[0] + c[1] + c[2] > 60) ++lit;
        }
    return all ? float(lit) / float(all) : 0.0f;
}

class CareerPictures : public ::testing::Test {
  public: // the 4:3 picture opens its own window through these
    bool open(int w, int h) {
        engine::RenderSettings::reset();
        engine::Log::setQuiet(true);
        const platform::WindowedOptions o = render_test::testWindow(w, h);
        win = std::make_unique<platform::WindowedPlatform>(o);
        if (!win->open(rt)) return false;
        rt.setPrefs(std::make_unique<engine::MemoryPrefsStore>());
        content::registerLandscapes(rt.scenes());
        content::CareerScene::registerScenes(rt.scenes(), content::CareerScene::defaultCareerTable());
        Keys::setTotalScore(500);
        Keys::setSound(0);
        return true;
    }
    void SetUp() override {
        if (!open(1280, 720)) GTEST_SKIP() << "no display could be made: render tests skipped";
    }
    void TearDown() override {
        if (win) win->close();
        engine::RenderSettings::reset();
        engine::Log::setQuiet(false);
    }
    Picture frames(int n = 2) {
        Picture p;
        for (int i = 0; i < n; ++i) {
            win->step(kFrame);
            p = win->capture();
            win->present();
        }
        return p;
    }
    // Game time passes without drawing (flying there is not what the picture is of).
    void fly(double seconds) { rt.advanceSeconds(seconds, kFrame); }
    void level(int index, int aircraft = 1) {
        Keys::setmodedb(0);
        Keys::setWhichLevel(index);
        Keys::setcurrentplane(aircraft);
        rt.scenes().loadScene(content::CareerScene::kSceneNumber);
        fly(3.5); // the loading screen
    }
    void press(const char* name) {
        GameObject* g = GameObject::find(name);
        auto* b = g ? g->getComponent<engine::Button>() : nullptr;
        ASSERT_NE(b, nullptr) << name;
        EXPECT_TRUE(b->click()) << name;
    }
    static bool shown(const char* path) {
        GameObject* g = GameObject::find(path);
        return g && g->activeInHierarchy();
    }
    void dump(const Picture& p, const std::string& name) {
        if (const char* dir = std::getenv("SKYHOP_RENDER_DUMP"))
            platform::GlScreenshot::writePng(std::string(dir) + "/" + name + ".png", p);
    }

    engine::Runtime rt;
    std::unique_ptr<platform::WindowedPlatform> win;
};

} // namespace

TEST_F(CareerPictures, TheFirstLevelsStartScreenHintsPointerAndCockpit) {
    level(0);
    Picture start = frames();
    ASSERT_TRUE(shown("StartScreen/ObjectiveBox"));
    dump(start, "career-level1-start");
    content::HeadlessAutopilotRun::attach(); // it presses PLAY and flies
    fly(1.5);
    Picture hints = frames();
    EXPECT_TRUE(shown("NormanlCanvas/HUDPANEL/Hints/TutorialObj"));
    EXPECT_TRUE(shown("NormanlCanvas/HUDPANEL/InputHint"));
    EXPECT_GT(litShare(hints, 0, 0, 1280, 720), 0.5f);
    dump(hints, "career-level1-hints");

    fly(14.0); // climbing out towards the first ring
    Picture pointer = frames();
    EXPECT_TRUE(shown("NormanlCanvas/HUDPANEL/CheckpointPointer/Mark") ||
                shown("NormanlCanvas/HUDPANEL/CheckpointPointer/Arrow"));
    dump(pointer, "career-pointer");
    press("Cambtn");
    Picture cockpit = frames(3);
    EXPECT_GT(litShare(cockpit, 0, 0, 1280, 720), 0.5f) << "the cockpit view is a picture, not black";
    dump(cockpit, "career-cockpit");
    press("Cambtn");

    // A pad player reads the pad's words: a pad (SDL's virtual one) is plugged in and pressed.
    SDL_VirtualJoystickDesc d;
    SDL_zero(d);
    d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    d.naxes = SDL_CONTROLLER_AXIS_MAX;
    d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    d.name = "Picture Pad";
    const int index = SDL_JoystickAttachVirtualEx(&d);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    ASSERT_NE(pad, nullptr);
    for (auto trigger : {SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT})
        SDL_JoystickSetVirtualAxis(pad, trigger, -32768); // at rest
    frames(2);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 1);
    frames(3);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 0);
    Picture padWords = frames(3);
    EXPECT_NE(GameObject::find("NormanlCanvas/HUDPANEL/InputHint/Text")
                  ->getComponent<engine::Text>()
                  ->text()
                  .find("stick"),
              std::string::npos);
    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(index);
    dump(padWords, "career-pad-words");
}

TEST_F(CareerPictures, TheEdgeOfTheWorldWarnsThenFailsSayingWhy) {
    level(0);
    press("Play");
    fly(1.0);
    auto* body = GameObject::findWithTag("Player")->getComponent<engine::Rigidbody>();
    auto* watch = GameObject::find("FlightWatch")->getComponent<content::FlightWatch>();
    AeroplaneController::instance->GiveRot = false;
    AeroplaneController::instance->onGround = false;
    // Out over the land past the map's edge, heading on outwards.
    body->setPosition({watch->halfArea() - 150.0f, 260.0f, 100.0f});
    body->setRotation(engine::Quaternion::euler(0, 90, 0));
    body->setVelocity({80, 0, 0});
    fly(0.5);
    Picture warning = frames(3);
    ASSERT_TRUE(shown("NormanlCanvas/HUDPANEL/Hints/BoundaryWarning"));
    dump(warning, "career-boundary-warning");
    body->setPosition({watch->halfArea() + watch->failOutset + 60.0f, 260.0f, 100.0f});
    fly(3.0);
    Picture fail = frames(2);
    ASSERT_TRUE(shown("UICanvas/Fail"));
    EXPECT_EQ(GameObject::find("UICanvas/Fail/Reason")->getComponent<engine::Text>()->text(),
              "You left the area");
    dump(fail, "career-fail-left-the-area");
}

// The fire as the aircraft comes in (a blaze with its glow), and after the drop (steam, no
// flames), seen by an onlooker's camera on the hillside.
TEST_F(CareerPictures, TheFireBlazesThenGoesOut) {
    // A long flight to the fire: a picture-maker (the fire's rules are checked without a window).
    if (!std::getenv("SKYHOP_RENDER_DUMP")) GTEST_SKIP() << "set SKYHOP_RENDER_DUMP=DIR to make the pictures";
    level(6);
    content::HeadlessAutopilotRun::attach();
    GameObject* blaze = nullptr;
    for (GameObject* g : engine::allGameObjects())
        if (g->name() == "FireBlaze") blaze = g;
    ASSERT_NE(blaze, nullptr);
    for (double t = 0; !blaze->activeSelf() && t < 240; t += 0.5)
        fly(0.5);
    ASSERT_TRUE(blaze->activeSelf());
    fly(2.0);
    GameObject& eye = GameObject::create("Onlooker");
    auto& cam = eye.addComponent<engine::Camera>();
    cam.setDepth(50);
    cam.setFarClipPlane(3000);
    const Vector3 site = GameObject::find("FireSite")->transform().position();
    eye.transform().setPosition(site + Vector3{-100, 40, -100});
    eye.transform().setRotation(
        engine::Quaternion::lookRotation(site + Vector3{0, 22, 0} - eye.transform().position()));
    Picture burning = frames(3);
    dump(burning, "career-fire-blazing");
    auto* fire = GameObject::find("FlightWatch")->getComponent<content::FireDrop>();
    for (double t = 0; !fire->out() && t < 200; t += 0.1)
        fly(0.1);
    ASSERT_TRUE(fire->out());
    fly(1.5);
    Picture steam = frames(3);
    dump(steam, "career-fire-steam");
    fly(8.0);
    GameObject::find("UICanvas")->setActive(false); // the fire, not the window over it
    Picture out = frames(3);
    dump(out, "career-fire-out");
    // Orange flame colour near the site's middle: plenty while it burns, none once out.
    auto orange = [](const Picture& p) {
        int n = 0;
        for (int y = 200; y < 620; ++y)
            for (int x = 340; x < 940; ++x) {
                const uint8_t* c = p.at(x, y);
                if (c[0] > 200 && c[1] > 60 && c[1] < 190 && c[2] < 90) ++n;
            }
        return n;
    };
    EXPECT_GT(orange(burning), 800);
    EXPECT_LT(orange(out), orange(burning) / 10);
    GameObject::destroy(&eye);
}

TEST_F(CareerPictures, AStormFlashesWithLightning) {
    level(5); // storm in the valley
    press("Play");
    auto* flash = GameObject::find("Thunder")->getComponent<content::ThunderFlash>();
    const int before = flash->flashes();
    for (double t = 0; flash->flashes() == before && t < 20; t += kFrame)
        fly(kFrame);
    Picture lightning = frames(1);
    dump(lightning, "career-storm-lightning");
    fly(1.0);
    Picture after = frames(1);
    auto brightness = [](const Picture& p) {
        double sum = 0;
        for (int y = 0; y < p.height; y += 4)
            for (int x = 0; x < p.width; x += 4)
                sum += p.at(x, y)[0] + p.at(x, y)[1] + p.at(x, y)[2];
        return sum / (3.0 * (p.height / 4) * (p.width / 4));
    };
    EXPECT_GT(brightness(lightning), brightness(after) + 40) << "the whole picture flashes";
}

// A picture-maker more than a check (it flies a while in each landscape): only when asked.
TEST_F(CareerPictures, EveryLandscapeInFlight) {
    if (!std::getenv("SKYHOP_RENDER_DUMP")) GTEST_SKIP() << "set SKYHOP_RENDER_DUMP=DIR to make the pictures";
    struct Shot {
        int level;
        const char* name;
        double seconds;
        float lit = 0.2f; // of the lower picture; a rainy night is mostly dark
    };
    // Two of each landscape's career levels, in different light and weather.
    const Shot shots[] = {
        {0, "career-coast-level1", 20},
        {11, "career-coast-level12-dusk", 22},
        {5, "career-mountains-level6-storm", 22},
        {20, "career-mountains-level21", 20},
        {2, "career-city-level3", 28}, // the city beside the route
        {12, "career-city-level13-night-rain", 28},
        {4, "career-desert-level5-night-rain", 20},
        {8, "career-desert-level9-dusk", 20},
        {3, "career-night-level4", 30},
        {9, "career-night-level10-rain", 24, 0.05f},
    };
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.name);
        level(s.level);
        content::HeadlessAutopilotRun::attach();
        fly(s.seconds);
        Picture p = frames(3);
        EXPECT_GT(litShare(p, 0, 300, 1280, 720), s.lit) << "ground in view, lit";
        dump(p, s.name);
        if (GameObject* pilot = GameObject::find("Autopilot")) GameObject::destroy(pilot);
        fly(0.1);
    }
}

// The mission-complete window on a 4:3 screen, on the last level (no next one).
TEST(CareerPicturesAt4by3, TheMissionCompleteWindowFits) {
    struct Fixture : CareerPictures {
        void TestBody() override {}
    } f;
    if (!f.open(1024, 768)) GTEST_SKIP() << "no display could be made: render tests skipped";
    f.level(24);
    f.press("Play");
    f.fly(1.0);
    manager::instance->MissonComp();
    Picture p = f.frames(3);
    EXPECT_TRUE(CareerPictures::shown("UICanvas/MissionComplete/NextDisabled"));
    f.dump(p, "career-mission-complete-4x3");
    f.TearDown();
}
