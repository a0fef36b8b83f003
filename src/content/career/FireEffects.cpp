/*
 * Builds the storm, blaze and spray objects, all hidden, and wires them to what shows them.
 * build() makes the thunder with its flash, bolt and rumble, then the blaze, then the spray if
 * there is an aircraft to carry it. The same objects go to the aircraft's controller and to the
 * drop, so both act on one shared set.
 */
#include "content/career/FireEffects.h"

#include "content/career/CareerHud.h"
#include "content/career/FireBlaze.h"
#include "content/career/FireDrop.h"
#include "content/career/ThunderFlash.h"
#include "content/props/FlatMeshBuilder.h"
#include "content/props/PropRenderer.h"
#include "content/props/SceneEffects.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/flight/AeroplaneController.h"

namespace content {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

GameObject& FireEffects::buildBolt() {
    GameObject& g = GameObject::create("Bolt");
    FlatMeshBuilder b;
    b.setColor({0.85f, 0.9f, 1.0f});
    // A fixed zigzag (the flash turns it each time): a main channel and two short forks.
    const Vector3 main[] = {{0, 0, 0},     {30, -80, 10},   {-10, -170, -20}, {45, -260, 5}, {10, -350, 30},
                            {60, -450, 0}, {20, -540, -25}, {55, -640, 10},   {35, -720, 0}};
    // Each fork begins at a point of the main channel, its third and its sixth, so it grows out of
    // the bolt without a gap.
    const Vector3 forkA[] = {{-10, -170, -20}, {-70, -230, -40}, {-95, -300, -30}};
    const Vector3 forkB[] = {{60, -450, 0}, {120, -500, 20}, {135, -560, 15}};
    auto channel = [&](const Vector3* p, int n, float width) {
        for (int i = 0; i + 1 < n; ++i) {
            const Vector3 d = p[i + 1] - p[i];
            // Each piece is a box centred halfway between two points, with its upright axis turned
            // along the line joining them.
            b.setTransform((p[i] + p[i + 1]) * 0.5f,
                           Quaternion::fromToRotation(Vector3::up(), d.normalized()));
            // The extra width lengthens the box by half a width at each end, so neighbours overlap
            // at the bends. The first main piece is about 86 long and gets a box of about 92.
            b.box({0, 0, 0}, {width, d.magnitude() + width, width}, true);
        }
    };
    // The counts must match the lengths of the point arrays, since the channel reads up to the
    // last one.
    channel(main, 9, 6.0f);
    channel(forkA, 3, 3.5f);
    channel(forkB, 3, 3.5f);
    PropRenderer::attach(g, b.take(), Surface::Unlit);
    g.setActive(false);
    return g;
}

GameObject& FireEffects::buildSpray(GameObject& plane) {
    GameObject& g = GameObject::create("Spray", &plane);
    // Under the belly, streaming down and back into the aircraft's wake.
    g.transform().setLocalPosition({0, -0.8f, -1.0f});
    g.transform().setLocalRotation(Quaternion::euler(60, 180, 0));
    auto& ps = g.addComponent<engine::ParticleSystem>();
    ps.setShape(engine::ParticleShape::Cone);
    ps.setShapeAngle(20.0f);
    ps.setShapeRadius(0.8f);
    ps.setStartColor({0.88f, 0.93f, 1.0f, 0.65f});
    ps.setColorOverLifetime(engine::Color::white(), {1, 1, 1, 0});
    ps.setStartSize(1.2f);
    ps.setSizeOverLifetime(1.0f, 4.0f);
    ps.setStartSpeed(8.0f);
    ps.setStartLifetime(1.6f);
    ps.setStartVariation(0.3f);
    ps.setEmissionRate(120.0f);
    // At 120 a second living about 1.6 seconds, some 192 drops exist at once, which fits under
    // this limit.
    ps.setMaxParticles(240);
    ps.setGravityModifier(0.4f);
    // In world space, drops already released stay behind in the air instead of moving along with
    // the aircraft.
    ps.setSimulationSpace(engine::ParticleSimulationSpace::World);
    ps.setLoop(true);
    ps.setPlayOnAwake(true);
    g.setActive(false);
    return g;
}

FireEffects FireEffects::build(const CareerHud& hud, GameObject* plane, FireDrop& drop) {
    FireEffects fx;
    GameObject& thunder = GameObject::create("Thunder");
    auto& flash = thunder.addComponent<ThunderFlash>();
    if (hud.thunderVeil)
        flash.veil = engine::Ref<engine::Image>(hud.thunderVeil->getComponent<engine::Image>());
    // The bolt is an object of its own and not a child of the thunder, so it is hidden separately
    // and reached through this reference.
    flash.bolt = buildBolt().ref();
    auto& rumble = sceneSound("ThunderRumble", nullptr, engine::AudioClip::explosion(4.0f, 23));
    rumble.setVolume(0.8f);
    rumble.setPitch(0.6f); // deeper and longer than the crash it is made from
    flash.rumble = engine::Ref<engine::AudioSource>(&rumble);
    thunder.setActive(false);
    fx.thunder = thunder.ref();
    fx.blaze = FireBlaze::build().ref();
    drop.blaze = fx.blaze;
    // Without an aircraft the spray reference stays empty, which the drop allows for.
    if (plane) {
        fx.spray = buildSpray(*plane).ref();
        drop.spray = fx.spray;
        if (auto* ctl = plane->getComponent<AeroplaneController>()) {
            ctl->Thunder = fx.thunder;
            ctl->fireon = fx.blaze;
            ctl->plane1spray = fx.spray;
        }
    }
    return fx;
}

} // namespace content
