#pragma once
// A small level for the aircraft's contact handling: the aircraft (body, box collider and
// controller), the level manager of the mode on an inactive level object (wired by hand, so
// only the operations the aircraft calls run), the hint and effect objects the designer would
// set, and helpers that fly the aircraft into tagged volumes and against tagged objects.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/device/FakeDevice.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Slider.h"
#include "game/flight/AeroplaneController.h"
#include "game/flight/PA46.h"
#include "game/missions/LevelController.h"
#include "game/missions/manager.h"
#include "game/missions/manager2.h"
#include "game/missions/manager3.h"
#include "game/state/Keys.h"

// Calls Move every physics step with the stick centred and the throttle closed, after setting
// the body's forward speed, so the landing rules see the speed a test asks for.
class TestPilot : public engine::Behaviour {
  public:
    engine::Ref<AeroplaneController> plane;
    bool holdSpeed = false;
    float forwardSpeed = 0.0f;

  protected:
    void onFixedUpdate() override {
        if (!plane) return;
        if (holdSpeed && plane->m_Rigidbody) {
            engine::Vector3 v = plane->m_Rigidbody->velocity();
            plane->m_Rigidbody->setVelocity({0.0f, v.y, forwardSpeed});
        }
        plane->Move(0, 0, 0, 0, false);
    }
};

class ContactsScene : public ::testing::Test {
  public: // the row checks of table tests reach into the scene
    using GameObject = engine::GameObject;
    using Vector3 = engine::Vector3;

    // Made afresh by SetUp, so a table test can rebuild the whole level per row.
    std::unique_ptr<engine::Runtime> rt;
    engine::FakeDevice* device = nullptr;
    std::vector<std::string> log;
    std::vector<engine::LogLevel> logLevels;
    engine::Log::Sink oldSink;

    GameObject* levelObject = nullptr;
    manager* mgr = nullptr;
    GameObject* plane = nullptr;
    engine::Rigidbody* body = nullptr;
    AeroplaneController* ctrl = nullptr;
    TestPilot* pilot = nullptr;
    PA46* gear = nullptr;
    LevelController* rewards = nullptr;
    int explosions = 0;
    engine::Ref<GameObject> lastExplosion;

    // Scene objects the aircraft shows and hides, by name.
    GameObject* obj(const std::string& name) {
        GameObject& o = GameObject::create(name);
        o.setActive(false);
        return &o;
    }

    void SetUp() override {
        rt.reset();
        rt = std::make_unique<engine::Runtime>();
        device = &engine::FakeDevice::install();
        log.clear();
        logLevels.clear();
        explosions = 0;
        oldSink = engine::Log::setSink([this](engine::LogLevel level, std::string_view line) {
            log.emplace_back(line);
            logLevels.push_back(level);
        });
        Keys::setmodedb(0);
        Keys::setcurrentplane(1);
        Keys::setVib(1);
        Keys::setWhichLevel(7);

        auto& power = GameObject::create("Power");
        power.setTag("Power");
        power.addComponent<engine::Slider>();

        levelObject = &GameObject::create("Level7");
        levelObject->setActive(false);
        mgr = &levelObject->addComponent<manager>();
        for (auto* o : {&mgr->steady, &mgr->lftright, &mgr->updowntag, &mgr->waterKit, &mgr->CollectWater,
                        &mgr->waterCollected, &mgr->GoodsOBJ, &mgr->AnimCamera, &mgr->CockCamera})
            *o = obj("ManagerObject");
        mgr->NormanlCanvas = &GameObject::create("NormanlCanvas");
        mgr->MainCamera = &GameObject::create("MainCameraObject");
        auto& rewardObject = GameObject::create("Rewards");
        rewardObject.setActive(false);
        rewards = &rewardObject.addComponent<LevelController>();
        mgr->LCOBj = rewards;

        plane = &GameObject::create("Plane");
        plane->setTag("Player");
        body = &plane->addComponent<engine::Rigidbody>();
        body->setUseGravity(false);
        plane->addComponent<engine::BoxCollider>();
        ctrl = &plane->addComponent<AeroplaneController>();
        ctrl->Buttonimage = obj("Buttonimage");
        ctrl->stars = obj("stars");
        ctrl->startxt = obj("startxt");
        ctrl->Pointer1 = obj("Pointer1");
        ctrl->Pointer2 = obj("Pointer2");
        ctrl->tutofingeranimation = obj("tutofinger");
        ctrl->waterpresureeffectplane1 = obj("pressure");
        ctrl->fireon = obj("fireon");
        ctrl->Thunder = obj("Thunder");
        ctrl->fireonnotification = obj("fireonnotification");
        ctrl->plane1spray = obj("spray");
        ctrl->skipbotninternal = obj("skipinner");
        ctrl->Explosion = [this](GameObject* parent) {
            ++explosions;
            GameObject& boom = GameObject::create("ExplosionClone", parent);
            boom.transform().setRotation(engine::Quaternion::euler(10, 20, 30)); // the template's own
            lastExplosion = &boom;
            return &boom;
        };
        auto& boomSound = GameObject::create("Boom").addComponent<engine::AudioSource>();
        boomSound.setPlayOnAwake(false);
        boomSound.setClip(shortClip());
        ctrl->Explosionsound = &boomSound;
        mgr->planes.assign(10, {});
        mgr->planes[1] = plane;

        auto& gearObject = GameObject::create("Gear");
        gearObject.setActive(false);
        gear = &gearObject.addComponent<PA46>();

        pilot = &GameObject::create("Pilot").addComponent<TestPilot>();
        pilot->plane = ctrl;

        step(); // the controller starts
        ctrl->ManagerOBJ = mgr;
        ctrl->PA46OBJ = gear;
        ctrl->gearupobj = obj("gearup");
        ctrl->geardownobj = obj("geardown");
        manager::instance = mgr;
        log.clear();
        logLevels.clear();
    }

