/*
 * Hands out slots for live objects and takes them back when the objects die. Freed slots are
 * reused under a new generation, so old handles to them stop matching.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {

namespace {
using Slot = ObjectRegistry::Slot;
struct Table {
    std::vector<Slot> slots{Slot{}}; // slot 0 stays empty
    std::vector<uint32_t> freeList;
    std::size_t live = 0;
};
Table& table() {
    static Table t;
    return t;
}
} // namespace

ObjectHandle ObjectRegistry::add(void* object) {
    Table& t = table();
    uint32_t index;
    if (!t.freeList.empty()) {
        index = t.freeList.back();
        t.freeList.pop_back();
    } else {
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back(Slot{});
        // Growing may move the vector, so the pointer and count that alive() reads are refreshed.
        slots_ = t.slots.data();
        count_ = static_cast<uint32_t>(t.slots.size());
    }
    t.slots[index].object = object;
    ++t.live;
    return {index, t.slots[index].generation};
}

void ObjectRegistry::remove(ObjectHandle h) {
    Table& t = table();
    if (!alive(h)) return;
    Slot& s = t.slots[h.index];
    s.object = nullptr;
    // Slot 1 first yields handle {1,1}; once removed and reused it yields {1,2}, and {1,1} is no
    // longer alive.
    ++s.generation;
    t.freeList.push_back(h.index);
    --t.live;
}

std::size_t ObjectRegistry::liveCount() {
    return table().live;
}

Object::Object() : handle_(ObjectRegistry::add(this)) {}
Object::~Object() {
    ObjectRegistry::remove(handle_);
}

} // namespace engine
