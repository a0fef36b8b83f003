/*
 * Builds a whole playable scene in code: the helpers create their objects straight into the scene,
 * and buildFlightRange calls them in order and joins the results. The interface comes before the
 * aircraft because its gear buttons are handed to the aircraft's gear and controller. The speed,
 * altitude and power widgets are not passed on; they carry tags instead. The runway starts at the
 * origin and runs along +z, so its numbers serve as world coordinates, and the other pieces are
 * placed around it.
 */
#include "content/flightrange/FlightRange.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "content/aircraft/AircraftBuilder.h"
#include "content/aircraft/AirframeShape.h"
#include "content/flightrange/RangeFollowCamera.h"
#include "content/landscape/LandscapeLook.h"
#include "content/landscape/Runway.h"
#include "content/props/PropRenderer.h"
#include "content/props/RunwayGeometry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshGenerator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/flight/AeroplaneController.h"
#include "game/flight/PA46.h"
#include "game/state/Keys.h"
#include "game/state/SceneNames.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using L = FlightRangeLayout;

namespace {

// The paved strip's collider, split into short panels so no triangle is long and thin.
void runwayCollider(GameObject& runway) {
    std::vector<Vector3> v;
    std::vector<uint32_t> idx;
    // Five metres of solid shoulder on each side of the paving: 22.5 + 5 = 27.5 either way from
    // the centre line.
    const float half = L::kRunwayWidth * 0.5f + 5.0f;
    const int panels = 36;
    for (int i = 0; i <= panels; ++i) {
        // The strip overruns both ends by 60 m, from z = -60 to 1860. That is 1920 m in 36 panels
        // of about 53 m, nearly square against the 55 m width.
        const float z = -60.0f + (L::kRunwayLength + 120.0f) * static_cast<float>(i) / panels;
        v.push_back({-half, 0.0f, z});
        v.push_back({half, 0.0f, z});
    }
    for (uint32_t i = 0; i < static_cast<uint32_t>(panels); ++i) {
        // Each row holds a left and a right vertex, so panel 0 uses 0 to 3 and gives triangles 0,
        // 2, 1 and 1, 2, 3. Both wind the same way; swapping two indices would turn a face over.
        const uint32_t a = 2 * i, b = a + 1, c = a + 2, d = a + 3;
        idx.insert(idx.end(), {a, c, b, b, c, d});
    }
    runway.addComponent<engine::MeshCollider>().setMesh(std::move(v), std::move(idx));
}

void buildGround() {
    GameObject& ground = GameObject::create("Ground");
    // The box is 10 m thick, so its top lies at -5.02 + 5 = -0.02, just under the runway collider
    // at 0. Wheels on the strip therefore rest on the runway and not on the ground.
    ground.transform().setPosition({0, -5.02f, 0});
    ground.addComponent<engine::BoxCollider>().setSize({12000, 10, 12000});
    GameObject& grass = GameObject::create("Grass", &ground);
    // Brings the drawn grass level with the top of the box; change it together with the box's
    // height.
    grass.transform().setLocalPosition({0, 5.0f, 0});
    auto mesh = engine::MeshGenerator::planeGrid(12000, 12000, 12, 12);
    engine::MeshGenerator::paint(*mesh, Color(0.42f, 0.62f, 0.30f));
    grass.addComponent<engine::MeshRenderer>(mesh, engine::Material::create("Range grass", Color::white()));

    // Hills around the range: far enough to fly round, solid enough to read the altitude over.
    struct Hill {
        Vector3 at;
        float radius, height;
    };
    // The feet of the hills keep clear of the strip: the second reaches in only to x = 1000, and
    // the last, behind the start, ends at z = -1000.
    const Hill hills[] = {{{-1400, 0, 2600}, 700, 320},
                          {{1600, 0, 1200}, 600, 260},
                          {{900, 0, 3600}, 900, 420},
                          {{-1800, 0, -600}, 650, 240},
                          {{300, 0, -1500}, 500, 180}};
    auto rock = engine::Material::create("Range hills", Color(0.36f, 0.52f, 0.28f));
    int n = 0;
    for (const Hill& h : hills) {
        GameObject& hill = GameObject::create("Hill" + std::to_string(n++));
        // For a cone centred on its own middle this puts the foot at y = -0.5, below the grass, so
        // no gap shows under the rim.
        hill.transform().setPosition(h.at + Vector3(0, h.height * 0.5f - 0.5f, 0));
        auto cone = engine::MeshGenerator::cone(h.radius, h.height, 7);
        hill.addComponent<engine::MeshRenderer>(cone, rock);
        // The collider takes the very triangles that are drawn, so a hill is hit exactly where it
        // is seen.
        hill.addComponent<engine::MeshCollider>().setMesh(cone->vertices, cone->indices);
    }
}

GameObject& buildRunway() {
    // The runway object itself is never moved or turned: with the start at the origin and the end
    // along +z, its local frame is the world's.
    Runway r;
    r.start = {0, 0, 0};
    r.end = {0, 0, L::kRunwayLength};
    r.width = L::kRunwayWidth;
    GameObject& runway = GameObject::create("Runway");
    runway.setTag(tags::LandingRunWay);
    PropRenderer::attach(runway, RunwayGeometry::surface(r, LandscapePalette{}));
    PropRenderer::attach(runway, RunwayGeometry::edges(r, LandscapePalette{}));
    PropRenderer::attach(runway, RunwayGeometry::lights(r), Surface::Unlit);
    runwayCollider(runway);

    // Past the far end: the take-off volume that ends the ground phase of whoever flies by.
    GameObject& takeOff = GameObject::create("TakeOffVolume");
    takeOff.setTag(tags::LN);
    // The box reaches from the ground to 600 m, 400 m to either side, and from z = 1835 to 1865.
    // An aircraft higher or farther out passes without touching it.
    takeOff.transform().setPosition({0, 300, L::kTakeOffVolumeAlong});
    auto& volume = takeOff.addComponent<engine::BoxCollider>();
    volume.setSize({800, 600, 30});
    // A trigger, since a solid box here would be a wall across the departure path.
    volume.setIsTrigger(true);
    return runway;
}

// Labels, buttons, the slider and its fill are all made here. The anchor is a fraction of the
// parent, so {0, 1} with {40, -30} lies 40 in and 30 down from the upper left corner.
engine::RectTransform& element(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position,
                               Vector2 size) {
    GameObject& g = GameObject::create(name, &parent);
    auto& rt = g.addComponent<engine::RectTransform>();
    rt.place(anchor, position, size);
    return rt;
}

// A null tag leaves the object untagged, as the captions are. The text starts as "0", and the
// captions replace it through the returned reference.
engine::Text& label(GameObject& parent, const std::string& name, const char* tag, Vector2 anchor,
                    Vector2 at) {
    engine::RectTransform& rt = element(parent, name, anchor, at, {220, 56});
    if (tag) rt.gameObject().setTag(tag);
    auto& text = rt.gameObject().addComponent<engine::Text>();
    text.setText("0");
    text.setFontSize(36);
    text.setBold(true);
    text.setColor(Color::white());
    return text;
}

// Pinned to the lower right corner, hence the negative x its callers pass. No press action is set
// here; the returned object is what the aircraft's parts receive.
GameObject& button(GameObject& parent, const std::string& name, const char* caption, Vector2 at) {
    engine::RectTransform& rt = element(parent, name, {1, 0}, at, {150, 84});
    GameObject& g = rt.gameObject();
    auto& image = g.addComponent<engine::Image>();
    image.setShape(engine::ImageShape::RoundedRect);
    image.setColor(Color(0.1f, 0.14f, 0.2f, 0.75f));
    g.addComponent<engine::Button>();
    engine::RectTransform& captionRt = element(g, name + "Caption", {0.5f, 0.5f}, {0, 0}, {150, 84});
    auto& text = captionRt.gameObject().addComponent<engine::Text>();
    text.setText(caption);
    text.setFontSize(26);
    text.setAlignment(engine::TextAnchor::MiddleCenter);
    text.setColor(Color::white());
    return g;
}

// The two objects buildFlightRange has to wire by hand; plain pointers that own nothing.
struct RangeUi {
    GameObject* gearUp;
    GameObject* gearDown;
};

RangeUi buildUi() {
    GameObject& canvasObj = GameObject::create("RangeCanvas");
    canvasObj.addComponent<engine::Canvas>();
    label(canvasObj, "SpeedCaption", nullptr, {0, 1}, {40, -30}).setText("SPEED");
    label(canvasObj, "SpeedText", tags::Speed, {0, 1}, {40, -80});
    label(canvasObj, "AltitudeCaption", nullptr, {0, 1}, {260, -30}).setText("ALT");
    label(canvasObj, "AltitudeText", tags::Alti, {0, 1}, {260, -80});

    // The power slider: full power to start with.
    engine::RectTransform& sliderRt = element(canvasObj, "PowerSlider", {0, 0}, {40, 60}, {70, 360});
    sliderRt.gameObject().setTag(tags::Power);
    auto& back = sliderRt.gameObject().addComponent<engine::Image>();
    back.setShape(engine::ImageShape::RoundedRect);
    back.setColor(Color(0.1f, 0.12f, 0.16f, 0.7f));
    // Anchored at the bottom middle with no height of its own, because the slider takes it as the
    // fill for its upward direction.
    engine::RectTransform& fill = element(sliderRt.gameObject(), "Fill", {0.5f, 0}, {0, 0}, {50, 0});
    fill.gameObject().addComponent<engine::Image>().setColor(Color(0.95f, 0.65f, 0.15f, 0.9f));
    auto& slider = sliderRt.gameObject().addComponent<engine::Slider>();
    slider.setDirection(engine::SliderDirection::BottomToTop);
    slider.setFillRect(&fill);
    slider.setValue(1.0f);

    RangeUi ui{};
    // The centres are 100 apart and the buttons 84 high, which leaves a gap of 16.
    ui.gearUp = &button(canvasObj, "GearUpButton", "GEAR UP", {-110, 160});
    ui.gearDown = &button(canvasObj, "GearDownButton", "GEAR DN", {-110, 60});
    return ui;
}

void buildSkyAndLight() {
    engine::RenderSettings::setSkybox(engine::Material::sky(engine::SkyKind::Day));
    engine::RenderSettings::setFog(true);
    engine::RenderSettings::setFogMode(engine::FogMode::Linear);
    engine::RenderSettings::setFogStartDistance(1500.0f);
    // Equal to the camera's far clip distance, so the land has faded wholly into the fog before it
    // is cut off. Change the two together.
    engine::RenderSettings::setFogEndDistance(6000.0f);
    engine::RenderSettings::setFogColor(Color(0.72f, 0.82f, 0.92f));
    engine::RenderSettings::setAmbientLight(Color(0.45f, 0.47f, 0.52f));
    GameObject& sun = GameObject::create("Sun");
    sun.transform().setRotation(engine::Quaternion::euler(50, -30, 0));
    auto& light = sun.addComponent<engine::Light>();
    light.setType(engine::LightType::Directional);
    light.setColor(Color(1.0f, 0.96f, 0.88f));
    light.setIntensity(1.1f);
}

} // namespace

