#include "content/props/FireSiteBuilder.h"

#include "content/props/MarkerGeometry.h"
#include "content/props/PropRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"

namespace content {

using engine::Color;
using engine::GameObject;

namespace {

// Flames low and quick, smoke rising slowly and spreading: both point up (+z turned to +y).
engine::ParticleSystem& effect(GameObject& site, const char* name, Color from, Color to, float rate,
                               float life, float speed, float size, float grow) {
    GameObject& g = GameObject::create(name, &site);
    g.transform().setLocalRotation(engine::Quaternion::euler(-90, 0, 0));
    auto& ps = g.addComponent<engine::ParticleSystem>();
    ps.setLoop(true);
    ps.setPlayOnAwake(true);
    ps.setShape(engine::ParticleShape::Cone);
    ps.setShapeAngle(18.0f);
    ps.setShapeRadius(14.0f);
    ps.setEmissionRate(rate);
    ps.setStartLifetime(life);
    ps.setStartSpeed(speed);
    ps.setStartSize(size);
    ps.setStartVariation(0.35f);
    ps.setStartColor(from);
    ps.setColorOverLifetime(Color::white(), Color{to.r / from.r, to.g / from.g, to.b / from.b, 0.0f});
    ps.setSizeOverLifetime(1.0f, grow);
    ps.setMaxParticles(static_cast<int>(rate * life * 1.2f) + 8);
    ps.setSimulationSpace(engine::ParticleSimulationSpace::World);
    return ps;
}

} // namespace

engine::GameObject& FireSiteBuilder::build(GameObject& parent, const LandscapeLayout& L) {
    GameObject& site = GameObject::create("FireSite", &parent);
    site.transform().setPosition(L.fireSite);
    PropRenderer::attach(site, MarkerGeometry::scorch(30.0f, {0.16f, 0.13f, 0.11f}));
    effect(site, "Fire", {1.0f, 0.55f, 0.12f}, {0.9f, 0.15f, 0.05f}, 40.0f, 1.2f, 9.0f, 6.0f, 0.4f);
    engine::ParticleSystem& smoke = effect(site, "Smoke", {0.35f, 0.33f, 0.32f, 0.8f},
                                           {0.55f, 0.55f, 0.56f, 0.0f}, 12.0f, 7.0f, 12.0f, 10.0f, 4.0f);
    smoke.setGravityModifier(-0.05f);
    GameObject& marker = GameObject::create("FireMarker", &site);
    marker.transform().setLocalPosition({38.0f, 0.0f, 0.0f});
    PropRenderer::attach(marker, MarkerGeometry::mast(30.0f, {0.95f, 0.2f, 0.1f}, {0.97f, 0.97f, 0.95f}));
    return site;
}

} // namespace content
