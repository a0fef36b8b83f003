#include "content/landscape/LandscapeLife.h"

#include <cmath>
#include <memory>
#include <string>
#include <tuple>

#include "content/landscape/Rng.h"
#include "content/props/CameraRider.h"
#include "content/props/FarStandIn.h"
#include "content/props/LifeGeometry.h"
#include "content/props/Oscillator.h"
#include "content/props/PropRenderer.h"
#include "content/props/RisingPlume.h"
#include "content/props/WeatherSprites.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureGenerator.h"
#include "game/scenery/AxisRotator.h"
#include "game/scenery/Cloud.h"
#include "game/scenery/Example.h"
#include "game/scenery/ObjectOff.h"
#include "game/scenery/axisscrip.h"
#include "game/scenery/destroyafter.h"
#include "game/scenery/enableon.h"
#include "game/scenery/enabnewww.h"
#include "game/scenery/Lighthouse.h"
#include "game/scenery/RotaeLight.h"
#include "game/scenery/RotaeLight3.h"
#include "game/scenery/RotaeLight4.h"
#include "game/scenery/TranslateOverTime.h"
#include "game/scenery/WaterFallmOVE.h"
#include "game/scenery/raincontroller.h"
#include "game/state/SceneNames.h"
#include "game/traffic/DealDamageComponent.h"
#include "game/traffic/DemoController.h"
#include "game/traffic/PlaneMovement.h"
#include "game/traffic/SpawnControl.h"
#include "game/traffic/eagle2.h"
#include "game/traffic/newai.h"
#include "game/traffic/newmain.h"
#include "game/traffic/newmaineagle.h"
#include "game/traffic/neweagle.h"
#include "game/traffic/newnew.h"
#include "game/traffic/onenablenew.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

// A generated picture whose pixels are drawn the first time anything reads them (a run without a
// window never does); `make` draws the same picture at once.
template <class Make> std::shared_ptr<engine::Texture> drawnWhenRead(std::string name, int size, Make make) {
    return engine::Texture::deferred(std::move(name), size, size, Color::white(),
                                     [make](engine::Texture& t) { t.rgba = std::move(make()->rgba); });
}

Vector3 onGround(const LandscapeLayout& L, float x, float z, float up = 0.0f) {
    return {x, L.groundHeight(x, z) + up, z};
}

// The runways' beacons and lamps: a fast rotating beacon at each end, slower lamps along
// one side. Off the paved strip and its shoulders, so nothing stands in a landing's way.
void airfieldLights(GameObject& life, const LandscapeLayout& L) {
    GameObject& all = GameObject::create("AirfieldLights", &life);
    for (size_t i = 0; i < L.runways.size(); ++i) {
        const Runway& r = L.runways[i];
        const float side = r.width * 0.5f + 28.0f;
        const float len = r.length();
        int n = 0;
        for (float along : {-40.0f, len + 40.0f}) {
            GameObject& mast =
                GameObject::create("Beacon" + std::to_string(i) + "_" + std::to_string(n++), &all);
            Vector3 p = r.pointAt(along, side);
            mast.transform().setPosition(onGround(L, p.x, p.z));
            PropRenderer::attach(mast, LifeGeometry::mast(9.0f, {0.9f, 0.15f, 0.1f}));
            GameObject& blade = GameObject::create("Lamp", &mast);
            blade.transform().setLocalPosition({0, 11.0f, 0});
            blade.transform().setRotation(r.rotation());
            PropRenderer::attach(blade, LifeGeometry::lampBlade(3.2f, {1.0f, 0.25f, 0.1f}), Surface::Unlit);
            blade.addComponent<RotaeLight4>();
        }
        for (int k = 1; k <= 4; ++k) {
            GameObject& mast =
                GameObject::create("RunwayLamp" + std::to_string(i) + "_" + std::to_string(k), &all);
            Vector3 p = r.pointAt(len * k / 5.0f, -side);
            mast.transform().setPosition(onGround(L, p.x, p.z));
            PropRenderer::attach(mast, LifeGeometry::mast(4.0f, {0.95f, 0.85f, 0.2f}));
            GameObject& blade = GameObject::create("Lamp", &mast);
            blade.transform().setLocalPosition({0, 5.5f, 0});
            PropRenderer::attach(blade, LifeGeometry::lampBlade(1.6f, {1.0f, 0.8f, 0.1f}), Surface::Unlit);
            if (k % 2)
                blade.addComponent<RotaeLight>();
            else
                blade.addComponent<RotaeLight3>().NoUP = true;
        }
    }
}

