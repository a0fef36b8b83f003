/*
 * Builds the 3D scene behind the menu: sky, light and hangar, then the nine display aircraft, and
 * last the camera that orbits them. All the aircraft stand on the same spot and are left inactive,
 * so whoever uses the result has to activate the one on show. The returned struct hands out the
 * models by aircraft number, together with the camera and its orbit component.
 */
#include "content/menu/MenuHangar.h"

#include <algorithm>

#include "content/aircraft/AircraftBuilder.h"
#include "content/aircraft/AirframeShape.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshGenerator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/cameras/RG_RotateAround.h"
#include "game/menu/stickerscustomization.h"
#include "game/state/SceneNames.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

// The top of the Stand box, which is centred at 0.03 and is 0.04 thick. If that box changes, this
// must follow, or the aircraft will float or sink.
constexpr float kStandHeight = 0.05f;

// Places a box by its centre, so one that stands on the ground needs half its height as y, as in
// 11 for a wall 22 high.
void box(const char* name, Vector3 at, Vector3 size, Color c) {
    GameObject& g = GameObject::create(name);
    auto mesh = engine::MeshGenerator::box(size);
    // The colour goes into the mesh, and the white material leaves it as it is.
    engine::MeshGenerator::paint(*mesh, c);
    g.addComponent<engine::MeshRenderer>(mesh, engine::Material::create(name, Color::white()));
    g.transform().setPosition(at);
}

void buildSurroundings() {
    // Starts from the defaults, so that settings left by an earlier scene do not carry over into
    // the menu.
    engine::RenderSettings::reset();
    engine::RenderSettings::setSkybox(engine::Material::sky(engine::SkyKind::Day));
    engine::RenderSettings::setAmbientLight(Color(0.52f, 0.54f, 0.58f));
    engine::RenderSettings::setFog(true);
    engine::RenderSettings::setFogColor(Color(0.72f, 0.8f, 0.9f));
    // The stand and the hangar are within about 60 of the origin, well short of where the fog
    // begins.
    engine::RenderSettings::setFogStartDistance(120.0f);
    engine::RenderSettings::setFogEndDistance(600.0f);

    GameObject& sun = GameObject::create("Sun");
    sun.transform().setRotation(Quaternion::euler(50, -30, 0));
    auto& light = sun.addComponent<engine::Light>();
    light.setType(engine::LightType::Directional);
    light.setColor(Color(1.0f, 0.96f, 0.88f));
    light.setIntensity(1.1f);

    GameObject& apron = GameObject::create("Apron");
    auto mesh = engine::MeshGenerator::planeGrid(600, 600, 6, 6);
    engine::MeshGenerator::paint(*mesh, Color(0.5f, 0.52f, 0.55f));
    apron.addComponent<engine::MeshRenderer>(mesh, engine::Material::create("Apron", Color::white()));
    // The painted stand the display aircraft sits on.
    box("StandMarking", {0, 0.01f, 0}, {26, 0.02f, 26}, Color(0.9f, 0.75f, 0.2f));
    // Two smaller than the marking below it and slightly higher, so the marking shows as a border
    // 1 wide.
    box("Stand", {0, 0.03f, 0}, {24, 0.04f, 24}, Color(0.38f, 0.4f, 0.44f));
    // The hangar behind the stand: side walls, back wall and roof, open towards the camera.
    box("HangarBack", {0, 11, 52}, {90, 22, 1.5f}, Color(0.72f, 0.74f, 0.78f));
    box("HangarLeft", {-45, 11, 36}, {1.5f, 22, 33}, Color(0.66f, 0.68f, 0.72f));
    box("HangarRight", {45, 11, 36}, {1.5f, 22, 33}, Color(0.66f, 0.68f, 0.72f));
    box("HangarRoof", {0, 22.5f, 36}, {92, 1.5f, 34}, Color(0.35f, 0.38f, 0.45f));
    // Each door covers x 31 to 45 on its side, which leaves an opening 62 wide in front of the
    // stand.
    box("HangarDoorLeft", {-38, 11, 19.5f}, {14, 22, 1}, Color(0.85f, 0.45f, 0.2f));
    box("HangarDoorRight", {38, 11, 19.5f}, {14, 22, 1}, Color(0.85f, 0.45f, 0.2f));
    box("Tower", {-80, 14, -10}, {8, 28, 8}, Color(0.8f, 0.8f, 0.82f));
    box("TowerCab", {-80, 30, -10}, {11, 4, 11}, Color(0.25f, 0.45f, 0.6f));
    box("FuelTruck", {30, 1.5f, -18}, {4, 3, 9}, Color(0.9f, 0.85f, 0.2f));
}

