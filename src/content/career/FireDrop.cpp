/*
 * Watches the running level's water task and plays out the drop in order: load and spray appear at
 * once, the fire goes out after a delay, and the spray stops when its own time is up. Both times
 * count from the same moment, so by default the fire dies at 1.5 seconds and the spray ends at
 * 2.5.
 */
#include "content/career/FireDrop.h"

#include "content/career/FireBlaze.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "game/missions/manager.h"

namespace content {

void FireDrop::onUpdate() {
    // Hidden on the first update and not earlier, so the load is still active while others look it
    // up by tag.
    if (!stowed_) {
        stowed_ = true;
        if (water) water->setActive(false);
    }
    if (!manager::instance || !manager::instance->FireFightee) return;
    if (!dropped_) {
        // The flag still being set means the drop has not been made yet.
        if (manager::instance->DropOneTime) return;
        dropped_ = true;
        if (water) water->setActive(true);
        if (notice) notice->setActive(false);
        if (spray) spray->setActive(true);
    }
    since_ += engine::Time::deltaTime();
    if (spray && since_ >= sprayFor && spray->activeSelf()) spray->setActive(false);
    if (!out_ && since_ >= delay) putOut();
}

void FireDrop::putOut() {
    out_ = true;
    if (blaze)
        if (auto* b = blaze->getComponent<FireBlaze>()) b->putOut();
    engine::GameObject* site = engine::GameObject::find("FireSite");
    if (!site) return;
    if (engine::GameObject* fire = site->child("Fire"))
        if (auto* ps = fire->getComponent<engine::ParticleSystem>()) ps->stop();
    if (engine::GameObject* smoke = site->child("Smoke"))
        if (auto* ps = smoke->getComponent<engine::ParticleSystem>()) {
            // A last puff of white steam, then nothing.
            ps->setStartColor({0.92f, 0.93f, 0.95f, 0.7f});
            ps->setEmissionRate(4.0f);
            ps->setLoop(false);
            ps->setDuration(3.0f);
            ps->play();
        }
}

} // namespace content