// The first dry point walking from the sea towards the middle: the shore.
bool findShore(const LandscapeLayout& L, Vector3& out) {
    const WaterBody* sea = nullptr;
    for (const WaterBody& w : L.water)
        if (w.anchor == "sea") sea = &w;
    auto seaAnchor = L.anchor("sea");
    if (!sea || !seaAnchor) return false;
    auto harbour = L.anchor("harbour");
    Vector3 from = seaAnchor->position;
    if (harbour) from = {harbour->position.x, 0, seaAnchor->position.z};
    Vector3 to{harbour ? harbour->position.x : 0.0f, 0, 0};
    for (int s = 0; s <= 200; ++s) {
        Vector3 p = Vector3::lerp(from, to, s / 200.0f);
        if (L.terrainHeight(p.x, p.z) > sea->level + 3.0f && !L.waterAt(p.x, p.z)) {
            out = onGround(L, p.x, p.z);
            return true;
        }
    }
    return false;
}

void lighthouse(GameObject& life, const LandscapeLayout& L) {
    Vector3 shore;
    if (!findShore(L, shore)) return;
    GameObject& tower = GameObject::create("Lighthouse", &life);
    tower.transform().setPosition(shore);
    constexpr float kHeight = 34.0f;
    PropRenderer::attach(tower, LifeGeometry::lighthouseTower(kHeight));
    auto& box = tower.addComponent<engine::BoxCollider>();
    box.setSize({10, kHeight, 10});
    box.setCenter({0, kHeight * 0.5f, 0});
    GameObject& lamp = GameObject::create("Lamp", &tower);
    lamp.transform().setLocalPosition({0, kHeight + 3.0f, 0});
    PropRenderer::attach(lamp, LifeGeometry::lighthouseBeam(60.0f), Surface::Unlit);
    lamp.addComponent<Lighthouse>();
}

// A sheet of falling water down the flank of the highest peak, its texture scrolled.
void waterfall(GameObject& life, const LandscapeLayout& L) {
    auto peak = L.anchor("peak");
    if (!peak) return;
    const Vector3 top = peak->position;
    Vector3 toMiddle = Vector3{-top.x, 0, -top.z}.normalized();
    // Down the flank until the ground has fallen by a good drop.
    Vector3 foot = top;
    for (int s = 1; s < 120; ++s) {
        Vector3 p = top + toMiddle * (s * 8.0f);
        foot = onGround(L, p.x, p.z);
        if (top.y - foot.y > 90.0f) break;
    }
    const float drop = std::max(30.0f, std::min(90.0f, top.y - foot.y));
    GameObject& fall = GameObject::create("Waterfall", &life);
    fall.transform().setPosition(foot - toMiddle * 12.0f);
    fall.transform().setRotation(Quaternion::lookRotation(toMiddle));
    auto mesh = engine::Mesh::create("Waterfall");
    const float w = 26.0f;
    // Narrower at the lip than at the foot, where it spreads; the noise stretched along the
    // fall reads as streaming water.
    mesh->vertices = {{-w * 0.65f, 0, 0},
                      {w * 0.65f, 0, 0},
                      {w * 0.4f, drop, -drop * 0.35f},
                      {-w * 0.4f, drop, -drop * 0.35f}};
    mesh->uv = {{0, 0}, {4, 0}, {4, 0.8f}, {0, 0.8f}};
    mesh->indices = {0, 2, 1, 0, 3, 2};
    mesh->recalculateNormals();
    mesh->recalculateBounds();
    auto mat = engine::Material::create("Waterfall", Color{0.85f, 0.93f, 1.0f, 0.92f});
    mat->setMainTexture(drawnWhenRead("noise", 64, [] {
        return engine::TextureGenerator::noise(64, 6.0f, Color{0.62f, 0.78f, 0.93f},
                                               Color{0.97f, 0.99f, 1.0f}, 7);
    }));
    mat->setDoubleSided(true);
    mat->setLit(false);
    fall.addComponent<engine::MeshRenderer>(mesh, mat);
    auto& flow = fall.addComponent<WaterFallmOVE>();
    flow.horizontalScrollSpeed = 0.0f;
    flow.verticalScrollSpeed = 0.6f;
    GameObject& pool = GameObject::create("Pool", &fall);
    pool.transform().setLocalPosition({0, 0.4f, 6});
    auto& spray = pool.addComponent<engine::ParticleSystem>();
    spray.setShape(engine::ParticleShape::Box);
    spray.setShapeBoxSize({w, 1, 6});
    spray.setStartSpeed(2.0f);
    spray.setStartLifetime(2.0f);
    spray.setStartSize(6.0f);
    spray.setStartColor({0.92f, 0.96f, 1.0f, 0.55f});
    spray.setColorOverLifetime(Color::white(), {1, 1, 1, 0});
    spray.setSizeOverLifetime(0.6f, 1.6f);
    spray.setEmissionRate(25.0f);
    spray.setMaxParticles(70);
    spray.setLoop(true);
    spray.setPlayOnAwake(true);
    spray.setSimulationSpace(engine::ParticleSimulationSpace::World);
}

