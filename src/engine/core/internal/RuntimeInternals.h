#pragma once
// Runtime bookkeeping shared by the core's .cpp files; not for game code.
#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

// Access to the private lifecycle state of objects, for the runtime alone.
class Lifecycle {
  public:
    static bool& awoken(Component& c) { return c.awoken_; }
    static bool& destroyNotified(Component& c) { return c.destroyedNotified_; }
    static GameObject*& owner(Component& c) { return c.gameObject_; }
    static bool& registered(Behaviour& b) { return b.registered_; }
    static bool& started(Behaviour& b) { return b.started_; }
    static bool& startQueued(Behaviour& b) { return b.startQueued_; }
    static int& slot(Behaviour& b) { return b.slot_; }
    // The hooks a behaviour takes part in, one bit each: started and not known to leave that
    // hook empty (the empty-hook bits).
    static constexpr uint8_t kUpdate = Behaviour::kEmptyUpdate, kFixedUpdate = Behaviour::kEmptyFixedUpdate,
                             kLateUpdate = Behaviour::kEmptyLateUpdate, kGUI = Behaviour::kEmptyGUI;
    static uint8_t hooksRun(const Behaviour& b) {
        return b.started_
                   ? static_cast<uint8_t>(~b.emptyHooks_ & (kUpdate | kFixedUpdate | kLateUpdate | kGUI))
                   : uint8_t{0};
    }
    static bool enabledValue(const Behaviour& b) { return b.enabled.value_; }
    static void setEnabledValue(Behaviour& b, bool v) { b.enabled.value_ = v; }
    static bool& destroyRequested(Object& o);
    static std::vector<GameObject*>& children(GameObject& g) { return g.children_; }
    static GameObject*& parent(GameObject& g) { return g.parent_; }
    static int& sceneHandle(GameObject& g) { return g.sceneHandle_; }
    static std::vector<std::unique_ptr<Component>>& components(GameObject& g) { return g.components_; }
    static GameObject* make(std::string name, int scene) { return new GameObject(std::move(name), scene); }
};

struct Runtime::Internals {
    explicit Internals(Runtime& r) : rt(r) {}
    Runtime& rt;

    // Object store: owns every GameObject; `all` keeps creation order for finds.
    std::unordered_map<GameObject*, std::unique_ptr<GameObject>> owned;
    std::vector<GameObject*> all;
    bool allHoles = false;

    // Frame list of behaviours that are active and enabled, and beside it the hooks each one
    // still runs (Lifecycle::hooksRun): the frame loops read these bytes, not thousands of
    // behaviours that have nothing to do.
    std::vector<Behaviour*> behaviours;
    std::vector<uint8_t> hooks;
    // The same, one bit per behaviour for each hook (its bit's position picks the map): the
    // loops find the next behaviour that runs theirs 64 at a time. Written only beside the
    // bytes (setHooks, pushHooks, rebuildHookBits), so the two always agree.
    std::vector<uint64_t> hookBits[4];
    void setHooks(size_t i, uint8_t value) {
        const uint8_t changed = static_cast<uint8_t>(hooks[i] ^ value);
        if (!changed) return;
        hooks[i] = value;
        for (int k = 0; k < 4; ++k)
            if (changed & (1u << k)) hookBits[k][i >> 6] ^= uint64_t{1} << (i & 63);
    }
    void pushHooks(uint8_t value) {
        const size_t i = hooks.size();
        hooks.push_back(0);
        if ((i & 63) == 0)
            for (auto& bits : hookBits)
                bits.push_back(0);
        setHooks(i, value);
    }
    void rebuildHookBits() {
        for (auto& bits : hookBits)
            bits.assign((hooks.size() + 63) / 64, 0);
        for (size_t i = 0; i < hooks.size(); ++i)
            for (int k = 0; k < 4; ++k)
                if (hooks[i] & (1u << k)) hookBits[k][i >> 6] |= uint64_t{1} << (i & 63);
    }
    size_t behaviourHoles = 0; // slots left empty by behaviours that left the list
    int iterating = 0;
    std::vector<Behaviour*> pendingStarts;
    std::vector<Behaviour*> startScratch;

