/*
 * Turns the touching pairs of each physics step into callbacks by merging two lists sorted by the
 * pair's ids. After beginGather, addPoint and addOverlap fill the samples; endGather merges them
 * with the last step's pairs and queues events, and dispatch delivers them. The merge itself calls
 * no component, so the scene can change under the queue only while events go out, and each event
 * is checked again then. A pair's `entered` flag is first set as its enter is sent, and decides
 * whether a stay or exit may follow.
 */
#include "engine/physics/internal/ContactTracker.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
// Points beyond this are dropped, but the pair still counts as touching.
constexpr size_t kMaxPointsPerPair = 16;

// Order by lo, then hi, shared by the sort, the merge and the search: (1,9) comes before (2,3).
bool before(uint64_t alo, uint64_t ahi, uint64_t blo, uint64_t bhi) {
    return alo != blo ? alo < blo : ahi < bhi;
}

// A side may hear of the contact while its collider and object still take part in the scene.
bool canReceive(const Collider& c) {
    if (c.destroyRequested() || !c.gameObject().activeInHierarchy()) return false;
    // A destroy request on an ancestor silences the collider too, even when its own object carries
    // none.
    for (const GameObject* g = &c.gameObject(); g; g = g->parent())
        if (g->destroyRequested()) return false;
    return true;
}

// Each pointer travels with its handle, so the caller can skip a component that an earlier
// callback destroyed.
void collectReceivers(GameObject& g, std::vector<std::pair<Component*, ObjectHandle>>& out) {
    for (const auto& c : g.components())
        if (!c->destroyRequested() && c->awoken()) out.emplace_back(c.get(), c->handle());
}
} // namespace

void ContactTracker::beginGather() {
    samples_.clear();
}

void ContactTracker::addPoint(Collider* a, Collider* b, const Vector3& point, const Vector3& normalTowardsA,
                              float separation) {
    Vector3 n = normalTowardsA;
    // The lower id becomes a, so a pair has one key whichever way it is reported. With ids 7 and 3
    // and normal (0,1,0), a becomes 3 and the normal (0,-1,0), still pointing towards a.
    if (a->physicsId() > b->physicsId()) {
        std::swap(a, b);
        n = -n;
    }
    samples_.push_back(
        {a->physicsId(), b->physicsId(), a, b, false, true, ContactPoint{point, n, a, b, separation}});
}

void ContactTracker::addOverlap(Collider* a, Collider* b) {
    if (a->physicsId() > b->physicsId()) std::swap(a, b);
    samples_.push_back({a->physicsId(), b->physicsId(), a, b, true, false, {}});
}

// The search relies on pairs_ staying sorted, which the merge and erasing preserve. The pointer
// holds only until pairs_ changes, so it must not be kept across a callback.
ContactTracker::Pair* ContactTracker::find(uint64_t lo, uint64_t hi) {
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), std::make_pair(lo, hi),
                               [](const Pair& p, const std::pair<uint64_t, uint64_t>& k) {
                                   return before(p.lo, p.hi, k.first, k.second);
                               });
    return it != pairs_.end() && it->lo == lo && it->hi == hi ? &*it : nullptr;
}

void ContactTracker::endGather() {
    // Stable, so the points kept under the cap are the first ones reported.
    std::stable_sort(samples_.begin(), samples_.end(),
                     [](const Sample& x, const Sample& y) { return before(x.lo, x.hi, y.lo, y.hi); });
    nextPairs_.clear();
    auto eventOf = [](Kind k, const Pair& p, std::vector<ContactPoint> pts) {
        return Event{k, p.lo, p.hi, p.a, p.b, p.ha, p.hb, p.trigger, -1, std::move(pts)};
    };
    size_t i = 0, j = 0;
    // With entered solid pairs (1,2) and (1,5) and samples for (1,5) and (2,3), this yields exit
    // (1,2), stay (1,5) and enter (2,3).
    while (i < pairs_.size() || j < samples_.size()) {
        bool havePair = i < pairs_.size(), haveSample = j < samples_.size();
        if (havePair && (!haveSample || before(pairs_[i].lo, pairs_[i].hi, samples_[j].lo, samples_[j].hi))) {
            // A pair whose enter never went out ends silently.
            if (pairs_[i].entered)
                stepEvents_.push_back(eventOf(Kind::Exit, pairs_[i], std::move(pairs_[i].points)));
            ++i;
            continue;
        }
        // One touching pair: its samples, and what it was last step (if it was).
        const Sample& s = samples_[j];
        Pair p;
        p.lo = s.lo;
        p.hi = s.hi;
        p.a = s.a;
        p.b = s.b;
        p.ha = s.a->handle();
        p.hb = s.b->handle();
        p.trigger = s.trigger;
        for (; j < samples_.size() && samples_[j].lo == p.lo && samples_[j].hi == p.hi; ++j) {
            // One overlap sample makes the whole pair a trigger pair.
            p.trigger = p.trigger || samples_[j].trigger;
            if (samples_[j].hasPoint && p.points.size() < kMaxPointsPerPair)
                p.points.push_back(samples_[j].point);
        }
        bool known = havePair && pairs_[i].lo == p.lo && pairs_[i].hi == p.hi;
        if (known) {
            Pair& old = pairs_[i++];
            // A pair that switched between solid and trigger falls through: it exits as the old
            // kind and enters as the new one.
            if (old.trigger == p.trigger && old.entered) {
                p.entered = true;
                if (!p.trigger) stepEvents_.push_back(eventOf(Kind::Stay, p, p.points));
                nextPairs_.push_back(std::move(p));
                continue;
            }
            if (old.entered) stepEvents_.push_back(eventOf(Kind::Exit, old, std::move(old.points)));
        }
        stepEvents_.push_back(eventOf(Kind::Enter, p, p.points));
        nextPairs_.push_back(std::move(p));
    }
    pairs_.swap(nextPairs_);
    // Exits first, then enters, then stays; each in pair order.
    std::stable_sort(stepEvents_.begin(), stepEvents_.end(), [](const Event& x, const Event& y) {
        auto rank = [](Kind k) { return k == Kind::Exit ? 0 : (k == Kind::Enter ? 1 : 2); };
        return rank(x.kind) < rank(y.kind);
    });
}