// Beyond this a flock's wing beats are a pixel or two: it is drawn as one mesh (FarStandIn).
constexpr float kFarFlock = 450.0f;
// Beyond this a grazing animal's nodding head is under a pixel's swing.
constexpr float kFarAnimal = 250.0f;
// A last level's distance that never ends the object.
constexpr float kKeep = 1.0e9f;

// A flock circling: a few birds in a loose V, their wings beating out of step.
// Copies go to the root of the scene that is running, like anything a spawner places: they
// live with the level, not with the landscape's own objects.
ObjectTemplate flockTemplate(uint64_t seed) {
    return [seed](GameObject* parent) -> GameObject* {
        Rng rng(seed);
        GameObject& flock = GameObject::create("Flock", parent);
        flock.addComponent<TranslateOverTime>().velocity = {0, 0, 14.0f};
        flock.addComponent<AxisRotator>().Axis = {0, 7.0f, 0};
        // Far off, the flock is one mesh of its birds with their wings spread.
        auto offsets = std::make_shared<std::vector<Vector3>>();
        PropRenderer::attachDeferred(flock, [offsets] { return LifeGeometry::flock(*offsets); });
        flock.addComponent<FarStandIn>().distance = kFarFlock;
        for (int b = 0; b < 5; ++b) {
            GameObject& bird = GameObject::create("Bird" + std::to_string(b), &flock);
            const float row = static_cast<float>((b + 1) / 2), side = b % 2 ? 1.0f : -1.0f;
            bird.transform().setLocalPosition({side * row * 4.0f, rng.range(-1.5f, 1.5f), -row * 4.5f});
            offsets->push_back(bird.transform().localPosition());
            PropRenderer::attachDeferred(bird, [] { return LifeGeometry::birdBody(); });
            for (bool left : {true, false}) {
                GameObject& wing = GameObject::create(left ? "LeftWing" : "RightWing", &bird);
                PropRenderer::attachDeferred(wing, [left] { return LifeGeometry::birdWing(left); });
                auto& beat = wing.addComponent<Oscillator>();
                beat.axis = {0, 0, 1};
                beat.amplitude = left ? -32.0f : 32.0f;
                beat.rate = 2.4f;
                beat.phase = rng.range(0.0f, 0.4f);
            }
        }
        return &flock;
    };
}

void birds(GameObject& life, const LandscapeLayout& L) {
    GameObject& all = GameObject::create("Birds", &life);
    const Vector3 mid = L.runways.empty() ? Vector3{} : L.runways[0].mid();
    auto heightOver = [&](float x, float z, float up) { return L.groundHeight(x, z) + up; };
    // The spawners' own offset (0, 0, 950) stays; their positions are this landscape's.
    const Vector3 off{0, 0, 950};
    {
        GameObject& g = GameObject::create("neweagle", &all);
        auto& s = g.addComponent<neweagle>();
        const Vector3 at{mid.x + 260.0f, heightOver(mid.x + 260.0f, mid.z + 350.0f, 70.0f), mid.z + 350.0f};
        s.currentPosition = at - off;
        s.template_ = flockTemplate(L.seed * 31 + 1);
    }
    {
        GameObject& g = GameObject::create("newmaineagle", &all);
        auto& s = g.addComponent<newmaineagle>();
        s.distance = 600;
        const Vector3 at{mid.x - 420.0f, heightOver(mid.x - 420.0f, mid.z - 500.0f, 110.0f), mid.z - 500.0f};
        s.currentPosition = at - off;
        s.template_ = flockTemplate(L.seed * 31 + 2);
    }
    {
        GameObject& g = GameObject::create("eagle2", &all);
        auto& s = g.addComponent<eagle2>();
        const Vector3 at{mid.x + 120.0f, heightOver(mid.x + 120.0f, mid.z - 150.0f, 55.0f), mid.z - 150.0f};
        s.currentPosition = at - off;
        s.template_ = flockTemplate(L.seed * 31 + 3);
    }
}

// What a creature does when it dies: "isDead" tips its body over on its side. One state
// machine for every creature, played on the creature's "Body" (its looks hang below it).
const std::shared_ptr<engine::AnimatorController>& fallOverController() {
    static const std::shared_ptr<engine::AnimatorController> c = [] {
        auto fall = std::make_shared<engine::AnimationClip>("FallOver");
        fall->setEulerKeys("", {{0.0f, {0, 0, 0}}, {0.5f, {0, 0, 88}}});
        fall->setPositionKeys("", {{0.0f, {0, 0, 0}}, {0.5f, {0, 0.5f, 0}}});
        auto ctl = std::make_shared<engine::AnimatorController>("Creature");
        ctl->addTrigger("isDead");
        ctl->addTrigger("attack");
        ctl->addState("Graze");
        ctl->addState("Dead", fall);
        ctl->addAnyStateTransition("Dead").when("isDead");
        return ctl;
    }();
    return c;
}