// The order matters: the buttons must exist before the aircraft is wired, and the parked row must
// be finished before the apron can be sized.
GameObject* buildFlightRange() {
    buildSkyAndLight();
    buildGround();
    buildRunway();
    const RangeUi ui = buildUi();

    int chosen = Keys::currentplane();
    // A stored number outside the table, such as 0, falls back to aircraft 1 before anything is
    // built from it.
    if (chosen < 1 || chosen > AircraftTable::kCount) chosen = 1;

    // The flying aircraft first, so that tag finds ("CAMOBJ", "Player") reach it.
    BuiltAircraft flying = AircraftBuilder::build(chosen, nullptr, AircraftRole::Player);
    AircraftBuilder::placeOnGround(flying, {0, 0, L::kStartAlong}, 0.0f);
    // The gear and the controller keep separate references to the same two buttons, so both pairs
    // have to be set.
    flying.gear->gearUp = ui.gearUp;
    flying.gear->gearDown = ui.gearDown;
    flying.controller->gearupobj = ui.gearUp;
    flying.controller->geardownobj = ui.gearDown;

    // One of each other gear kind on the apron, and the aircraft with gear doors.
    const int parked[] = {1, 2, 4, 6, 7, 8};
    float along = 60.0f;
    for (int n : parked) {
        // The flown aircraft is not parked as well: choosing 4 leaves five in the row, choosing 3
        // leaves all six.
        if (n == chosen) continue;
        BuiltAircraft p = AircraftBuilder::build(n, nullptr, AircraftRole::Parked);
        AircraftBuilder::placeOnGround(p, {L::kApronX, 0, along}, 90.0f);
        // Parked at 90 degrees, the wings lie along the row, so the step grows with the span: a 12
        // m span puts the next aircraft 37 m on.
        along += 25.0f + AirframeShape::of(p.tuning->airframe).wing.span;
    }
    GameObject& apron = GameObject::create("Apron");
    // By now `along` is the next free place. Centred at half of it and 40 m longer, the apron runs
    // from z = -20 to 20 m past it: for 300, from -20 to 320. The small height keeps it above the
    // grass.
    apron.transform().setPosition({L::kApronX, 0.01f, along * 0.5f});
    auto apronMesh = engine::MeshGenerator::planeGrid(70, along + 40, 1, 1);
    engine::MeshGenerator::paint(*apronMesh, Color(0.55f, 0.55f, 0.56f));
    apron.addComponent<engine::MeshRenderer>(apronMesh, engine::Material::create("Apron", Color::white()));

    GameObject& camObj = GameObject::create("Main Camera");
    camObj.setTag(tags::MainCamera);
    auto& cam = camObj.addComponent<engine::Camera>();
    cam.setFieldOfView(60.0f);
    cam.setFarClipPlane(6000.0f);
    auto& follow = camObj.addComponent<RangeFollowCamera>();
    // Set here, so the camera's own search by tag is not needed.
    follow.target = flying.cameraAnchor;
    const float size = AirframeShape::of(flying.tuning->airframe).length;
    // Longer aircraft are viewed from farther off: a length of 10 m gives 19 m back and 5 m up.
    follow.distance = 8.0f + size * 1.1f;
    follow.height = 2.5f + size * 0.25f;
    return flying.root;
}

void registerFlightRange(engine::SceneManager& scenes) {
    // The returned root is dropped here; a caller that wants it uses buildFlightRange directly.
    scenes.registerScene(kFlightRangeSceneNumber, kFlightRangeSceneName,
                         [](engine::Scene&) { buildFlightRange(); });
}

} // namespace content
