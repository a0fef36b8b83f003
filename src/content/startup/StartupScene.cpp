/*
 * Builds the opening scene in code: a camera, one object with the start-up components, the splash
 * art with its bar, and the windows over it. The builders create their windows hidden and store
 * references to them in SplashScript or PrivacyPolicy, which are then able to show them. Button
 * presses travel the other way, through listeners that call back into those two components. The
 * components therefore have to exist before the windows, and the art's bar before the loading
 * screen, which copies its delay.
 */
#include "content/startup/StartupScene.h"

#include "content/ads/AdsCallerSetup.h"
#include "content/startup/SplashProgress.h"
#include "content/startup/StartupUi.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/startup/FpsDisplay.h"
#include "game/startup/FullScreenOption.h"
#include "game/startup/NotificationScheduler.h"
#include "game/startup/PlayservicesChecker.h"
#include "game/startup/PrivacyPolicy.h"
#include "game/startup/QualityScript.h"
#include "game/startup/SplashScript.h"
#include "game/startup/UmpManagerz.h"
#include "game/state/SceneNames.h"

namespace content {

using namespace startupui;
using engine::Color;
using engine::GameObject;
using engine::ImageShape;
using engine::UiBuilder;
using engine::UiPlacement;

namespace {

// The splash art: sky in bands, sun, clouds, hills and a small high-wing aircraft climbing out.
void drawSplashArt(GameObject& root) {
    const Color bands[] = {{0.16f, 0.42f, 0.78f},
                           {0.24f, 0.52f, 0.85f},
                           {0.36f, 0.63f, 0.9f},
                           {0.52f, 0.74f, 0.94f},
                           {0.7f, 0.84f, 0.96f}};
    // Each band is 146 high but the step is 144, so neighbours overlap by 2 units and no gap shows
    // between them. The offsets run from 0 to -576.
    for (int i = 0; i < 5; ++i)
        UiBuilder::image(root, "Sky" + std::to_string(i), at(0.5f, 1, 0, -144.0f * i, 2600, 146), bands[i]);
    UiBuilder::image(root, "Sun", at(1, 1, -190, -150, 170, 170), Color(1.0f, 0.9f, 0.55f),
                     ImageShape::Circle);
    // One shape at any size: s multiplies offsets and sizes alike, so the puffs keep their
    // arrangement. At 0.6 the 260 by 90 box becomes 156 by 54.
    auto cloud = [&](const char* name, float x, float y, float s) {
        GameObject& c = UiBuilder::element(root, name, at(0.5f, 0.5f, x, y, 260 * s, 90 * s)).gameObject();
        UiBuilder::image(c, "A", at(0.5f, 0, 0, 22 * s, 250 * s, 46 * s), Color(1, 1, 1, 0.92f),
                         ImageShape::RoundedRect);
        UiBuilder::image(c, "B", at(0.5f, 0, -40 * s, 50 * s, 90 * s, 80 * s), Color(1, 1, 1, 0.92f),
                         ImageShape::Circle);
        UiBuilder::image(c, "C", at(0.5f, 0, 30 * s, 56 * s, 110 * s, 96 * s), Color(1, 1, 1, 0.92f),
                         ImageShape::Circle);
    };
    cloud("Cloud1", -420, 170, 1.0f);
    cloud("Cloud2", 160, -20, 0.6f);
    cloud("Cloud3", -330, 10, 0.5f);
    UiBuilder::image(root, "HillFar", at(0.5f, 0, -300, -80, 1400, 420), Color(0.42f, 0.66f, 0.42f),
                     ImageShape::Circle);
    UiBuilder::image(root, "HillNear", at(0.5f, 0, 420, -160, 1500, 440), Color(0.32f, 0.56f, 0.34f),
                     ImageShape::Circle);

    // The aircraft, nose to the right, climbing.
    GameObject& plane = UiBuilder::element(root, "Aircraft", at(0.5f, 0.5f, 300, -60, 360, 160)).gameObject();
    // The parts below are placed as if the aircraft flew level. Turning their common parent tilts
    // them together, so a new part needs no angle of its own.
    plane.transform().setLocalEulerAngles({0, 0, 12});
    const Color body(0.96f, 0.42f, 0.22f), trim(0.98f, 0.95f, 0.9f), dark(0.16f, 0.2f, 0.3f);
    UiBuilder::image(plane, "Tail", at(0.5f, 0.5f, -138, 44, 30, 76), body, ImageShape::RoundedRect);
    UiBuilder::image(plane, "Stabiliser", at(0.5f, 0.5f, -130, 4, 80, 14), trim, ImageShape::RoundedRect);
    UiBuilder::image(plane, "Fuselage", at(0.5f, 0.5f, 0, 0, 320, 64), body, ImageShape::RoundedRect);
    UiBuilder::image(plane, "Stripe", at(0.5f, 0.5f, -10, -6, 280, 12), trim, ImageShape::RoundedRect);
    UiBuilder::image(plane, "Window", at(0.5f, 0.5f, 80, 14, 70, 26), Color(0.55f, 0.8f, 0.95f),
                     ImageShape::RoundedRect);
    UiBuilder::image(plane, "Wing", at(0.5f, 0.5f, 10, 42, 200, 22), trim, ImageShape::RoundedRect);
    UiBuilder::image(plane, "Spinner", at(0.5f, 0.5f, 166, 0, 26, 26), dark, ImageShape::Circle);
    UiBuilder::image(plane, "Propeller", at(0.5f, 0.5f, 172, 0, 10, 120), Color(0.2f, 0.22f, 0.28f, 0.55f),
                     ImageShape::RoundedRect);
    UiBuilder::image(plane, "Wheel", at(0.5f, 0.5f, 40, -44, 28, 28), dark, ImageShape::Circle);
}

void buildAvatarWindow(GameObject& root, SplashScript& splash) {
    GameObject& panel = dialog(root, "Avatarwindow", 980, 560);
    // dialog() returns the panel, but the dim is its sibling. The parent holds both, so that is
    // the object to hide or show.
    GameObject& window = panel.transform().parent()->gameObject();
    label(panel, "Title", at(0.5f, 1, 0, -60, 900, 70), "CHOOSE YOUR PILOT", 44, kInk, true);
    const Color skins[] = {
        {0.96f, 0.8f, 0.66f}, {0.78f, 0.56f, 0.4f}, {0.55f, 0.38f, 0.26f}, {0.9f, 0.72f, 0.58f}};
    const Color suits[] = {{0.2f, 0.36f, 0.7f}, {0.75f, 0.2f, 0.24f}, {0.2f, 0.6f, 0.4f}, {0.5f, 0.3f, 0.7f}};
    for (int i = 0; i < 4; ++i) {
        // Centres the row of four: x is -330, -110, 110 and 330.
        const float x = -330.0f + 220.0f * i;
        auto& b = UiBuilder::button(panel, "Avatar" + std::to_string(i + 1), at(0.5f, 0.5f, x, 50, 180, 180),
                                    "", nullptr, Color(0.86f, 0.91f, 0.98f), ImageShape::Circle);
        GameObject& face = b.gameObject();
        // The pictures on the face give up the pointer, so a press on the suit, head, cap or ring
        // still reaches the button under them.
        UiBuilder::image(face, "Suit", at(0.5f, 0, 0, 40, 110, 56), suits[i], ImageShape::RoundedRect)
            .setRaycastTarget(false);
        UiBuilder::image(face, "Head", at(0.5f, 0.5f, 0, 10, 72, 72), skins[i], ImageShape::Circle)
            .setRaycastTarget(false);
        UiBuilder::image(face, "Cap", at(0.5f, 0.5f, 0, 42, 80, 22), suits[i], ImageShape::RoundedRect)
            .setRaycastTarget(false);
        auto& ring = UiBuilder::image(face, "Chosen", UiPlacement::fill(-10, -10, -10, -10), kAccent,
                                      ImageShape::Ring);
        ring.setRaycastTarget(false);
        // The first pilot starts out marked, and the other three rings are hidden.
        ring.gameObject().setActive(i == 0);
        // Rings are added in loop order, the same order as the zero-based i sent to Avatarclicked.
        // The object names count from 1, so "Avatar1" sends 0.
        splash.Avatars.push_back(ring.gameObject().ref());
        // The listener keeps its own Ref and tests it when pressed, so it does not use a
        // SplashScript that is gone by then. i is captured by value because the loop variable ends
        // with the loop.
        engine::Ref<SplashScript> s(splash);
        b.onClick.addListener([s, i] {
            if (s) s->Avatarclicked(i);
        });
    }
    splash.nameplace = label(panel, "Name", at(0.5f, 0, -150, 180, 280, 50), "Captain", 32);
    splash.ageplace = label(panel, "Age", at(0.5f, 0, 150, 180, 280, 50), "Age 25", 32);
    splash.nameindicator =
        UiBuilder::image(panel, "NameLine", at(0.5f, 0, -150, 152, 220, 3), kInk).gameObject().ref();
    splash.ageindicator =
        UiBuilder::image(panel, "AgeLine", at(0.5f, 0, 150, 152, 220, 3), kInk).gameObject().ref();
    engine::Ref<SplashScript> s(splash);
    button(
        panel, "Continue", at(0.5f, 0, 0, 60, 340, 84), "CONTINUE",
        [s] {
            if (s) s->LoadScene();
        },
        kGo);
    // Hidden only after its contents are built; the reference stored next is what SplashScript has
    // for reaching it.
    window.setActive(false);
    splash.Avatarwindow = window.ref();
}

// Fills the dialog and ties its three buttons to PrivacyPolicy. The buttons are 230 wide at -250,
// 0 and 250, which leaves 20 units between them; a wider button or a longer caption has to fit
// that spacing.
void buildPrivacyDialog(GameObject& root, PrivacyPolicy& privacy) {
    GameObject& panel = dialog(root, "PrivacyDialog", 820, 460);
    GameObject& window = panel.transform().parent()->gameObject();
    label(panel, "Title", at(0.5f, 1, 0, -55, 760, 60), "YOUR PRIVACY", 40, kInk, true);
    label(panel, "Body", at(0.5f, 0.5f, 0, 30, 740, 170),
          "We use data to show ads and improve the game. Do you accept our privacy policy?", 28);
    engine::Ref<PrivacyPolicy> p(privacy);
    button(
        panel, "Yes", at(0.5f, 0, 250, 70, 230, 84), "ACCEPT",
        [p] {
            if (p) p->yesClicked();
        },
        kGo);
    button(
        panel, "No", at(0.5f, 0, -250, 70, 230, 84), "DECLINE",
        [p] {
            if (p) p->noClicked();
        },
        kQuiet);
    button(
        panel, "ReadPolicy", at(0.5f, 0, 0, 70, 230, 84), "READ THE POLICY",
        [p] {
            if (p) p->showPrivacyClicked();
        },
        Color(0.55f, 0.75f, 0.98f));
    window.setActive(false); // PrivacyPolicy decides at start
    privacy.privacyPolicyDialogue = window.ref();
}

// Builds the hidden overlay with a second bar that follows the same SplashScript as the one on the
// art. bar.delaySeconds has to be set before this call, because the value is copied here and later
// changes to it do not carry over.
GameObject& buildLoadingScreen(GameObject& root, SplashScript& splash, SplashProgress& bar) {
    GameObject& loading = UiBuilder::element(root, "LoadingScreen", UiPlacement::fill()).gameObject();
    UiBuilder::image(loading, "Background", UiPlacement::fill(), Color(0.06f, 0.09f, 0.16f, 0.94f));
    label(loading, "Text", at(0.5f, 0.5f, 0, 30, 700, 80), "LOADING...", 44, Color::white(), true);
    UiBuilder::image(loading, "BarBack", at(0.5f, 0.5f, 0, -40, 620, 22), Color(1, 1, 1, 0.2f),
                     ImageShape::RoundedRect);
    auto& fill = UiBuilder::image(loading, "BarFill", at(0.5f, 0.5f, 0, -40, 620, 22), kAccent,
                                  ImageShape::RoundedRect);
    fill.setType(engine::ImageType::Filled);
    fill.setFillMethod(engine::FillMethod::Horizontal);
    // This follower keeps its own start time and progress; it shares only the splash it reads with
    // the other bar.
    auto& follow = loading.addComponent<SplashProgress>();
    follow.splash = splash;
    follow.fill = fill;
    follow.delaySeconds = bar.delaySeconds;
    loading.setActive(false);
    return loading;
}

} // namespace

// Only registers the recipe: nothing is created until the scene manager runs the lambda, which
// ignores the scene it is given because build() needs no argument.
void StartupScene::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kSceneNumber, kSceneName, [](engine::Scene&) { build(); });
}

