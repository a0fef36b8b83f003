/*
 * Assembles the fire site as one object at the layout's position, with the burnt ground on the
 * object itself and the fire, smoke and mast added to it. Both plumes go through one helper, so
 * they differ only in the values passed to it.
 */
#include "content/props/FireSiteBuilder.h"

#include "content/props/MarkerGeometry.h"
#include "content/props/PropRenderer.h"
#include "content/props/RisingPlume.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"

namespace content {

using engine::Color;
using engine::GameObject;

namespace {

// Flames low and quick, smoke rising slowly and spreading, over a wide patch of ground.
engine::ParticleSystem& effect(GameObject& site, const char* name, Color from, Color to, float rate,
                               float life, float speed, float size, float grow) {
    // The last two values are fixed here, so changing them alters fire and smoke together.
    return RisingPlume{from, to, rate, life, speed, size, grow, 18.0f, 14.0f}.add(site, name);
}

} // namespace

engine::GameObject& FireSiteBuilder::build(GameObject& parent, const LandscapeLayout& L) {
    GameObject& site = GameObject::create("FireSite", &parent);
    site.transform().setPosition(L.fireSite);
    PropRenderer::attach(site, MarkerGeometry::scorch(30.0f, {0.16f, 0.13f, 0.11f}));
    effect(site, "Fire", {1.0f, 0.55f, 0.12f}, {0.9f, 0.15f, 0.05f}, 40.0f, 1.2f, 9.0f, 6.0f, 0.4f);
    engine::ParticleSystem& smoke = effect(site, "Smoke", {0.35f, 0.33f, 0.32f, 0.8f},
                                           {0.55f, 0.55f, 0.56f, 0.0f}, 12.0f, 7.0f, 12.0f, 10.0f, 4.0f);
    // A negative modifier makes gravity push the smoke upwards.
    smoke.setGravityModifier(-0.05f);
    GameObject& marker = GameObject::create("FireMarker", &site);
    // The scorch reaches at most 30 from the centre, so the mast stands 8 clear of it.
    marker.transform().setLocalPosition({38.0f, 0.0f, 0.0f});
    PropRenderer::attach(marker, MarkerGeometry::mast(30.0f, {0.95f, 0.2f, 0.1f}, {0.97f, 0.97f, 0.95f}));
    return site;
}

} // namespace content
