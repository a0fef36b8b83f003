#pragma once
// Which collider pairs touch, from one physics step to the next, and the callbacks that follow
// (internal to the physics module). The world reports every touching pair after the step; the
// tracker compares with the step before and sends enter, stay and exit once the step is over.
// Enter and exit come once each per pair: a pair whose collider leaves the simulation (disabled,
// deactivated, destroyed) gets its exit at once, sent only to the side that stays.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ContactPoint.h"

namespace engine {

class Collider;

class ContactTracker {
  public:
    // After a step: every contact point of a touching solid pair (normal pointing from b to a),
    // and every overlapping trigger pair.
    void beginGather();
    void addPoint(Collider* a, Collider* b, const Vector3& point, const Vector3& normalTowardsA,
                  float separation);
    void addOverlap(Collider* a, Collider* b);
    void endGather();

    // Sends the callbacks found by endGather and those waiting since a collider left.
    void dispatch();

    // The collider left the simulation. If it is being destroyed (within a frame), the exits
    // go out now, while it still exists; otherwise with the next dispatch.
    void colliderRemoved(Collider& c, bool dying);

    size_t pairCount() const { return pairs_.size(); }
    void clear();

  private:
    enum class Kind { Enter, Stay, Exit };
    struct Pair {
        uint64_t lo = 0, hi = 0; // physics ids, lo < hi; a has lo
        Collider* a = nullptr;
        Collider* b = nullptr;
        ObjectHandle ha, hb;
        bool trigger = false;
        bool entered = false;
        std::vector<ContactPoint> points; // seen from a
    };
    struct Sample {
        uint64_t lo, hi;
        Collider* a;
        Collider* b;
        bool trigger;
        bool hasPoint;
        ContactPoint point; // seen from a
    };
    struct Event {
        Kind kind;
        uint64_t lo, hi;
        Collider* a;
        Collider* b;
        ObjectHandle ha, hb;
        bool trigger;
        int gone; // -1 both stay, 0 a left, 1 b left
        std::vector<ContactPoint> points;
    };

    Pair* find(uint64_t lo, uint64_t hi);
    void send(const Event& e);
    void sendSide(const Event& e, bool sideA);
    void sendNow(std::vector<Event>& events);

    std::vector<Pair> pairs_; // sorted by (lo, hi)
    std::vector<Sample> samples_;
    std::vector<Pair> nextPairs_;
    std::vector<Event> stepEvents_;
    std::vector<Event> waiting_; // exits of colliders that left between steps
};

} // namespace engine