// A grazing animal: one of two looks, the head nodding; the aircraft hitting it knocks it out
// of the level (no rigid body: it never pushes the aircraft about).
ObjectTemplate herdTemplate(uint64_t seed) {
    return [seed](GameObject* parent) -> GameObject* {
        Rng rng(seed);
        GameObject& herd = GameObject::create("Herd", parent);
        for (int a = 0; a < 4; ++a) {
            GameObject& animal = GameObject::create("Animal" + std::to_string(a), &herd);
            animal.transform().setLocalPosition({rng.range(-14.0f, 14.0f), 0, rng.range(-14.0f, 14.0f)});
            animal.transform().setLocalRotation(Quaternion::euler(0, rng.range(0.0f, 360.0f), 0));
            animal.setActive(false);
            auto& creature = animal.addComponent<DemoController>();
            GameObject& frame = GameObject::create("Body", &animal);
            frame.addComponent<engine::Animator>().setController(fallOverController());
            const Color coats[2] = {{0.93f, 0.92f, 0.88f}, {0.45f, 0.30f, 0.18f}};
            for (int look = 0; look < 2; ++look) {
                const float k = look ? 1.25f : 0.85f;
                GameObject& body = GameObject::create(look ? "Cow" : "Goat", &frame);
                const Vector3 headAt{0, 1.55f * k, 1.0f * k};
                // Far off, body and head are one mesh (the head hidden): one draw, not two.
                PropRenderer::attachDeferredLevels(
                    body,
                    {{[coat = coats[look], k] { return LifeGeometry::animalBody(coat, k); }, kFarAnimal},
                     {[coat = coats[look], k, headAt] { return LifeGeometry::animal(coat, k, headAt); },
                      kKeep}});
                GameObject& head = GameObject::create("Head", &body);
                head.transform().setLocalPosition(headAt);
                PropRenderer::attachDeferredLevels(
                    head,
                    {{[coat = coats[look], k] { return LifeGeometry::animalHead(coat, k); }, kFarAnimal},
                     {nullptr, kKeep}});
                auto& nod = head.addComponent<Oscillator>();
                nod.axis = {1, 0, 0};
                nod.amplitude = 22.0f;
                nod.rate = rng.range(0.15f, 0.3f);
                nod.phase = rng.range(0.0f, 1.0f);
                creature.characters.emplace_back(&body);
            }
            creature.currentChar = rng.range(0.0f, 1.0f) < 0.5f ? 0 : 1;
            auto& box = animal.addComponent<engine::BoxCollider>();
            box.setSize({1.4f, 2.0f, 2.6f});
            box.setCenter({0, 1.0f, 0});
            animal.addComponent<DealDamageComponent>();
            animal.setActive(true);
        }
        return &herd;
    };
}

// Deer at the edge of the airfield: one the aircraft runs into falls over where it stood.
void deer(GameObject& creatures, const LandscapeLayout& L) {
    const Runway& r = L.runways[0];
    Rng rng(L.seed * 13 + 5);
    GameObject& group = GameObject::create("Deer", &creatures);
    const Color coat{0.62f, 0.42f, 0.24f};
    for (int d = 0; d < 3; ++d) {
        const Vector3 p = r.pointAt(r.length() * (0.4f + 0.04f * d), -230.0f - 9.0f * d);
        if (L.waterAt(p.x, p.z)) continue;
        GameObject& one = GameObject::create("Deer" + std::to_string(d), &group);
        one.transform().setPosition(onGround(L, p.x, p.z));
        one.transform().setRotation(Quaternion::euler(0, rng.range(0.0f, 360.0f), 0));
        GameObject& body = GameObject::create("Body", &one);
        auto& anim = body.addComponent<engine::Animator>();
        anim.setController(fallOverController());
        const Vector3 headAt{0, 2.0f, 1.1f};
        // Far off, body and head are one mesh (the head hidden): one draw, not two.
        PropRenderer::attachDeferredLevels(
            body, {{[coat] { return LifeGeometry::animalBody(coat, 1.0f); }, kFarAnimal},
                   {[coat, headAt] { return LifeGeometry::animal(coat, 1.0f, headAt); }, kKeep}});
        GameObject& head = GameObject::create("Head", &body);
        head.transform().setLocalPosition(headAt);
        PropRenderer::attachDeferredLevels(
            head, {{[coat] { return LifeGeometry::animalHead(coat, 1.0f); }, kFarAnimal}, {nullptr, kKeep}});
        auto& box = one.addComponent<engine::BoxCollider>();
        box.setSize({1.2f, 2.2f, 2.4f});
        box.setCenter({0, 1.1f, 0});
        one.addComponent<newnew>().animator = &anim;
    }
}