void StartupScene::build() {
    // The first scene makes the one advertising manager of the program; it loads the ads
    // while the player reads the privacy dialog, so the menu's banner is ready.
    AdsCallerSetup::build();
    GameObject& cam = GameObject::create("Main Camera");
    cam.setTag(tags::MainCamera);
    auto& camera = cam.addComponent<engine::Camera>();
    camera.setClearFlags(engine::CameraClearFlags::SolidColor);
    camera.setBackgroundColor(Color(0.36f, 0.63f, 0.9f));

    GameObject& logic = GameObject::create("Startup");
    auto& splash = logic.addComponent<SplashScript>();
    splash.TimeDelay = kTimeDelay;
    // The manager sits on the same object as SplashScript, and the reference is filled in here,
    // while the scene is still being built.
    splash._UmpManagerz = logic.addComponent<UmpManagerz>();
    logic.addComponent<PlayservicesChecker>();
    logic.addComponent<NotificationScheduler>();
    logic.addComponent<QualityScript>();
    auto& privacy = logic.addComponent<PrivacyPolicy>();

    GameObject& art = UiBuilder::canvas("Splash", 0).gameObject();
    drawSplashArt(art);
    label(art, "Title", at(0.5f, 1, 0, -70, 1000, 150), "SKYHOP", 120, Color::white(), true);
    label(art, "Tagline", at(0.5f, 1, 0, -222, 1000, 60), "Take to the skies", 38, Color(1, 1, 1, 0.95f));
    UiBuilder::image(art, "BarBack", at(0.5f, 0, 0, 90, 620, 22), Color(0.05f, 0.1f, 0.2f, 0.35f),
                     ImageShape::RoundedRect);
    auto& fill =
        UiBuilder::image(art, "BarFill", at(0.5f, 0, 0, 90, 620, 22), kAccent, ImageShape::RoundedRect);
    fill.setType(engine::ImageType::Filled);
    fill.setFillMethod(engine::FillMethod::Horizontal);
    // Empties the bar at once, so it does not depend on the first update of SplashProgress to
    // start from zero.
    fill.setFillAmount(0.0f);
    auto& bar = art.addComponent<SplashProgress>();
    bar.splash = splash;
    bar.fill = fill;
    // The same constant goes to SplashScript as its delay, so the timed share of the bar fills
    // over that same second. Change kTimeDelay rather than one of the two uses.
    bar.delaySeconds = static_cast<float>(kTimeDelay);

    GameObject& windows = UiBuilder::canvas("Windows", 10).gameObject();
    buildAvatarWindow(windows, splash);
    buildPrivacyDialog(windows, privacy);
    // Comes last because it needs both the splash and the finished bar.
    splash.LoadingScreen = buildLoadingScreen(windows, splash, bar).ref();
}

void DeviceOptions::install(bool showFps) {
    // The object's name is the guard against a second copy. A repeated call changes nothing, even
    // when it passes a different showFps, so the first call decides about the frame counter.
    if (GameObject::find("DeviceOptions")) return;
    GameObject& o = GameObject::create("DeviceOptions");
    // Without this the object would go with the scene it was made in, and the full-screen option
    // with it.
    GameObject::dontDestroyOnLoad(o);
    o.addComponent<FullScreenOption>();
    if (showFps) o.addComponent<FpsDisplay>();
}

} // namespace content
