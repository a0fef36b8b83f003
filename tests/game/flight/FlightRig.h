#pragma once
// A bare aircraft for the flight tests: a body with a box collider and the flight model, the
// speed and altitude read-outs and the power slider the controller finds by tag, and optional
// flat ground whose top is at y = 0.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/flight/AeroplaneController.h"

struct FlightRig {
    engine::Runtime rt;
    engine::GameObject* plane = nullptr;
    engine::Rigidbody* body = nullptr;
    AeroplaneController* ctl = nullptr;
    engine::Text* speed = nullptr;
    engine::Text* alti = nullptr;
    engine::Slider* power = nullptr;
    engine::GameObject* ground = nullptr;

    explicit FlightRig(bool withGround = true, bool gravity = false) {
        if (withGround) {
            ground = &engine::GameObject::create("Ground");
            ground->transform().setPosition({0, -5, 0});
            ground->addComponent<engine::BoxCollider>().setSize({4000, 10, 4000});
        }
        auto& speedObj = engine::GameObject::create("SpeedText");
        speedObj.setTag("Speed");
        speed = &speedObj.addComponent<engine::Text>();
        auto& altiObj = engine::GameObject::create("AltitudeText");
        altiObj.setTag("Alti");
        alti = &altiObj.addComponent<engine::Text>();
        auto& powerObj = engine::GameObject::create("PowerSlider");
        powerObj.setTag("Power");
        power = &powerObj.addComponent<engine::Slider>();
        power->setValue(1.0f);

        plane = &engine::GameObject::create("Plane");
        plane->transform().setPosition({0, 200, 0});
        body = &plane->addComponent<engine::Rigidbody>();
        body->setMass(1.0f);
        body->setDrag(0.1f);
        body->setAngularDrag(0.05f);
        body->setUseGravity(gravity);
        plane->addComponent<engine::BoxCollider>().setSize({2, 1, 6});
        ctl = &plane->addComponent<AeroplaneController>();
    }

    // One frame of exactly one physics step, so that Time::deltaTime() reads 0.02 afterwards.
    void step() { rt.runFrame(0.02); }

    // Places the aircraft between frames (the body teleports with its transform).
    void place(const engine::Vector3& position, const engine::Vector3& eulerDeg,
               const engine::Vector3& velocity) {
        plane->transform().setPosition(position);
        plane->transform().setRotation(engine::Quaternion::euler(eulerDeg));
        body->setVelocity(velocity);
        body->setAngularVelocity({0, 0, 0});
    }
};