void creatures(GameObject& life, const LandscapeLayout& L) {
    if (L.runways.empty()) return;
    GameObject& all = GameObject::create("Creatures", &life);
    // The creatures' walking preview reads the virtual "Horizontal" and "Vertical" axes.
    all.addComponent<axisscrip>();
    deer(all, L);
    auto& spawner = all.addComponent<SpawnControl>();
    const Runway& r = L.runways[0];
    int n = 0;
    for (auto [along, lateral] : {std::pair{0.25f, 150.0f}, {0.6f, -170.0f}, {0.85f, 190.0f}}) {
        const Vector3 p = r.pointAt(r.length() * along, lateral);
        if (L.waterAt(p.x, p.z)) continue;
        GameObject& pasture = GameObject::create("Pasture" + std::to_string(n), &all);
        pasture.transform().setPosition(onGround(L, p.x, p.z));
        spawner.spawnerLocations.emplace_back(&pasture);
        spawner.templatestospawan.push_back(herdTemplate(L.seed * 17 + n));
        ++n;
    }
}

engine::ParticleSystem& smokeAndFire(GameObject& parent, const char* name, Color from, Color to, float rate,
                                     float life, float speed, float size, float grow) {
    return RisingPlume{from, to, rate, life, speed, size, grow, 20.0f, 5.0f}.add(parent, name);
}

// A small aircraft on a long dive into its crash site, well away from the runways: the
// blast and a column of smoke stay where it fell.
void sceneryAircraft(GameObject& life, const LandscapeLayout& L) {
    if (L.runways.empty()) return;
    const Runway& r = L.runways[0];
    Vector3 site2 = r.pointAt(r.length() * 0.5f, 520.0f);
    if (L.waterAt(site2.x, site2.z)) site2 = r.pointAt(r.length() * 0.5f, -520.0f);
    if (L.waterAt(site2.x, site2.z)) return;
    const Vector3 site = onGround(L, site2.x, site2.z);
    GameObject& crash = GameObject::create("CrashSite", &life);
    crash.setTag(tags::PlaneCrash);
    crash.transform().setPosition(site);
    auto& zone = crash.addComponent<engine::BoxCollider>();
    zone.setIsTrigger(true);
    zone.setSize({50, 30, 50});
    GameObject& blastFx = GameObject::create("Blast", &crash);
    blastFx.setActive(false);
    // The fireball of the impact, gone again at once; the flames burn a few seconds; the
    // wreckage thrown about is removed for good; the smoke stays.
    auto& ball = smokeAndFire(blastFx, "Fireball", {1.0f, 0.85f, 0.4f}, {1.0f, 0.3f, 0.05f}, 0.0f, 1.2f,
                              16.0f, 22.0f, 1.8f);
    ball.addBurst(0.0f, 40);
    ball.setLoop(false);
    ball.setDuration(1.0f);
    ball.setMaxParticles(40);
    ball.gameObject().addComponent<onenablenew>().time = 1.5f;
    smokeAndFire(blastFx, "Fire", {1.0f, 0.6f, 0.15f}, {0.9f, 0.2f, 0.05f}, 40.0f, 1.2f, 9.0f, 8.0f, 0.4f)
        .gameObject()
        .addComponent<ObjectOff>();
    auto& debris = smokeAndFire(blastFx, "Debris", {0.18f, 0.16f, 0.15f}, {0.3f, 0.28f, 0.26f}, 0.0f, 3.0f,
                                22.0f, 1.2f, 1.0f);
    debris.addBurst(0.0f, 30);
    debris.setLoop(false);
    debris.setShapeAngle(55.0f);
    debris.setGravityModifier(1.0f);
    debris.setMaxParticles(30);
    debris.gameObject().addComponent<destroyafter>().time = 8.0f;
    smokeAndFire(blastFx, "Smoke", {0.25f, 0.24f, 0.24f, 0.85f}, {0.5f, 0.5f, 0.52f, 0.0f}, 10.0f, 8.0f,
                 10.0f, 8.0f, 4.5f)
        .setGravityModifier(-0.05f);

    const Vector3 dir = (r.direction() * 0.6f + Vector3{0, 0, 0}).normalized();
    const Vector3 start =
        site - dir * (LandscapeLife::kSceneryAircraftSpeed * LandscapeLife::kSceneryAircraftFlight) +
        Vector3{0, 220, 0};
    GameObject& plane = GameObject::create("SceneryPlane", &life);
    plane.setActive(false);
    plane.transform().setPosition(start);
    plane.transform().setRotation(Quaternion::lookRotation(site - start));
    GameObject& body = GameObject::create("Airframe", &plane);
    PropRenderer::attachDeferred(body, [] { return LifeGeometry::sceneryAircraft({0.95f, 0.6f, 0.1f}); });
    auto& move = plane.addComponent<PlaneMovement>();
    move.speed = (site - start).magnitude() / LandscapeLife::kSceneryAircraftFlight;
    GameObject& aim = GameObject::create("CrashPoint", &crash);
    aim.transform().setLocalPosition({0, -4, 0});
    move.target = aim.ref();
    move.blastEffect = blastFx.ref();
    auto& drone = plane.addComponent<engine::AudioSource>();
    drone.setClip(engine::AudioClip::engineHum(110.0f));
    drone.setLoop(true);
    drone.setSpatialBlend(1.0f);
    drone.setPlayOnAwake(true);
    move.planecrashSound = &drone;
    auto& bang = plane.addComponent<engine::AudioSource>();
    bang.setClip(engine::AudioClip::explosion());
    bang.setSpatialBlend(1.0f);
    bang.setPlayOnAwake(true);
    bang.enabled = false;
    move.blast = &bang;
    move.ren = body.getComponent<engine::MeshRenderer>();
    // A kinematic trigger: it meets the crash site without ever touching the player's aircraft.
    auto& col = plane.addComponent<engine::BoxCollider>();
    col.setIsTrigger(true);
    col.setSize({12, 2, 10});
    move.col = &col;
    auto& rb = plane.addComponent<engine::Rigidbody>();
    rb.setIsKinematic(true);
    rb.setUseGravity(false);
    plane.setActive(true);
}