    // Activation batches (scene builds): awake runs for the whole batch before any enable.
    int suspend = 0;
    std::vector<Ref<GameObject>> pendingActivation;

    struct DelayedCall {
        Behaviour* owner;
        ObjectHandle ownerHandle;
        std::string name;
        double due;
        double period; // < 0: once
        std::function<void()> fn;
        uint64_t seq;
        bool dead = false;
    };
    std::vector<std::unique_ptr<DelayedCall>> calls;
    std::vector<DelayedCall*> dueScratch;
    uint64_t callSeq = 0;

    struct Running {
        Behaviour* owner;
        ObjectHandle ownerHandle;
        std::shared_ptr<detail::RoutineState> state;
        bool dead = false;
    };
    std::vector<Running> routines;

    std::vector<Object*> destroyQueue;
    struct TimedDestroy {
        Ref<GameObject> target;
        double at;
    };
    std::vector<TimedDestroy> timedDestroys;

    // Lifecycle
    void refresh(GameObject& root);
    void componentAdded(Component& c);
    void beginBatch() { ++suspend; }
    void endBatch();
    void registerBehaviour(Behaviour& b);
    void unregisterBehaviour(Behaviour& b);
    void compactBehaviours();
    // Calls `hook` on every behaviour in the frame list that runs it (bit `bit`), in list order.
    template <class Hook> void eachRunning(uint8_t bit, Hook hook);
    // After a behaviour's hook or start: what it runs from now on.
    void noteHooks(Behaviour& b);
    void syncBehaviour(Behaviour& b);

    // Calls and sequences
    void runDelayedCalls();
    void runRoutines();
    void cancelCalls(Behaviour* owner, const std::string* name);
    void stopRoutines(Behaviour* owner, const detail::RoutineState* only);

    // Destroys
    void requestDestroy(Object* o);
    void flushDestroys();
    void destroyNow(GameObject& g);
    void destroyComponentNow(Component& c);
    // `at` is where g was last seen in `all` (checked; searched for when it moved).
    void removeFromStore(GameObject& g, size_t at);
    void destroyAllObjects(bool keepPersistent);
};

template <class Hook> void Runtime::Internals::eachRunning(uint8_t bit, Hook hook) {
    ++iterating;
    // Most of the list has nothing to do in any one hook: the next behaviour that runs it is
    // found in the hook's bit map. The list may grow while it runs (new behaviours join at
    // the end) and a call may change anyone's hooks: the map is read afresh after each call,
    // so the calls are those of a walk over every behaviour in list order.
    const std::vector<uint64_t>& bits = hookBits[std::countr_zero(static_cast<unsigned>(bit)) & 3];
    for (size_t i = 0;; ++i) {
        size_t word = i >> 6;
        if (word >= bits.size()) break;
        uint64_t runs = bits[word] & (~uint64_t{0} << (i & 63));
        while (!runs && ++word < bits.size())
            runs = bits[word];
        if (!runs) break;
        i = (word << 6) + static_cast<size_t>(std::countr_zero(runs));
        if (i >= hooks.size()) break;
        Behaviour* b = behaviours[i];
        hook(*b);
        // It may have left the list (disabled, destroyed) during the call.
        if (behaviours[i] == b) setHooks(i, Lifecycle::hooksRun(*b));
    }
    --iterating;
}

inline void Runtime::Internals::noteHooks(Behaviour& b) {
    int s = Lifecycle::slot(b);
    if (s >= 0 && static_cast<size_t>(s) < behaviours.size() && behaviours[static_cast<size_t>(s)] == &b)
        setHooks(static_cast<size_t>(s), Lifecycle::hooksRun(b));
}

} // namespace engine
