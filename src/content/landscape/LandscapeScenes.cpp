/*
 * Turns the catalogue's landscape names into scenes: registerLandscapes stores a callback per
 * scene, which builds the landscape, applies its look and then adds a camera or tools. Building
 * comes first because the close-up camera searches the built root for something to frame. The
 * plain scene sets look and camera only when it is the active scene; the other variants do so
 * regardless. Both camera helpers name their object "Preview Camera", and later steps find it by
 * that name.
 */
#include "content/landscape/LandscapeScenes.h"

#include <string>

#include "content/landscape/FlockCamera.h"
#include "content/landscape/LandscapeBuilder.h"
#include "content/landscape/LandscapeCatalog.h"
#include "content/landscape/LandscapeLibrary.h"
#include "content/landscape/LandscapeLifeDevTools.h"
#include "content/landscape/LandscapeLifeWeatherPreview.h"
#include "content/levels/LevelTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "game/state/SceneNames.h"

namespace content {

using engine::GameObject;

namespace {

// Added to a landscape's scene number n: the close views take n+50, n+60 and n+70, the workbench
// n+80 and the weather view n+90. Landscape numbers that differ by 10, 20 and so on up to 90 would
// therefore collide.
constexpr int kLifeSceneOffset = 50;

// A camera for looking at a landscape on its own: behind and above runway 0's start.
void addPreviewCamera(const LandscapeLayout& L) {
    GameObject& cam = GameObject::create("Preview Camera");
    cam.setTag(tags::MainCamera);
    engine::Vector3 target{0, L.groundHeight(0, 0), 0};
    engine::Vector3 eye{0, target.y + 250.0f, -900.0f};
    if (const Runway* r = L.runway(0)) {
        // On a 1000 m runway this looks at the 600 m mark from 250 m before the threshold, 120 m
        // to the left and 90 m up.
        target = r->pointAt(r->length() * 0.6f);
        eye = r->pointAt(-250.0f, -120.0f) + engine::Vector3{0, 90, 0};
    }
    cam.transform().setPosition(eye);
    cam.transform().lookAt(target);
    auto& c = cam.addComponent<engine::Camera>();
    c.setFarClipPlane(L.look.farClip);
    c.setFieldOfView(60.0f);
}

// The landscape's life seen close: `feature` names a child of its "Life" (the lighthouse, the
// waterfall, the crash site, a beacon); the camera stands off `back` metres towards the
// runway and `up` metres higher.
void addLifeCamera(GameObject& root, const LandscapeLayout& L, bool beacon) {
    GameObject* life = root.child("Life");
    GameObject* target = nullptr;
    if (life && beacon) target = life->child("AirfieldLights/Beacon0_1");
    // Also reached when a beacon was asked for but not found; the first name present wins, and
    // with none the plain preview camera is used.
    if (life && !target)
        for (const char* name : {"Lighthouse", "Waterfall", "CrashSite"})
            if ((target = life->child(name))) break;
    if (!target) {
        addPreviewCamera(L);
        return;
    }
    GameObject& cam = GameObject::create("Preview Camera");
    cam.setTag(tags::MainCamera);
    engine::Vector3 at = target->transform().position() + engine::Vector3{0, beacon ? 9.0f : 25.0f, 0};
    engine::Vector3 toward = L.runway(0) ? L.runway(0)->mid() - at : engine::Vector3{0, 0, -1};
    // Flattened so the stand-off below is purely horizontal and the height comes only from the
    // added offsets.
    toward.y = 0;
    const bool crash = target->name() == "CrashSite";
    // Heights add up from the target's origin: a beacon is seen from 9 + 2 = 11 m up, looking at 9
    // + 12 = 21 m, so the view tilts upwards. The others are seen from 25 + 45 = 70 m up, looking
    // down at 25 m.
    engine::Vector3 eye = at +
                          toward.normalized() * (beacon  ? 30.0f
                                                 : crash ? 120.0f
                                                         : 190.0f) +
                          engine::Vector3{0, beacon ? 2.0f : 45.0f, 0};
    cam.transform().setPosition(eye);
    cam.transform().lookAt(at + (beacon ? engine::Vector3{0, 12, 0} : engine::Vector3{}));
    auto& c = cam.addComponent<engine::Camera>();
    c.setFarClipPlane(L.look.farClip);
    c.setFieldOfView(60.0f);
}

} // namespace

void applyLook(const LandscapeLook& look, const WeatherEntry* weather) {
    // Weather replaces the sky only when it names one; fog colour and ambient light still come
    // from the look, and the look's sun values are not applied here.
    SkyKind sky = weather && weather->sky ? *weather->sky : look.sky;
    engine::RenderSettings::setSkybox(engine::Material::sky(sky));
    float fogScale = weather ? weather->fogScale : 1.0f;
    engine::RenderSettings::setFog(look.fog && fogScale > 0.0f);
    // Linear fog that ends at the far clip, so the world fades out where it is cut off; thicker
    // weather pulls the end in.
    engine::RenderSettings::setFogMode(engine::FogMode::Linear);
    engine::RenderSettings::setFogStartDistance(0.0f);
    // With a far clip of 3000 m, a scale of 2 ends the fog at 1500 m and 0.5 at 6000 m. No weather
    // or a scale of 1 passes 0 instead of a distance, and the first test keeps a zero scale out of
    // the division.
    engine::RenderSettings::setFogEndDistance(fogScale > 0.0f && fogScale != 1.0f ? look.farClip / fogScale
                                                                                  : 0.0f);
    engine::RenderSettings::setFogDensity(look.fogDensity * fogScale);
    engine::RenderSettings::setFogColor(look.fogColor);
    engine::RenderSettings::setAmbientLight(look.ambient);
}

GameObject* buildLandscape(std::string_view name) {
    auto layout = LandscapeLibrary::layout(name);
    if (!layout) return nullptr;
    return &LandscapeBuilder::build(layout);
}

void registerLandscapes(engine::SceneManager& scenes) {
    for (const std::string& name : LandscapeCatalog::names()) {
        // The name is captured by value because the callback runs after this loop's reference has
        // gone.
        scenes.registerScene(LandscapeCatalog::sceneNumber(name), name, [name](engine::Scene& scene) {
            GameObject* root = buildLandscape(name);
            if (!root) return;
            // Loaded additively under a level, the level scene owns the sky, fog and cameras.
            if (engine::Runtime::current().scenes().activeScene().handle == scene.handle) {
                // Dereferenced without a check because buildLandscape returns a root only after
                // the same lookup succeeded.
                const LandscapeLayout& L = *LandscapeLibrary::layout(name);
                applyLook(L.look);
                addPreviewCamera(L);
            }
        });
        // Close views of the landscape's life, for looking at it on its own.
        for (int view = 0; view < 3; ++view) {
            const std::string scene = name + (view == 0 ? "-life" : view == 1 ? "-field" : "-birds");
            scenes.registerScene(LandscapeCatalog::sceneNumber(name) + kLifeSceneOffset + view * 10, scene,
                                 [name, view](engine::Scene&) {
                                     GameObject* root = buildLandscape(name);
                                     if (!root) return;
                                     const LandscapeLayout& L = *LandscapeLibrary::layout(name);
                                     applyLook(L.look);
                                     addLifeCamera(*root, L, view == 1);
                                     // The birds view starts from the same camera position as the
                                     // "-life" view; only this component sets it apart.
                                     if (view == 2)
                                         if (GameObject* cam = GameObject::find("Preview Camera"))
                                             cam->addComponent<FlockCamera>();
                                 });
        }
        // The developer's workbench of test spawners over the landscape.
        scenes.registerScene(LandscapeCatalog::sceneNumber(name) + kLifeSceneOffset + 30,
                             name + LandscapeLifeDevTools::kSceneSuffix, [name](engine::Scene&) {
                                 if (!buildLandscape(name)) return;
                                 const LandscapeLayout& L = *LandscapeLibrary::layout(name);
                                 applyLook(L.look);
                                 LandscapeLifeDevTools::build(L);
                             });
        // Its clouds and rain switched on over the whole airfield.
        scenes.registerScene(
            LandscapeCatalog::sceneNumber(name) + kLifeSceneOffset + 40,
            name + LandscapeLifeWeatherPreview::kSceneSuffix, [name](engine::Scene&) {
                if (!buildLandscape(name)) return;
                const LandscapeLayout& L = *LandscapeLibrary::layout(name);
                applyLook(L.look);
                addPreviewCamera(L);
                GameObject::find("Preview Camera")->addComponent<LandscapeLifeWeatherPreview>();
            });
    }
}

} // namespace content