    void TearDown() override {
        engine::Log::setSink(oldSink);
        manager::instance.reset();
        rt.reset();
    }

    static std::shared_ptr<engine::AudioClip> shortClip() {
        return engine::AudioClip::fromSamples("beep", std::vector<float>(44100, 0.1f), 44100);
    }

    void step(int frames = 1) { rt->advanceFrames(frames, 0.02); }
    void advance(double seconds) { rt->advanceSeconds(seconds, 0.02); }

    // A trigger volume around the aircraft; one step later the aircraft has entered it.
    GameObject& enter(const std::string& tag, const std::string& name = "Volume") {
        GameObject& v = GameObject::create(name);
        v.setTag(tag);
        v.transform().setPosition(plane->transform().position());
        auto& box = v.addComponent<engine::BoxCollider>();
        box.setIsTrigger(true);
        box.setSize({6, 6, 6});
        step();
        return v;
    }

    // Leaves a volume by moving it far away.
    void leave(GameObject& v) {
        v.transform().setPosition({0, 5000, 0});
        step(2);
    }

    // A solid slab whose top just overlaps the aircraft's underside: they touch at the next step.
    GameObject& block(const std::string& tag, const std::string& name = "Block") {
        GameObject& b = GameObject::create(name);
        b.setTag(tag);
        b.transform().setPosition(plane->transform().position() + Vector3(0, -0.95f, 0));
        b.addComponent<engine::BoxCollider>().setSize({40, 1, 400});
        return b;
    }

    // Lifts the aircraft well clear of whatever it touches.
    void liftOff() {
        body->setPosition(body->position() + Vector3(0, 20, 0));
        body->setVelocity({0, 0, body->velocity().z});
        step(2);
    }

    bool logged(const std::string& line) const {
        for (const auto& l : log)
            if (l == line) return true;
        return false;
    }
    // The level the line was first written at (Error when it was not written).
    engine::LogLevel levelOf(const std::string& line) const {
        for (size_t i = 0; i < log.size(); ++i)
            if (log[i] == line) return logLevels[i];
        return engine::LogLevel::Error;
    }

    // The career manager's completion writes its ad request and pays through the rewards.
    bool completed() const { return Keys::LvlCompleteAdCallDB() == 1; }
    int completions() const { return Keys::TotalScore() / LevelController::kReward; }
    bool failed() const { return Keys::LvlFailedAdCallDB() == 1; }
};