void ContactTracker::dispatch() {
    if (waiting_.empty() && stepEvents_.empty()) return;
    std::vector<Event> events;
    // Callbacks may remove colliders and so add to waiting_; looping over a local list keeps that
    // harmless, and those exits go out with the next dispatch.
    events.swap(waiting_);
    for (Event& e : stepEvents_)
        events.push_back(std::move(e));
    stepEvents_.clear();
    for (const Event& e : events)
        send(e);
}

void ContactTracker::send(const Event& e) {
    if (e.kind != Kind::Exit) {
        Pair* p = find(e.lo, e.hi);
        // A pair that ended since (a collider left during an earlier callback) hears nothing more.
        if (!p || p->trigger != e.trigger) return;
        if (e.kind == Kind::Enter) {
            // Gathering twice before a dispatch queues two enters for one pair; the second stops
            // here.
            if (p->entered) return;
            // Set before the callbacks run, so that if one of them removes a collider,
            // colliderRemoved sees an entered pair and makes its exit.
            p->entered = true;
        } else if (!p->entered) {
            return;
        }
    }
    if (e.gone != 0) sendSide(e, true);
    if (e.gone != 1) sendSide(e, false);
}

void ContactTracker::sendSide(const Event& e, bool sideA) {
    Collider* self = sideA ? e.a : e.b;
    Collider* other = sideA ? e.b : e.a;
    // The raw pointers may outlive their colliders, so the handles are checked before either is
    // used.
    if (!ObjectRegistry::alive(sideA ? e.ha : e.hb) || !ObjectRegistry::alive(sideA ? e.hb : e.ha)) return;
    if (!canReceive(*self)) return;

    std::vector<std::pair<Component*, ObjectHandle>> receivers;
    collectReceivers(self->gameObject(), receivers);
    Rigidbody* selfBody = self->attachedRigidbody();
    // The body's object hears too when the collider sits on another object; the comparison keeps
    // the same components from being called twice.
    if (selfBody && &selfBody->gameObject() != &self->gameObject())
        collectReceivers(selfBody->gameObject(), receivers);

    if (e.trigger) {
        for (auto& [c, h] : receivers)
            if (ObjectRegistry::alive(h) && ObjectRegistry::alive(other->handle())) {
                if (e.kind == Kind::Enter)
                    c->onTriggerEnter(*other);
                else if (e.kind == Kind::Exit)
                    c->onTriggerExit(*other);
            }
        return;
    }
    Collision col;
    col.collider = other;
    col.gameObject = &other->gameObject();
    col.rigidbody = other->attachedRigidbody();
    col.transform = col.rigidbody ? &col.rigidbody->transform() : &other->transform();
    col.contacts.reserve(e.points.size());
    for (const ContactPoint& p : e.points)
        col.contacts.push_back(
            sideA ? p : ContactPoint{p.point, -p.normal, p.otherCollider, p.thisCollider, p.separation});
    // The other's velocity as seen from this side, a missing body counting as still: 3 against 1
    // along x gives 2.
    col.relativeVelocity = (col.rigidbody ? col.rigidbody->velocity() : Vector3::zero()) -
                           (selfBody ? selfBody->velocity() : Vector3::zero());
    for (auto& [c, h] : receivers) {
        if (!ObjectRegistry::alive(h) || !ObjectRegistry::alive(other->handle())) continue;
        switch (e.kind) {
        case Kind::Enter:
            c->onCollisionEnter(col);
            break;
        case Kind::Stay:
            c->onCollisionStay(col);
            break;
        case Kind::Exit:
            c->onCollisionExit(col);
            break;
        }
    }
}

void ContactTracker::sendNow(std::vector<Event>& events) {
    for (const Event& e : events)
        send(e);
}

void ContactTracker::colliderRemoved(Collider& c, bool dying) {
    std::vector<Event> exits;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->a != &c && it->b != &c) {
            ++it;
            continue;
        }
        if (it->entered)
            exits.push_back(Event{Kind::Exit, it->lo, it->hi, it->a, it->b, it->ha, it->hb, it->trigger,
                                  it->a == &c ? 0 : 1, std::move(it->points)});
        it = pairs_.erase(it);
    }
    // A collider that lives on can wait: its exits go ahead of the next step's events, so a pair
    // that touches again hears exit, then enter.
    if (!dying) {
        for (Event& e : exits)
            waiting_.push_back(std::move(e));
        return;
    }
    // Exits waiting since this collider was switched off earlier go out now too, while it exists.
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        if (it->a == &c || it->b == &c) {
            exits.push_back(std::move(*it));
            it = waiting_.erase(it);
        } else {
            ++it;
        }
    }
    // Outside a frame the runtime is shutting down: nobody is left to tell.
    if (Runtime::exists() && Runtime::current().inFrame()) sendNow(exits);
}

// Sends no exits; a pair still touching at the next gather enters anew.
void ContactTracker::clear() {
    pairs_.clear();
    samples_.clear();
    stepEvents_.clear();
    waiting_.clear();
}

} // namespace engine