// Sticker lists of one model, from its three holders (left wing, right wing, tail).
void wireStickers(const BuiltAircraft& a) {
    auto& s = a.root->addComponent<stickerscustomization>();
    // The order must match the order of the sticker holders, since both are indexed by h.
    std::vector<engine::Ref<GameObject>>* lists[3] = {&s.wingstickersleft, &s.wingstickersright,
                                                      &s.tailstickers};
    // A model without one of the holders simply gets an empty list. The stickers keep the order of
    // the holder's children.
    for (int h = 0; h < 3; ++h)
        if (GameObject* holder = a.stickerHolders[static_cast<size_t>(h)])
            for (GameObject* sticker : holder->children())
                lists[h]->push_back(sticker->ref());
}

} // namespace

MenuHangar MenuHangar::build() {
    buildSurroundings();
    MenuHangar h;
    for (int n = 1; n <= 9; ++n) {
        BuiltAircraft a = AircraftBuilder::build(n, nullptr, AircraftRole::Display);
        // Done before scaling, so the height it gives is that of the unscaled model and is
        // corrected below.
        AircraftBuilder::placeOnGround(a, {0, kStandHeight, 0}, 205.0f);
        // Every aircraft fills about the same part of the view, from the trainer to the
        // airliner.
        const float span = a.tuning ? AirframeShape::of(a.tuning->airframe).wing.span : 12.0f;
        // Aims at a span of 18: a span of 12 is scaled by 1.5. The limits hold back the extremes,
        // so a span of 30 gets 0.7 and not 0.6.
        const float scale = std::clamp(18.0f / std::max(span, 1.0f), 0.7f, 2.0f);
        a.root->transform().setLocalScale({scale, scale, scale});
        // placeOnGround put the unscaled wheels on the stand; scaled about the root, they
        // would float or sink by the same share.
        Vector3 p = a.root->transform().position();
        // Scales only the height above the stand: with a scale of 1.5, a root at 1.25 is 1.2 above
        // it and moves to 0.05 + 1.8 = 1.85.
        p.y = kStandHeight + (p.y - kStandHeight) * scale;
        a.root->transform().setPosition(p);
        wireStickers(a);
        a.root->setActive(false);
        // Indexed by aircraft number, so element 0 is not filled here.
        h.models[static_cast<size_t>(n)] = a.root->ref();
    }

    // An object of its own for the camera to circle, so the view does not depend on which aircraft
    // is active.
    GameObject& target = GameObject::create("DisplayTarget");
    target.transform().setPosition({0, kTargetHeight, 0});

    GameObject& camObj = GameObject::create("Main Camera");
    camObj.setTag(tags::MainCamera);
    auto& cam = camObj.addComponent<engine::Camera>();
    cam.setFieldOfView(50.0f);
    // Well past the end of the fog at 600, so things fade out before they could be cut off.
    cam.setFarClipPlane(1500.0f);
    camObj.transform().setRotation(Quaternion::euler(12, 28, 0));
    auto& orbit = camObj.addComponent<RG_RotateAround>();
    orbit.target = target.ref();
    h.camera = camObj.ref();
    h.orbit = engine::Ref<RG_RotateAround>(&orbit);
    return h;
}

} // namespace content