// One eagle soaring in slow circles round its waypoint, over the mountain or the far end of
// the field. By day the group is kept on (`enableon`); a night landscape keeps it off
// (`enabnewww`), whatever else switches it.
void eagle(GameObject& life, const LandscapeLayout& L) {
    if (L.runways.empty()) return;
    const Runway& r = L.runways[0];
    Vector3 centre = r.pointAt(r.length() + 350.0f, 250.0f);
    if (auto peak = L.anchor("peak")) centre = peak->position;
    centre = onGround(L, centre.x, centre.z, 90.0f);
    GameObject& group = GameObject::create("EagleGroup", &life);
    GameObject& waypoint = GameObject::create("EagleWaypoint", &group);
    waypoint.transform().setPosition(centre);
    GameObject& script = GameObject::create("EagleScript", &group);
    // Flying 12 m/s while turning 9 degrees a second: a circle of about 76 m.
    script.transform().setPosition(centre + Vector3{76.0f, 0, 0});
    script.addComponent<TranslateOverTime>().velocity = {0, 0, 12.0f};
    script.addComponent<AxisRotator>().Axis = {0, -9.0f, 0};
    GameObject& bird = GameObject::create("Eagle", &script);
    bird.transform().setLocalRotation(Quaternion::euler(0, 0, -12.0f)); // banked into the turn
    bird.transform().setLocalScale({2.2f, 2.2f, 2.2f});
    PropRenderer::attachDeferred(bird, [] { return LifeGeometry::birdBody(); });
    for (bool left : {true, false}) {
        GameObject& wing = GameObject::create(left ? "LeftWing" : "RightWing", &bird);
        PropRenderer::attachDeferred(wing, [left] { return LifeGeometry::birdWing(left); });
        auto& beat = wing.addComponent<Oscillator>();
        beat.axis = {0, 0, 1};
        beat.amplitude = left ? -14.0f : 14.0f;
        beat.rate = 0.7f;
    }
    const bool night = L.look.sky == SkyKind::Night;
    auto keep = [&](auto& k) {
        k.eagle = bird.ref();
        k.waypoint = waypoint.ref();
        k.eaglscript = script.ref();
    };
    if (night)
        keep(group.addComponent<enabnewww>());
    else
        keep(group.addComponent<enableon>());
}

