/*
 * Runs the game loop: a frame moves the clock, calls services and behaviours phase by phase, and
 * leaves requested destroys and scene loads to its end. Active behaviours sit in a slot list with
 * hook bytes beside it; one that leaves turns into a hole, closed only while no loop walks the
 * list. Hooks may create, switch off or destroy almost anything, so work is gathered first and
 * each target's handle is tested again before use. Flags such as awoken, started and dead change
 * before the matching callback runs, which keeps nested calls from repeating it.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cassert>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/internal/RuntimeInternals.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/PrefsStore.h"

namespace engine {

namespace {
Runtime* g_current = nullptr;
}

bool& Lifecycle::destroyRequested(Object& o) {
    return o.destroyRequested_;
}

Runtime::Runtime()
    : scenes_(*this), prefs_(std::make_unique<MemoryPrefsStore>()), in_(std::make_unique<Internals>(*this)) {
    assert(!g_current && "only one runtime at a time");
    // Set after the members are built, so their constructors cannot go through current().
    g_current = this;
}

Runtime::~Runtime() {
    // Objects go while services, preferences and g_current still stand, so onDisable and onDestroy
    // can use them. Passing false takes persistent objects too.
    in_->destroyAllObjects(false);
    // Services go in reverse order of creation; objects are gone already.
    for (auto it = ordered_.rbegin(); it != ordered_.rend(); ++it) {
        // The list is sorted by order(), so the highest goes first and creation order only settles
        // ties.
        for (auto& [type, s] : subsystems_)
            if (s.get() == *it) {
                s.reset();
                break;
            }
    }
    subsystems_.clear();
    g_current = nullptr;
}

Runtime& Runtime::current() {
    assert(g_current && "no runtime");
    return *g_current;
}

bool Runtime::exists() {
    return g_current != nullptr;
}

void Runtime::endDeferral() {
    // Inside a frame runFrame handles the pending loads itself; outside one, the end of the
    // outermost deferral does.
    if (--deferDepth_ == 0 && !inFrame_) scenes_.processPending();
}

void Runtime::setPrefs(std::unique_ptr<PrefsStore> p) {
    prefs_ = std::move(p);
}

void Runtime::addSubsystem(std::type_index t, std::unique_ptr<Subsystem> s) {
    Subsystem* raw = s.get();
    // Installing a second service of the same type destroys the first one here and leaves its bare
    // pointer in ordered_.
    subsystems_[t] = std::move(s);
    // Drops pointers that no map entry owns any more. They are only compared, since their targets
    // may be gone.
    ordered_.erase(std::remove_if(ordered_.begin(), ordered_.end(),
                                  [&](Subsystem* x) {
                                      for (auto& [k, v] : subsystems_)
                                          if (v.get() == x) return false;
                                      return true;
                                  }),
                   ordered_.end());
    ordered_.push_back(raw);
    // A service made from inside a hook joins the end of the running loop; sorting waits.
    if (subsystemLoops_ > 0)
        subsystemsUnsorted_ = true;
    else
        sortSubsystems();
}

void Runtime::sortSubsystems() {
    // Stable, so services with equal order() keep the order they were added in.
    std::stable_sort(ordered_.begin(), ordered_.end(),
                     [](Subsystem* a, Subsystem* b) { return a->order() < b->order(); });
    subsystemsUnsorted_ = false;
}

void Runtime::runOnMainThread(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(mainThreadMutex_);
    mainThreadQueue_.push_back(std::move(fn));
}

void Runtime::drainMainThreadQueue() {
    {
        std::lock_guard<std::mutex> lock(mainThreadMutex_);
        if (mainThreadQueue_.empty()) return;
        // Swapped out so the functions run without the lock: one of them may call runOnMainThread
        // again, and what it adds waits for the next frame.
        mainThreadRun_.swap(mainThreadQueue_);
    }
    for (auto& fn : mainThreadRun_)
        fn();
    mainThreadRun_.clear();
}

void Runtime::sendApplicationPause(bool paused) {
    eachSubsystem([&](Subsystem* s) { s->onApplicationPause(paused); });
    auto& list = in_->behaviours;
    // Holds off compaction while hooks run. A behaviour switched off leaves a null in its slot,
    // and one switched on is appended and reached by this same loop.
    ++in_->iterating;
    for (size_t i = 0; i < list.size(); ++i)
        if (Behaviour* b = list[i]) b->onApplicationPause(paused);
    --in_->iterating;
    in_->compactBehaviours();
}

void Runtime::runStarts() {
    Internals& in = *in_;
    // Repeats until nothing is queued, so a behaviour created by another's onStart starts in the
    // same call.
    while (!in.pendingStarts.empty()) {
        in.startScratch.swap(in.pendingStarts);
        for (Behaviour* b : in.startScratch) {
            // A behaviour queued and then destroyed in the same frame is skipped via its handle.
            if (!b || !ObjectRegistry::alive(b->handle())) continue;
            Lifecycle::startQueued(*b) = false;
            // Unregistering clears entries in pendingStarts but not in the batch under way. One
            // switched off by an earlier onStart is skipped here; one switched off and on again
            // sits in both lists and still starts once.
            if (Lifecycle::started(*b) || !Lifecycle::registered(*b)) continue;
            Lifecycle::started(*b) = true;
            in.noteHooks(*b);
            b->onStart();
        }
        in.startScratch.clear();
    }
}

void Runtime::fixedSteps() {
    Internals& in = *in_;
    TimeState& t = time_;
    // Uses scaled time, so a time scale of 0 adds no steps. With a step of 0.02, an accumulator of
    // 0.05 gives two steps and carries 0.01 into the next frame; the 1e-9 keeps rounding from
    // delaying a step that is due.
    t.accumulator += t.deltaTime;
    const double step = t.fixedDeltaTime;
    while (t.accumulator + 1e-9 >= step && step > 0.0) {
        t.accumulator -= step;
        t.fixedTime += step;
        // What the previous step created gets its onStart before this step's onFixedUpdate.
        runStarts();
        t.inFixedStep = true;
        in.eachRunning(Lifecycle::kFixedUpdate, [](Behaviour& b) { b.onFixedUpdate(); });
        eachSubsystem([&](Subsystem* s) { s->onPhysicsStep(static_cast<float>(step)); });
        t.inFixedStep = false;
        in.compactBehaviours();
    }
}

void Runtime::runFrame(double realDelta) {
    Internals& in = *in_;
    TimeState& t = time_;
    inFrame_ = true;
    // Everything the frame writes is stored together at its end: what the player sees when it
    // is drawn is what the store holds, and a level completion is never half stored.
    PrefsStore* grouped = prefs_.get();
    grouped->beginGroup("one frame");
    drainMainThreadQueue();

    if (realDelta < 0) realDelta = 0;
    t.realDelta = realDelta;
    t.realtime += realDelta;
    // Only realtime takes in the whole of a long stall. The other clocks, and the physics steps
    // fed from deltaTime, advance from a delta capped at kMaxDeltaTime.
    t.unscaledDeltaTime = static_cast<float>(std::min(realDelta, static_cast<double>(Time::kMaxDeltaTime)));
    t.deltaTime = t.unscaledDeltaTime * t.timeScale;
    t.unscaledTime += t.unscaledDeltaTime;
    t.time += t.deltaTime;
    // Counted before any hook runs: a sequence that suspends during this frame records this number
    // and cannot resume until it has grown.
    ++t.frameCount;
    eachSubsystem([&](Subsystem* s) { s->onFrameBegin(); });
    runStarts();

    fixedSteps();
    // Starts what the last physics step created, before onUpdate comes round.
    runStarts();

    eachSubsystem([&](Subsystem* s) { s->onBeforeUpdate(); });
    in.eachRunning(Lifecycle::kUpdate, [](Behaviour& b) { b.onUpdate(); });

    in.runDelayedCalls();
    in.runRoutines();

    in.eachRunning(Lifecycle::kLateUpdate, [](Behaviour& b) { b.onLateUpdate(); });
    eachSubsystem([&](Subsystem* s) { s->onAfterLateUpdate(); });

    if (rendering_) {
        eachSubsystem([&](Subsystem* s) { s->onRender(); });
        in.eachRunning(Lifecycle::kGUI, [](Behaviour& b) { b.onGUI(); });
    }
    in.compactBehaviours();

    // Destroys come after drawing and before scene loads. Both run inside the preferences group,
    // so what onDestroy writes is stored with the rest of the frame.
    in.flushDestroys();
    scenes_.processPending();
    eachSubsystem([&](Subsystem* s) { s->onFrameEnd(); });
    // A hook may have called setPrefs, which destroys the old store; the group is closed only if
    // the store it was opened on is still in place.
    if (prefs_.get() == grouped) grouped->endGroup();
    inFrame_ = false;
}

void Runtime::advanceFrames(int frames, double dt) {
    for (int i = 0; i < frames; ++i)
        runFrame(dt);
}

void Runtime::advanceSeconds(double seconds, double dt) {
    // Rounds to the nearest whole frame: 0.11 seconds at 1/60 is 6.6 frames, which becomes 7.
    int frames = static_cast<int>(seconds / dt + 0.5);
    advanceFrames(frames, dt);
}

// ---------------------------------------------------------------- lifecycle

void Runtime::Internals::registerBehaviour(Behaviour& b) {
    Lifecycle::registered(b) = true;
    // The slot indexes both behaviours and the hook bytes, so unregisterBehaviour needs no search.
    Lifecycle::slot(b) = static_cast<int>(behaviours.size());
    behaviours.push_back(&b);
    pushHooks(Lifecycle::hooksRun(b));
    // One switched off before its onStart is queued again when it returns; one that has started
    // never is.
    if (!Lifecycle::started(b) && !Lifecycle::startQueued(b)) {
        Lifecycle::startQueued(b) = true;
        pendingStarts.push_back(&b);
    }
}

void Runtime::Internals::unregisterBehaviour(Behaviour& b) {
    Lifecycle::registered(b) = false;
    int s = Lifecycle::slot(b);
    if (s >= 0 && s < static_cast<int>(behaviours.size()) && behaviours[static_cast<size_t>(s)] == &b) {
        // Emptied rather than erased, because a loop may be walking the list by index and later
        // slots must not shift.
        behaviours[static_cast<size_t>(s)] = nullptr;
        setHooks(static_cast<size_t>(s), 0);
        ++behaviourHoles;
    }
    Lifecycle::slot(b) = -1;
    for (Behaviour*& p : pendingStarts)
        if (p == &b) p = nullptr;
    Lifecycle::startQueued(b) = false;
}

void Runtime::Internals::compactBehaviours() {
    // Holes cost the loops one byte each: the list closes up once they are a quarter of it,
    // not after every frame in which something was switched off.
    if (behaviourHoles == 0 || iterating > 0 || behaviourHoles * 4 < behaviours.size()) return;
    // With 100 slots, 24 holes are left alone and 25 get here. Packing keeps the order; w never
    // passes r, so no unread entry is overwritten, and each behaviour learns its new slot.
    size_t w = 0;
    for (size_t r = 0; r < behaviours.size(); ++r)
        if (Behaviour* b = behaviours[r]) {
            Lifecycle::slot(*b) = static_cast<int>(w);
            hooks[w] = hooks[r];
            behaviours[w++] = b;
        }
    behaviours.resize(w);
    hooks.resize(w);
    rebuildHookBits();
    behaviourHoles = 0;
}

// Brings one behaviour's registration in line with its object's state.
void Runtime::Internals::syncBehaviour(Behaviour& b) {
    GameObject& g = b.gameObject();
    bool want = Lifecycle::awoken(b) && !b.destroyRequested() && !g.destroyRequested() &&
                g.activeInHierarchy() && Lifecycle::enabledValue(b);
    // Nothing to do when the state already matches, so overlapping refreshes do not repeat
    // onEnable or onDisable.
    if (want == Lifecycle::registered(b)) return;
    // Registration changes before the hook is called, so a sync nested inside onEnable or
    // onDisable sees the new state.
    if (want) {
        registerBehaviour(b);
        b.onEnable();
    } else {
        unregisterBehaviour(b);
        b.onDisable();
    }
}

namespace {
void collectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    // Parents come before their children; destroyNow walks the result backwards to remove children
    // first.
    out.push_back(&root);
    for (GameObject* c : Lifecycle::children(root))
        collectSubtree(*c, out);
}
} // namespace

void Runtime::Internals::refresh(GameObject& root) {
    // During a batch only a weak reference is noted; endBatch does the work when the outermost
    // batch closes.
    if (suspend > 0) {
        pendingActivation.push_back(root.ref());
        return;
    }
    std::vector<GameObject*> objs;
    collectSubtree(root, objs);
    std::vector<ObjectHandle> handles;
    handles.reserve(objs.size());
    for (GameObject* g : objs)
        handles.push_back(g->handle());

    // Awake every component that has just become active, before any enable.
    std::vector<Component*> comps;
    for (GameObject* g : objs)
        if (g->activeInHierarchy())
            for (auto& c : Lifecycle::components(*g))
                if (!Lifecycle::awoken(*c)) comps.push_back(c.get());
    std::vector<ObjectHandle> compHandles;
    for (Component* c : comps)
        compHandles.push_back(c->handle());
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i];
        if (!ObjectRegistry::alive(compHandles[i]) || Lifecycle::awoken(*c)) continue;
        if (!c->gameObject().activeInHierarchy()) continue; // an earlier awake switched it off
        // Marked first, so a refresh triggered from inside onAwake does not awake this component
        // again.
        Lifecycle::awoken(*c) = true;
        c->onAwake();
    }

    // Gathered only now, so that behaviours added by the awakes above are included. Inactive
    // objects count too: theirs are the ones to be unregistered.
    std::vector<Behaviour*> behs;
    std::vector<ObjectHandle> behHandles;
    for (size_t i = 0; i < objs.size(); ++i) {
        if (!ObjectRegistry::alive(handles[i])) continue;
        for (auto& c : Lifecycle::components(*objs[i]))
            if (auto* b = componentCast<Behaviour>(c.get())) {
                behs.push_back(b);
                behHandles.push_back(b->handle());
            }
    }
    for (size_t i = 0; i < behs.size(); ++i) {
        if (!ObjectRegistry::alive(behHandles[i])) continue;
        Behaviour& b = *behs[i];
        bool wasRegistered = Lifecycle::registered(b);
        syncBehaviour(b);
        // Leaving the hierarchy stops the behaviour's sequences; its delayed calls carry on.
        if (wasRegistered && !b.gameObject().activeInHierarchy()) stopRoutines(&b, nullptr);
    }
}

void Runtime::Internals::componentAdded(Component& c) {
    GameObject& g = c.gameObject();
    // A component on an inactive object stays unawoken until refresh finds the object active.
    if (!g.activeInHierarchy()) return;
    if (suspend > 0) {
        pendingActivation.push_back(g.ref());
        return;
    }
    ObjectHandle h = c.handle();
    if (!Lifecycle::awoken(c)) {
        Lifecycle::awoken(c) = true;
        c.onAwake();
    }
    // onAwake may have destroyed the component, hence the handle taken beforehand.
    if (!ObjectRegistry::alive(h)) return;
    if (auto* b = componentCast<Behaviour>(&c)) syncBehaviour(*b);
}

void Runtime::Internals::endBatch() {
    if (--suspend > 0) return;
    std::vector<Ref<GameObject>> batch;
    // With suspend back at 0, anything the hooks below activate is refreshed at once instead of
    // joining this batch.
    batch.swap(pendingActivation);
    // Awake across the whole batch first, then enable, as a scene load does.
    std::vector<Component*> comps;
    std::vector<ObjectHandle> compHandles;
    std::vector<GameObject*> objs;
    for (auto& r : batch)
        if (GameObject* g = r.get()) {
            std::vector<GameObject*> sub;
            collectSubtree(*g, sub);
            for (GameObject* s : sub)
                objs.push_back(s);
        }
    for (GameObject* g : objs)
        if (g->activeInHierarchy())
            for (auto& c : Lifecycle::components(*g))
                if (!Lifecycle::awoken(*c)) {
                    comps.push_back(c.get());
                    compHandles.push_back(c->handle());
                }
    for (size_t i = 0; i < comps.size(); ++i) {
        // If both a parent and its child were queued, the child's components are listed twice; the
        // awoken flag makes the second entry a no-op.
        if (!ObjectRegistry::alive(compHandles[i]) || Lifecycle::awoken(*comps[i])) continue;
        if (!comps[i]->gameObject().activeInHierarchy()) continue;
        Lifecycle::awoken(*comps[i]) = true;
        comps[i]->onAwake();
    }
    for (auto& r : batch)
        if (GameObject* g = r.get()) refresh(*g);
}

// ---------------------------------------------------------------- delayed calls

void Runtime::Internals::runDelayedCalls() {
    if (calls.empty()) return;
    const double now = rt.time().time;
    // Holds pointers to the calls, not positions, so a function that adds calls may grow the list.
    // Added calls wait for a later pass, even when already due.
    dueScratch.clear();
    for (auto& c : calls)
        if (!c->dead && c->due <= now + 1e-9) dueScratch.push_back(c.get());
    std::sort(dueScratch.begin(), dueScratch.end(), [](const DelayedCall* a, const DelayedCall* b) {
        return a->due != b->due ? a->due < b->due : a->seq < b->seq;
    });
    for (DelayedCall* c : dueScratch) {
        if (c->dead) continue; // cancelled by an earlier call this frame
        if (!ObjectRegistry::alive(c->ownerHandle)) {
            c->dead = true;
            continue;
        }
        // A repeating call advances from its due time, not from now, so it does not drift: due at
        // 1.0 with period 0.5 and run at 1.02, it is next due at 1.5. Period 0 lands just beyond
        // the 1e-9 tolerance, so it runs once a frame while game time moves and rests while it
        // stands still. A negative period means one run.
        if (c->period >= 0.0)
            c->due = c->period > 0.0 ? c->due + c->period : now + 1e-6;
        else
            c->dead = true;
        // Runs after due and dead are settled, so a repeating call that cancels itself stays
        // cancelled.
        c->fn();
    }
    calls.erase(std::remove_if(calls.begin(), calls.end(), [](const auto& c) { return c->dead; }),
                calls.end());
}

void Runtime::Internals::cancelCalls(Behaviour* owner, const std::string* name) {
    // Only marks the calls, since this may run from inside one of them; runDelayedCalls removes
    // them. A null name cancels all of the owner's calls.
    for (auto& c : calls)
        if (c->owner == owner && (!name || c->name == *name)) c->dead = true;
}

// ---------------------------------------------------------------- timed sequences

namespace {
bool routineDue(detail::RoutineState& st, const TimeState& t) {
    detail::RoutineState* s = &st;
    // While a child is unfinished only the innermost wait counts, the same sequence
    // resumeInnermost will step.
    while (s->promise().child && !s->promise().child->finished())
        s = s->promise().child.get();
    auto& p = s->promise();
    // Even a wait of 0 seconds begun in frame 10 resumes in frame 11 at the earliest.
    if (t.frameCount <= p.suspendFrame) return false;
    switch (p.wait) {
    case WaitKind::GameTime:
        return t.time + 1e-9 >= p.wakeAt;
    case WaitKind::RealTime:
        return t.unscaledTime + 1e-9 >= p.wakeAt;
    default:
        return true;
    }
}
} // namespace

void Runtime::Internals::runRoutines() {
    if (routines.empty()) return;
    const TimeState& t = rt.time();
    for (size_t i = 0; i < routines.size(); ++i) {
        if (routines[i].dead) continue;
        if (!ObjectRegistry::alive(routines[i].ownerHandle)) {
            routines[i].dead = true;
            continue;
        }
        // A copy of the shared pointer keeps the sequence alive and reachable if its step makes
        // the vector reallocate.
        std::shared_ptr<detail::RoutineState> st = routines[i].state;
        if (!routineDue(*st, t)) continue;
        st->resumeInnermost();
        if (st->finished()) {
            // the entry may have moved if the step started other sequences
            for (auto& r : routines)
                if (r.state == st) r.dead = true;
        }
    }
    bool any = false;
    for (auto& r : routines)
        if (r.dead) {
            r.state->running = false;
            any = true;
        }
    if (any)
        routines.erase(
            std::remove_if(routines.begin(), routines.end(), [](const Running& r) { return r.dead; }),
            routines.end());
}

void Runtime::Internals::stopRoutines(Behaviour* owner, const detail::RoutineState* only) {
    for (auto& r : routines)
        if (r.owner == owner && !r.dead && (!only || r.state.get() == only)) {
            // Marked, not erased, because a sequence may stop itself or others while runRoutines
            // walks the list.
            r.dead = true;
            r.state->running = false;
        }
}

// ---------------------------------------------------------------- destroys

void Runtime::Internals::requestDestroy(Object* o) {
    // Keeps an object from entering the queue twice.
    if (!o || o->destroyRequested()) return;
    Lifecycle::destroyRequested(*o) = true;
    destroyQueue.push_back(o);
}

void Runtime::Internals::flushDestroys() {
    const double now = rt.time().time;
    if (!timedDestroys.empty()) {
        for (auto& d : timedDestroys)
            if (d.target && d.at <= now + 1e-9) {
                requestDestroy(d.target.get());
                // An empty target marks the entry for removal, which also clears entries whose
                // object died by other means.
                d.target.reset();
            }
        timedDestroys.erase(std::remove_if(timedDestroys.begin(), timedDestroys.end(),
                                           [](const TimedDestroy& d) { return !d.target; }),
                            timedDestroys.end());
    }
    // Loops because onDestroy may ask for more destroys; those are carried out in this same flush.
    while (!destroyQueue.empty()) {
        std::vector<Object*> batch;
        batch.swap(destroyQueue);
        // Taken before anything in the batch dies. If a parent and its child are both queued,
        // destroying the parent takes the child too, and the child's dead handle keeps its pointer
        // from being used.
        std::vector<ObjectHandle> handles;
        for (Object* o : batch)
            handles.push_back(o->handle());
        for (size_t i = 0; i < batch.size(); ++i) {
            if (!ObjectRegistry::alive(handles[i])) continue;
            if (auto* g = dynamic_cast<GameObject*>(batch[i]))
                destroyNow(*g);
            else if (auto* c = dynamic_cast<Component*>(batch[i]))
                destroyComponentNow(*c);
        }
    }
    if (allHoles) {
        all.erase(std::remove(all.begin(), all.end(), nullptr), all.end());
        allHoles = false;
    }
    compactBehaviours();
}

void Runtime::Internals::destroyComponentNow(Component& c) {
    GameObject& g = c.gameObject();
    if (auto* b = componentCast<Behaviour>(&c)) {
        if (Lifecycle::registered(*b)) {
            unregisterBehaviour(*b);
            b->onDisable();
        }
        stopRoutines(b, nullptr);
        cancelCalls(b, nullptr);
    }
    // A component that never awoke gets no onDestroy, and the flag limits the others to one.
    if (Lifecycle::awoken(c) && !Lifecycle::destroyNotified(c)) {
        Lifecycle::destroyNotified(c) = true;
        c.onDestroy();
    }
    auto& comps = Lifecycle::components(g);
    for (auto it = comps.begin(); it != comps.end(); ++it)
        if (it->get() == &c) {
            // Moved out first, so the destructor runs at the end of this block, when the list is
            // whole again and no longer holds the component.
            std::unique_ptr<Component> dying = std::move(*it);
            comps.erase(it);
            break;
        }
}

void Runtime::Internals::destroyNow(GameObject& root) {
    std::vector<GameObject*> objs;
    collectSubtree(root, objs);
    // Marks the whole subtree up front, so syncBehaviour will not enable anything in it while the
    // hooks run.
    for (GameObject* g : objs)
        Lifecycle::destroyRequested(*g) = true;
    // Disable, then tell every component, then take the whole subtree out of the store.
    for (GameObject* g : objs)
        for (auto& c : Lifecycle::components(*g))
            if (auto* b = componentCast<Behaviour>(c.get())) {
                if (Lifecycle::registered(*b)) {
                    unregisterBehaviour(*b);
                    b->onDisable();
                }
                stopRoutines(b, nullptr);
                cancelCalls(b, nullptr);
            }
    for (GameObject* g : objs)
        for (size_t i = 0; i < Lifecycle::components(*g).size(); ++i) {
            Component& c = *Lifecycle::components(*g)[i];
            if (Lifecycle::awoken(c) && !Lifecycle::destroyNotified(c)) {
                Lifecycle::destroyNotified(c) = true;
                c.onDestroy();
            }
        }
    if (GameObject* p = Lifecycle::parent(root)) {
        auto& sib = Lifecycle::children(*p);
        sib.erase(std::remove(sib.begin(), sib.end(), &root), sib.end());
        Lifecycle::parent(root) = nullptr;
    }
    // Where each one sits in the store, found in one pass: a landscape's subtree holds thousands
    // of objects, and a search of the store per object made tearing a scene down quadratic.
    std::unordered_map<const GameObject*, size_t> at;
    at.reserve(objs.size());
    // all.size() stands for "not found yet"; the pass below replaces it with the first matching
    // position.
    for (GameObject* g : objs)
        at.emplace(g, all.size());
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i])
            if (auto it = at.find(all[i]); it != at.end() && it->second == all.size()) it->second = i;
    // Removal only empties slots, so the positions found above stay valid throughout.
    for (auto it = objs.rbegin(); it != objs.rend(); ++it)
        removeFromStore(**it, at[*it]);
}

void Runtime::Internals::removeFromStore(GameObject& g, size_t at) {
    // The position is a hint: if it is out of range or the slot holds something else, the store is
    // searched.
    if (at >= all.size() || all[at] != &g)
        at = static_cast<size_t>(std::find(all.begin(), all.end(), &g) - all.begin());
    if (at < all.size()) {
        all[at] = nullptr;
        allHoles = true;
    }
    auto it = owned.find(&g);
    if (it != owned.end()) {
        // Leaves the map before it dies, and its components are cleared first, while the object
        // they belong to is still intact.
        std::unique_ptr<GameObject> dying = std::move(it->second);
        owned.erase(it);
        Lifecycle::components(*dying).clear();
    }
}

void Runtime::Internals::destroyAllObjects(bool keepPersistent) {
    std::vector<GameObject*> roots;
    // Only roots are gathered, since destroyNow takes their subtrees along; persistence is
    // therefore judged at the root.
    for (GameObject* g : all)
        if (g && !Lifecycle::parent(*g) && !(keepPersistent && g->persistent())) roots.push_back(g);
    std::vector<ObjectHandle> handles;
    for (GameObject* g : roots)
        handles.push_back(g->handle());
    for (size_t i = 0; i < roots.size(); ++i)
        if (ObjectRegistry::alive(handles[i])) destroyNow(*roots[i]);
    // When persistent objects stay, so do their calls and sequences; those of destroyed owners
    // were already marked dead by destroyNow.
    if (!keepPersistent) {
        calls.clear();
        // Routine handles held elsewhere can outlive this list, so their states must not go on
        // claiming to be scheduled.
        for (auto& r : routines)
            r.state->running = false;
        routines.clear();
    }
    all.erase(std::remove(all.begin(), all.end(), nullptr), all.end());
    allHoles = false;
    compactBehaviours();
}

} // namespace engine
