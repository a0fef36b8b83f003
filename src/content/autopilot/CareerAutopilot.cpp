#include "content/autopilot/CareerAutopilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "content/landscape/LandscapeInfo.h"
#include "content/landscape/LandscapeLayout.h"
#include "content/props/RouteHighlight.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/OnScreenAxes.h"
#include "engine/input/VirtualInput.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/OutsidePress.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFind.h"
#include "game/flight/AeroplaneController.h"
#include "game/missions/manager.h"
#include "game/missions/manager2.h"
#include "game/missions/manager3.h"
#include "game/state/Keys.h"
#include "game/state/SceneNames.h"

namespace content {

using engine::GameObject;
using engine::Mathf;
using engine::Vector3;

namespace {

// The scene's controls by name, looked up once (hidden ones too); what may be pressed is still
// decided each time by the button itself (shown, enabled, interactable).
engine::Button* control(std::vector<std::pair<std::string, engine::Ref<engine::Button>>>& cache,
                        const char* name) {
    for (auto& [n, ref] : cache)
        if (n == name) {
            if (ref) return ref.get();
            break;
        }
    engine::Button* found = nullptr;
    for (GameObject* g : engine::allGameObjects())
        if (g->name() == name)
            if (auto* b = g->getComponent<engine::Button>()) {
                found = b;
                break;
            }
    for (auto& [n, ref] : cache)
        if (n == name) {
            ref = engine::Ref<engine::Button>(found);
            return found;
        }
    cache.emplace_back(name, engine::Ref<engine::Button>(found));
    return found;
}

Vector3 flat(Vector3 v) {
    return {v.x, 0.0f, v.z};
}

// The manager of the level being flown, of whichever mode the stored "modedb" names.
LevelRun* runningLevel() {
    if (Keys::inMode(state::GameMode::Race)) return manager2::instance.get();
    if (Keys::inMode(state::GameMode::Rescue)) return manager3::instance.get();
    return manager::instance.get();
}

bool racing() {
    return Keys::inMode(state::GameMode::Race);
}

// For the trace: how far the nearest opponent is.
float nearestOpponent(const Vector3& from) {
    float best = -1.0f;
    for (GameObject* g : GameObject::findGameObjectsWithTag("traffic")) {
        const float d = Vector3::distance(g->transform().position(), from);
        if (best < 0.0f || d < best) best = d;
    }
    return best;
}

} // namespace

CareerAutopilot::Outcome CareerAutopilot::outcome() {
    if (GameObject::findWithTag(tags::MC)) return Outcome::Completed;
    if (GameObject::findWithTag(tags::Fail) || GameObject::find(objectnames::rewpanel))
        return Outcome::Failed;
    return Outcome::Running;
}

CareerAutopilot::Outcome CareerAutopilot::SeenWindows::outcome() {
    if (!found) {
        found = true;
        for (GameObject* g : engine::allGameObjects()) {
            if (g->compareTag(tags::MC))
                complete = g->ref();
            else if (g->compareTag(tags::Fail))
                fail = g->ref();
            else if (g->name() == objectnames::rewpanel)
                timeout = g->ref();
        }
    }
    if (!complete && !fail) return CareerAutopilot::outcome();
    if (complete && complete->activeInHierarchy()) return Outcome::Completed;
    if ((fail && fail->activeInHierarchy()) || (timeout && timeout->activeInHierarchy()))
        return Outcome::Failed;
    return Outcome::Running;
}

const LandscapeInfo* CareerAutopilot::landscape() const {
    if (!landscape_) landscape_ = engine::Ref<LandscapeInfo>(LandscapeInfo::current());
    return landscape_.get();
}

float CareerAutopilot::wheelDrop(const AeroplaneController& plane) const {
    float drop = 0.0f;
    const Vector3 centre = plane.transform().position();
    const Vector3 up = plane.transform().up();
    for (auto* w : plane.gameObject().getComponentsInChildren<engine::WheelCollider>())
        drop = std::max(drop, Vector3::dot(centre - w->transform().position(), up) + w->radius());
    return drop;
}

void CareerAutopilot::learnTurn(const AircraftState& s) {
    const Vector3 v = flat(s.velocity);
    if (v.sqrMagnitude() < 100.0f) {
        lastHeading_ = -1.0f;
        return;
    }
    const float heading = FlightDirector::headingOf(v);
    const float dt = engine::Time::deltaTime();
    const float bankSine = std::sin(std::fabs(s.bankDeg) * Mathf::Deg2Rad);
    if (lastHeading_ >= 0.0f && dt > 0.0f && bankSine > 0.25f) {
        const float rate = std::fabs(Mathf::deltaAngle(lastHeading_, heading)) * Mathf::Deg2Rad / dt;
        turnGain_ = Mathf::clamp(Mathf::lerp(turnGain_, rate / bankSine, std::min(1.0f, dt)), 0.05f, 2.0f);
    }
    lastHeading_ = heading;
}

float CareerAutopilot::turnRadius(float speed) const {
    return std::max(speed, 30.0f) / (turnGain_ * std::sin(director.maxBankDeg * Mathf::Deg2Rad));
}

float CareerAutopilot::groundBelow(const Vector3& p) const {
    const LandscapeInfo* land = landscape();
    if (!land) return 0.0f;
    const LandscapeLayout& L = land->layout();
    // A person keeps clear of the rooftops too, with room to spare on every side.
    // A landscape's layout is fixed for its life: the index is made once for it.
    if (!(rooftopsFor_ == land->handle()) || !rooftops_.madeFor(L.buildings)) {
        rooftops_.make(L.buildings);
        rooftopsFor_ = land->handle();
    }
    return rooftops_.highest(L.buildings, p, L.groundHeight(p.x, p.z));
}

void CareerAutopilot::setPower(float v) {
    if (!power_)
        for (GameObject* g : engine::allGameObjects())
            if (g->name() == "PowerSlider")
                if (auto* found = g->getComponent<engine::Slider>())
                    power_ = engine::Ref<engine::Slider>(found);
    engine::Slider* s = power_ && power_->gameObject().activeInHierarchy() ? power_.get() : nullptr;
    if (s && std::fabs(s->value() - v) > 0.001f) engine::OutsidePress::setValue(*s, v);
}

void CareerAutopilot::steer(const StickCommand& c) {
    engine::OnScreenAxes::setAxis("Horizontal1", Mathf::clamp(c.roll, -1.0f, 1.0f));
    engine::OnScreenAxes::setAxis("Vertical1", Mathf::clamp(c.pitch, -1.0f, 1.0f));
    // An ailing engine swings the nose: the pilot holds the rudder against what it feels.
    const float hold = AeroplaneController::instance ? AeroplaneController::instance->yawPush : 0.0f;
    engine::VirtualInput::setAxis("Horizontal1", Mathf::clamp(c.yaw - hold, -1.0f, 1.0f));
    engine::VirtualInput::setAxis("Vertical", Mathf::clamp(c.throttle, -1.0f, 1.0f));
    engine::VirtualInput::setButton("Fire1", c.airBrakes);
}

void CareerAutopilot::neutral() {
    steer(StickCommand{});
}

bool CareerAutopilot::turnBackShown() {
    if (!turnBack_)
        for (GameObject* g : engine::allGameObjects())
            if (g->name() == "BoundaryWarning") turnBack_ = g->ref();
    return turnBack_ && turnBack_->activeInHierarchy();
}

bool CareerAutopilot::pressIfShown(const char* name) {
    engine::Button* b = control(controls_, name);
    return b && b->gameObject().activeInHierarchy() && engine::OutsidePress::click(*b);
}

void CareerAutopilot::pressVisibleButtons() {
    if (pressIfShown("GearUp")) lastAction_ = "gear up";
    if (pressIfShown("GearDown")) lastAction_ = "gear down";
    if (pressIfShown("DropButton")) lastAction_ = "drop";
    if (pressIfShown("Automatic")) lastAction_ = "automatic landing";
}

bool CareerAutopilot::landingTarget(Vector3& touchdown, Vector3& direction) const {
    const LandscapeInfo* land = landscape();
    if (!land) return false;
    const LandscapeLayout& L = land->layout();
    // Every career level that ends on the ground ends on runway 0 (a spot level's pad lies on it).
    const Runway* r = L.runway(0);
    if (!r) return false;
    direction = r->direction();
    // Where the wheels should meet the runway: well in from the threshold, so that a heavy
    // aircraft coming in a little low still meets the paving and not the grass before it.
    touchdown = r->pointAt(std::min(200.0f, r->length() * 0.25f));
    // A spot landing puts them on the marked pad lying on the runway.
    if (runningLevel() && runningLevel()->SpotLanding)
        for (GameObject* g : engine::allGameObjects())
            if (g->name() == objectnames::Spot && g->activeInHierarchy()) {
                const Vector3 p = g->transform().position();
                if (!r->contains(p.x, p.z)) continue;
                touchdown = r->pointAt(Vector3::dot(flat(p - r->start), direction));
                break;
            }
    return true;
}

void CareerAutopilot::flyApproach(const Vector3& touchdown, const Vector3& dir) {
    AeroplaneController& plane = *AeroplaneController::instance;
    auto* body = plane.getComponent<engine::Rigidbody>();
    AircraftState s;
    s.position = plane.transform().position();
    s.velocity = body ? body->velocity() : Vector3{};
    s.forward = plane.transform().forward();
    s.forwardSpeed = plane.ForwardSpeed();
    s.throttle = plane.Throttle();
    s.bankDeg = plane.RollAngle() * Mathf::Rad2Deg;

    // The slope leads to a point a flare's length beyond the touchdown point: the flare starts at
    // kFlareHeight over the slope and the wheels meet the ground about where the slope's foot was.
    const float slope = std::tan(3.5f * Mathf::Deg2Rad);
    const Vector3 foot = touchdown + dir * (kFlareHeight / slope);
    const Vector3 rel = s.position - foot;
    const float along = Vector3::dot(flat(rel), dir);
    const Vector3 right = Vector3::cross(Vector3::up(), dir);
    const float lateral = Vector3::dot(flat(rel), right);
    // Heights count from the wheels: a tall airliner's wheels hang well below its middle and
    // would meet the ground short of the runway on a slope drawn for its middle.
    const float drop = wheelDrop(plane);
    const float height = s.position.y - foot.y - drop;
    const float speedThrottle = Mathf::clamp(0.45f + (approachSpeed - s.forwardSpeed) * 0.05f, 0.0f, 1.0f);

    if (!approachAligned_) {
        const Vector3 fix = foot - dir * 1800.0f + Vector3{0, 120.0f, 0};
        // On the way to the fix the ground ahead counts too: the fix may lie beyond a ridge.
        const Vector3 way = flat(s.velocity).normalized();
        s.heightAboveGround =
            s.position.y - std::max({groundBelow(s.position), groundBelow(s.position + way * 250.0f),
                                     groundBelow(s.position + way * 500.0f)});
        director.minHeight = 60.0f;
        StickCommand c = director.flyTowards(
            s, fix, Mathf::clamp(0.55f + (cruiseSpeed - s.forwardSpeed) * 0.05f, 0.0f, 1.0f));
        steer(c);
        const float heading =
            Mathf::deltaAngle(FlightDirector::headingOf(flat(s.velocity)), FlightDirector::headingOf(dir));
        if ((flat(s.position - fix).magnitude() < 400.0f) ||
            (along < -1300.0f && std::fabs(lateral) < 200.0f && std::fabs(heading) < 25.0f))
            approachAligned_ = true;
        return;
    }

    // On final: a 3.5 degree slope, the aim point ahead on the centreline.
    if (height > kFlareHeight && along < -40.0f) {
        const float aheadAlong = std::min(along + 400.0f, 0.0f);
        Vector3 aim = foot + dir * aheadAlong;
        aim.y = foot.y + drop + std::max(0.0f, -aheadAlong) * slope;
        director.minHeight = 0.0f;
        s.heightAboveGround = 1e9f;
        StickCommand c = director.flyTowards(s, aim, speedThrottle);
        steer(c);
        return;
    }
    // Flare and put it down: throttle closed, air brakes out, nose just above the horizon.
    director.minHeight = 0.0f;
    s.heightAboveGround = 1e9f;
    StickCommand c = director.holdPath(s, -1.5f, 0.0f, FlightDirector::headingOf(dir));
    c.throttle = -1.0f;
    c.airBrakes = true;
    steer(c);
    if (height < 2.5f) phase_ = Phase::Rollout;
}

void CareerAutopilot::onUpdate() {
    engine::InputTape::Scope tape(tapeSource_);
    if (phase_ == Phase::Done) return;
    // A person glances at the screen's buttons a few times a second, not every frame.
    const bool look = (++frame_ % kLookEveryFrames) == 0;
    if (look && phase_ != Phase::WaitForPlay && seenOutcome() != Outcome::Running) {
        neutral();
        phase_ = Phase::Done;
        return;
    }

    if (phase_ == Phase::WaitForPlay) {
        // The play button sits under the loading screen until the landscape is in.
        if (!loading_)
            for (GameObject* g : engine::allGameObjects())
                if (g->name() == "LoadingScreen") loading_ = g->ref();
        if (look && !(loading_ && loading_->activeInHierarchy()) && pressIfShown("Play")) {
            lastAction_ = "play";
            phase_ = Phase::TakeOff;
        }
        return;
    }

    if (look) pressVisibleButtons();
    if (!AeroplaneController::instance) return;
    AeroplaneController& plane = *AeroplaneController::instance;
    auto* body = plane.getComponent<engine::Rigidbody>();

    AircraftState s;
    s.position = plane.transform().position();
    s.velocity = body ? body->velocity() : Vector3{};
    s.forward = plane.transform().forward();
    s.forwardSpeed = plane.ForwardSpeed();
    s.throttle = plane.Throttle();
    // Looks ahead for rising ground, but not past a ring it is about to fly through: the hill
    // behind a ring is for after the ring.
    float lookAhead = 500.0f;
    if (phase_ == Phase::Route && manager::instance)
        if (auto* route = manager::instance->getComponentInChildren<RouteHighlight>())
            if (GameObject* next = route->next()) {
                const float d = flat(next->transform().position() - s.position).magnitude();
                if (d < lookAhead) lookAhead = std::max(60.0f, d);
            }
    const Vector3 ahead = s.position + flat(s.velocity).normalized() * (lookAhead * 0.5f);
    const Vector3 further = s.position + flat(s.velocity).normalized() * lookAhead;
    s.heightAboveGround =
        s.position.y - std::max({groundBelow(s.position), groundBelow(ahead), groundBelow(further)});
    s.bankDeg = plane.RollAngle() * Mathf::Rad2Deg;
    if (phase_ == Phase::Route) learnTurn(s);
    // More power in turns, which bleed speed.
    const float cruise = racing() ? raceSpeed : cruiseSpeed;
    const float cruiseThrottle =
        Mathf::clamp(0.3f + (cruise - s.forwardSpeed) * 0.05f + std::fabs(s.bankDeg) / 40.0f, 0.0f, 1.0f);

    if (trace_ && engine::Time::time() >= nextTrace_) {
        nextTrace_ = engine::Time::time() + (phase_ == Phase::Approach ? 0.5f : 2.0f);
        RouteHighlight* rh =
            runningLevel() ? runningLevel()->getComponentInChildren<RouteHighlight>() : nullptr;
        GameObject* nx = rh ? rh->next() : nullptr;
        Vector3 np = nx ? nx->transform().position() : Vector3{};
        std::fprintf(stderr,
                     "t=%.1f phase=%d pos=(%.0f %.0f %.0f) v=%.1f agl=%.0f thr=%.2f pitch=%.2f roll=%.2f "
                     "next=%s (%.0f %.0f %.0f) %s engine=%s landed=%d R=%.0f ahead=%d opponent=%.0f\n",
                     engine::Time::time(), static_cast<int>(phase_), s.position.x, s.position.y, s.position.z,
                     s.forwardSpeed, s.heightAboveGround, s.throttle, plane.PitchAngle(), plane.RollAngle(),
                     nx ? nx->name().c_str() : "-", np.x, np.y, np.z, lastAction_.c_str(),
                     runningLevel() && !runningLevel()->oneTime ? "failed" : "ok",
                     runningLevel() && runningLevel()->islanded ? 1 : 0, turnRadius(s.forwardSpeed),
                     runningLevel() ? runningLevel()->counter : 0, nearestOpponent(s.position));
    }

    switch (phase_) {
    case Phase::TakeOff: {
        // A race starts at "GO": the pause button comes with it.
        if (racing()) {
            engine::Button* pause = control(controls_, "Pausebtn");
            if (!pause || !pause->gameObject().activeInHierarchy()) {
                neutral();
                break;
            }
        }
        if (look) setPower(1.0f);
        StickCommand c;
        c.throttle = 1.0f;
        if (s.forwardSpeed > 72.0f)
            c = director.holdPath(s, 9.0f, 1.0f, FlightDirector::headingOf(flat(s.forward)));
        c.throttle = 1.0f;
        steer(c);
        if (s.position.y - groundBelow(s.position) > 45.0f) {
            phase_ = Phase::Route;
        }
        break;
    }
    case Phase::Route: {
        RouteHighlight* route =
            runningLevel() ? runningLevel()->getComponentInChildren<RouteHighlight>() : nullptr;
        GameObject* next = route ? route->next() : nullptr;
        director.minHeight = 50.0f;
        if (next) {
            Vector3 target = next->transform().position();
            Vector3 to = flat(target - s.position);
            const float dist = to.magnitude();
            const Vector3 heading = flat(s.velocity).sqrMagnitude() > 1.0f ? flat(s.velocity).normalized()
                                                                           : flat(s.forward).normalized();
            const float off = std::fabs(
                Mathf::deltaAngle(FlightDirector::headingOf(heading), FlightDirector::headingOf(to)));
            // Through the ring square on, like onto a runway: follow the line along its axis
            // once inside the funnel in front of it, else make for a point on that line.
            Vector3 normal = flat(next->transform().forward()).normalized();
            if (Vector3::dot(normal, to) < 0) normal = normal * -1.0f;
            const Vector3 side = Vector3::cross(Vector3::up(), normal);
            const Vector3 rel = flat(s.position - target);
            const float along = Vector3::dot(rel, normal);
            const float cross = Vector3::dot(rel, side);
            const float climb = std::atan2(target.y - s.position.y, std::max(dist, 50.0f)) * Mathf::Rad2Deg;
            if (along < -60.0f && std::fabs(cross) < 0.7f * -along + 60.0f && off < 100.0f) {
                extending_ = false;
                const float onLine =
                    FlightDirector::headingOf(normal) - Mathf::clamp(cross * 0.25f, -50.0f, 50.0f);
                float path = Mathf::clamp(climb * 1.3f, -director.maxDescentDeg, director.maxClimbDeg);
                if (s.heightAboveGround < director.minHeight) path = std::max(path, 4.0f);
                steer(director.holdPath(s, path, cruiseThrottle, onLine));
                break;
            }
            // Too close to come round onto the line: fly on straight, then come back for it;
            // but never on past the "turn back" warning.
            if (turnBackShown()) extending_ = false;
            if (!turnBackShown() && (extending_ || (dist < 500.0f && off > 70.0f))) {
                extending_ = dist < 1300.0f;
                // Well clear of the ground for the turn back, whatever lies out there.
                const float safe = std::max(target.y, groundBelow(s.position) + 110.0f);
                steer(director.holdPath(s, Mathf::clamp((safe - s.position.y) * 0.1f, -6.0f, 8.0f),
                                        cruiseThrottle, FlightDirector::headingOf(heading)));
                break;
            }
            // A wide-turning aircraft lines up from further out.
            const float leadIn = std::max(200.0f, 1.5f * turnRadius(s.forwardSpeed));
            target = target - normal * std::clamp(dist * 0.6f, leadIn, std::max(900.0f, leadIn));
            // Keep clear of the hills between here and there.
            if (dist > 350.0f) {
                float highest = 0.0f;
                Vector3 dir = to.normalized();
                for (float d = 0.0f; d <= std::min(dist - 200.0f, 900.0f); d += 150.0f)
                    highest = std::max(highest, groundBelow(s.position + dir * d));
                target.y = std::max(target.y, highest + 70.0f);
            }
            steer(director.flyTowards(s, target, cruiseThrottle));
        } else if (runningLevel() && !runningLevel()->FireFightee && !runningLevel()->Goods &&
                   (!racing() || runningLevel()->landinglvl)) {
            // Route flown and no task left: the level ends on the ground.
            phase_ = Phase::Approach;
            approachAligned_ = false;
        } else {
            // The level finishes by itself (a drop, a finish gate, an automatic landing): fly on level.
            steer(director.holdPath(s, 0.0f, cruiseThrottle));
        }
        break;
    }
    case Phase::Approach: {
        Vector3 touchdown, dir = flat(s.velocity).normalized();
        if (!landingTarget(touchdown, dir)) {
            phase_ = Phase::Route;
            break;
        }
        flyApproach(touchdown, dir);
        break;
    }
    case Phase::Rollout: {
        StickCommand c;
        c.throttle = -1.0f;
        c.airBrakes = true;
        steer(c);
        break;
    }
    default:
        break;
    }
}

} // namespace content