// The airfield's own: an aircraft parked on the apron of each runway (placed by its spawner
// when the level starts) and, at the first, the flying club's banner for the fifth aircraft,
// put up only once that aircraft is owned.
void airfield(GameObject& life, const LandscapeLayout& L) {
    if (L.runways.empty()) return;
    GameObject& all = GameObject::create("Airfield", &life);
    for (size_t i = 0; i < L.runways.size(); ++i) {
        const Runway& r = L.runways[i];
        const Vector3 p = r.pointAt(r.length() * 0.12f, -(r.width * 0.5f + 45.0f));
        if (L.waterAt(p.x, p.z)) continue;
        GameObject& stand = GameObject::create("ParkedAircraft" + std::to_string(i), &all);
        stand.transform().setPosition(onGround(L, p.x, p.z, 1.2f));
        const Quaternion facing = r.rotation() * Quaternion::euler(0, 120.0f, 0);
        stand.addComponent<newai>().prefebplayer = [facing, i](GameObject* parent) -> GameObject* {
            GameObject& plane = GameObject::create("Parked", parent);
            GameObject& body = GameObject::create("Airframe", &plane);
            body.transform().setLocalRotation(facing);
            const Color paints[3] = {{0.85f, 0.1f, 0.1f}, {0.15f, 0.4f, 0.85f}, {0.95f, 0.95f, 0.95f}};
            PropRenderer::attachDeferred(
                body, [paint = paints[i % 3]] { return LifeGeometry::sceneryAircraft(paint); });
            auto& box = plane.addComponent<engine::BoxCollider>();
            box.setSize({12, 2.5f, 10});
            return &plane;
        };
    }
    const Runway& r = L.runways[0];
    const Vector3 p = r.pointAt(r.length() * 0.3f, -(r.width * 0.5f + 40.0f));
    if (L.waterAt(p.x, p.z)) return;
    GameObject& banner = GameObject::create("ClubBanner", &all);
    banner.transform().setPosition(onGround(L, p.x, p.z));
    banner.transform().setRotation(r.rotation() * Quaternion::euler(0, 90.0f, 0));
    constexpr float kWidth = 16.0f, kHeight = 3.5f, kBottom = 3.0f;
    for (float x : {-kWidth * 0.5f, kWidth * 0.5f}) {
        GameObject& post = GameObject::create("Post", &banner);
        post.transform().setLocalPosition({x, 0, 0});
        PropRenderer::attach(post, LifeGeometry::mast(kBottom + kHeight, {0.3f, 0.3f, 0.32f}));
    }
    GameObject& cloth = GameObject::create("Cloth", &banner);
    auto mesh = engine::Mesh::create("ClubBanner");
    mesh->vertices = {{-kWidth * 0.5f, kBottom, 0},
                      {kWidth * 0.5f, kBottom, 0},
                      {kWidth * 0.5f, kBottom + kHeight, 0},
                      {-kWidth * 0.5f, kBottom + kHeight, 0}};
    mesh->uv = {{0, 0}, {4, 0}, {4, 1}, {0, 1}};
    mesh->indices = {0, 2, 1, 0, 3, 2};
    mesh->recalculateNormals();
    mesh->recalculateBounds();
    auto mat = engine::Material::create("ClubBanner", Color::white());
    mat->setMainTexture(drawnWhenRead("checker", 64, [] {
        return engine::TextureGenerator::checker(64, 4, Color{0.95f, 0.75f, 0.1f}, Color{0.1f, 0.12f, 0.2f});
    }));
    mat->setDoubleSided(true);
    cloth.addComponent<engine::MeshRenderer>(mesh, mat);
    // The banner's pattern is meant to run along it; as made it stays put.
    cloth.addComponent<Example>().image = mat;
    all.addComponent<newmain>().scrolltextutre1 = banner.ref();
}

// Low-flying zones: a box 30 high over open ground away from the runways' approaches.
void pullUpZones(GameObject& life, const LandscapeLayout& L) {
    GameObject& all = GameObject::create("LowFlyingZones", &life);
    int n = 0;
    for (const char* name : {"lake", "town", "center"}) {
        auto a = L.anchor(name);
        if (!a) continue;
        bool clear = true;
        for (const Runway& r : L.runways)
            if (Vector3::distance({a->position.x, 0, a->position.z}, {r.mid().x, 0, r.mid().z}) <
                r.length() * 0.5f + 700.0f)
                clear = false;
        if (!clear) continue;
        GameObject& z = GameObject::create("LowFlying" + std::to_string(n++), &all);
        z.setTag(tags::AutoflyingTrig);
        z.transform().setPosition(onGround(L, a->position.x, a->position.z, 15.0f));
        auto& box = z.addComponent<engine::BoxCollider>();
        box.setIsTrigger(true);
        box.setSize({220, 30, 220});
    }
}

// Sprites are drawn unlit: the sky's light goes into their colour.
Color skyTint(const LandscapeLayout& L) {
    switch (L.look.sky) {
    case SkyKind::Night:
        return {0.34f, 0.36f, 0.46f};
    case SkyKind::Dusk:
        return {1.0f, 0.82f, 0.72f};
    case SkyKind::Storm:
        return {0.72f, 0.74f, 0.78f};
    default:
        return {1.0f, 1.0f, 1.0f};
    }
}

