#include "content/rescue/RescueLevelSetup.h"

#include <algorithm>

#include "content/career/CareerLevelSetup.h"
#include "content/career/ShowcaseCamera.h"
#include "content/landscape/LandscapeLayout.h"
#include "content/landscape/LandscapeScenes.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/flight/AeroplaneController.h"
#include "game/flight/automaticlanding.h"
#include "game/missions/WATERSHOWER.h"
#include "game/missions/manager3.h"

namespace content {

using engine::GameObject;
using engine::Vector3;

namespace {
// The water takes a moment to fall onto the flames.
constexpr float kWaterFallSeconds = 1.5f;
constexpr float kFireFadeSeconds = 4.0f;
} // namespace

void RescueLevelSetup::onAwake() {
    if (layout) applyLook(layout->look, &entry.weather);
    if (objective) objective->setText(entry.objective);
    CareerLevelSetup::fillStartCards(entry, layout.get(), aircraftName.get(), levelFacts.get());
    // A goods level's drop button is bound here: the rescue manager binds only the water drop.
    if (entry.flags.Goods && !entry.flags.FireFightee && dropButton) {
        engine::Ref<RescueLevelSetup> self(this);
        dropButton->onClick.addListener([self] {
            if (!self) return;
            if (auto* m = self->getComponent<manager3>()) m->DropGoods();
        });
    }
}

void RescueLevelSetup::onUpdate() {
    auto* m = getComponent<manager3>();
    if (!m) return;
    if (!windowsLayerHidden_) {
        // The windows layer stays up while the manager starts, so that it finds the windows by
        // their tags and hides them; the flight then begins with the layer out of the way.
        windowsLayerHidden_ = true;
        if (m->UICanvas && !m->IsAlreadyPaused) m->UICanvas->setActive(false);
        if (m->time && !m->Timer) m->time->setActive(false);
        // The drop button comes up at the drop zone, the water notices over the water.
        if (m->DropButton && m->DropOneTime) m->DropButton->gameObject().setActive(false);
        if (m->FireFightee)
            for (const auto* notice : {&m->CollectWater, &m->waterCollected})
                if (*notice) (*notice)->setActive(false);
    }
    if (m->FireFightee && !m->DropOneTime && !waterAnswered_) answerWaterDrop();
    if (fireFade_ >= 0.0f) {
        fireFade_ += engine::Time::deltaTime();
        const float left = std::clamp(1.0f - (fireFade_ - kWaterFallSeconds) / kFireFadeSeconds, 0.0f, 1.0f);
        if (GameObject* site = GameObject::find("FireSite"))
            if (GameObject* fire = site->child("Fire"))
                if (auto* flames = fire->getComponent<engine::ParticleSystem>())
                    flames->setEmissionRate(40.0f * left);
    }
    if (fireNotice && fireNotice->activeSelf()) {
        noticeShown_ += engine::Time::deltaTime();
        if (noticeShown_ > 5.0f) fireNotice->setActive(false);
    }
}

void RescueLevelSetup::answerWaterDrop() {
    waterAnswered_ = true;
    if (shower) shower->SHOWERREADY();
    fireFade_ = 0.0f;
}

void RescueLevelSetup::onLateUpdate() {
    lifeCardHold_.step(startScreen && startScreen->activeInHierarchy(), lifeCard);
    // On a goods level the drop's camera leaves the aircraft and watches the crate come down.
    auto* m = getComponent<manager3>();
    if (m && m->Goods && m->GoodsOBJ && m->GoodsOBJ->activeSelf() && m->AnimCamera &&
        m->AnimCamera->activeInHierarchy()) {
        if (auto* view = m->AnimCamera->getComponent<ShowcaseCamera>()) view->enabled = false;
        const Vector3 at = m->GoodsOBJ->transform().position();
        Vector3 eye = at + Vector3{30, 45, -30}; // above the roofs round it
        if (layout) eye.y = std::max(eye.y, layout->groundHeight(eye.x, eye.z) + 3.0f);
        m->AnimCamera->transform().setPosition(eye);
        m->AnimCamera->transform().lookAt(at + Vector3{0, 2.0f, 0});
    }
    // The landing cut-scene's camera comes with the cut-scene's copy of the aircraft.
    if (!cutSceneShown_ && cutScene.root) {
        auto* landing = cutScene.root->getComponent<automaticlanding>();
        if (landing && landing->enabled) {
            cutSceneShown_ = true;
            if (cutScene.camera) cutScene.camera->setActive(true);
        }
    }
    if (cutSceneShown_ && cutScene.camera && cutScene.copy)
        cutScene.camera->transform().lookAt(cutScene.copy->transform().position() + Vector3{0, 1.5f, 0});
}

} // namespace content
