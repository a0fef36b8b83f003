#pragma once
// Base of everything that lives in the object store. Each object owns a slot in a global
// table; the slot's generation changes when the object goes away, which is how weak
// handles (Ref) notice that their target is gone without owning it.
#include <cstdint>

namespace engine {

struct ObjectHandle {
    uint32_t index = 0; // 0 is never a live slot
    uint32_t generation = 0;
    bool operator==(const ObjectHandle&) const = default;
};

class ObjectRegistry {
  public:
    static ObjectHandle add(void* object);
    static void remove(ObjectHandle h);
    // Asked on every use of a Ref (hundreds of thousands of times a run): read in place.
    static bool alive(ObjectHandle h) {
        return h.index != 0 && h.index < count_ && slots_[h.index].generation == h.generation &&
               slots_[h.index].object != nullptr;
    }
    static std::size_t liveCount();

    struct Slot {
        void* object = nullptr;
        uint32_t generation = 1;
    };

  private:
    // The table's slots as they are now (moved when the table grows); none before the first add.
    static inline const Slot* slots_ = nullptr;
    static inline uint32_t count_ = 0;
};

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectHandle handle() const { return handle_; }
    // True once destroy() was asked for; the object still exists until the end of the frame.
    bool destroyRequested() const { return destroyRequested_; }

  private:
    friend class Lifecycle;
    ObjectHandle handle_;
    bool destroyRequested_ = false;
};

} // namespace engine