// Streaks falling through a box over the camera, slanted a little by the wind.
engine::ParticleSystem& rain(GameObject& holder, const char* name, float rate, Color tint) {
    GameObject& g = GameObject::create(name, &holder);
    g.setActive(false);
    auto& ride = g.addComponent<CameraRider>();
    ride.offset = {0, 30, 0};
    ride.ahead = 22.0f;
    GameObject& emitter = GameObject::create("Drops", &g);
    emitter.transform().setLocalRotation(Quaternion::euler(82, 20, 0)); // forward points down
    auto& ps = emitter.addComponent<engine::ParticleSystem>();
    ps.setShape(engine::ParticleShape::Box);
    ps.setShapeBoxSize({64, 64, 1});
    ps.setStartSpeed(55.0f);
    ps.setStartLifetime(1.1f);
    ps.setStartVariation(0.2f);
    ps.setStartColor({0.8f * tint.r, 0.84f * tint.g, 0.92f * tint.b, 0.7f});
    WeatherSprites::drawAsStreaks(ps); // about 2 m long
    ps.setEmissionRate(rate);
    ps.setMaxParticles(static_cast<int>(rate * 1.3f) + 16);
    ps.setLoop(true);
    ps.setPlayOnAwake(true);
    ps.setSimulationSpace(engine::ParticleSimulationSpace::World);
    return ps;
}

// One cumulus: a few puffs heaped in a flat box, drawn as camera-facing sprites. The
// particles never age out and never move, so a cloud costs its draw and nothing more.
void cloud(GameObject& deck, int index, Vector3 at, float width, uint32_t seed, Color tint) {
    GameObject& g = GameObject::create("Cloud" + std::to_string(index), &deck);
    g.transform().setPosition(at);
    auto& ps = g.addComponent<engine::ParticleSystem>();
    ps.setRandomSeed(seed);
    ps.setShape(engine::ParticleShape::Box);
    ps.setShapeBoxSize({width, width * 0.12f, width * 0.45f});
    ps.setStartSpeed(0.0f);
    ps.setStartLifetime(1.0e6f);
    ps.setStartSize(width * 0.6f);
    ps.setStartVariation(0.35f);
    ps.setStartColor({tint.r, tint.g, tint.b, 0.92f});
    WeatherSprites::drawAsPuffs(ps);
    ps.setEmissionRate(0.0f);
    ps.setLoop(false);
    ps.setDuration(1.0e6f);
    constexpr int kPuffs = 3;
    ps.setMaxParticles(kPuffs);
    ps.addBurst(0.0f, kPuffs);
    ps.setPlayOnAwake(true);
    ps.setSimulationSpace(engine::ParticleSimulationSpace::Local);
}

void weather(GameObject& life, const LandscapeLayout& L) {
    GameObject& w = GameObject::create("Weather", &life);
    w.setActive(false);
    // Layered sprites: two decks of cumulus over the whole map, placed once.
    GameObject& clouds = GameObject::create("Clouds", &w);
    const float side = L.terrain.sizeX() * 1.3f;
    Rng rng(L.seed * 7 + 11);
    int deck = 0, n = 0;
    for (auto [height, count, width] : {std::tuple{360.0f, 12, 280.0f}, {480.0f, 6, 400.0f}}) {
        GameObject& layer = GameObject::create("Deck" + std::to_string(deck++), &clouds);
        for (int k = 0; k < count; ++k) {
            const Vector3 at{rng.range(-0.5f, 0.5f) * side, height + rng.range(-25.0f, 25.0f),
                             rng.range(-0.5f, 0.5f) * side};
            cloud(layer, n, at, width * rng.range(0.7f, 1.3f), static_cast<uint32_t>(L.seed * 101 + n),
                  skyTint(L));
            ++n;
        }
    }
    auto& c = w.addComponent<Cloud>();
    c.clouds = clouds.ref();
    auto& rc = w.addComponent<raincontroller>();
    rc.plane1rain = rain(w, "Plane1Rain", 1000.0f, skyTint(L)).gameObject().parent();
    rc.plane2rain = rain(w, "Plane2Rain", 800.0f, skyTint(L)).gameObject().parent();
    rc.plane3and4rain = rain(w, "Plane34Rain", 1250.0f, skyTint(L)).gameObject().parent();
    w.setActive(true);
}

} // namespace

GameObject& LandscapeLife::build(GameObject& parent, const LandscapeLayout& L) {
    GameObject& life = GameObject::create("Life", &parent);
    airfieldLights(life, L);
    airfield(life, L);
    lighthouse(life, L);
    waterfall(life, L);
    birds(life, L);
    eagle(life, L);
    creatures(life, L);
    sceneryAircraft(life, L);
    pullUpZones(life, L);
    weather(life, L);
    return life;
}

} // namespace content
