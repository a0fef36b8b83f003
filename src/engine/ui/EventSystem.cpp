/*
 * Turns each frame's mouse and touch state into press, drag and release calls on controls.
 * onBeforeUpdate() compares the input state with a fixed table of slots, one per held pointer:
 * press() claims a slot and stores the control it hit, moveTo() tracks the position, and release()
 * empties the slot and informs the control. Hit tests share one sweep of the UI through list(),
 * and press() and release() mark it stale after calling a control, because its listeners may have
 * changed the UI.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputState.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {
EventSystem* g_current = nullptr; // the running runtime's; it dies with its runtime
}

EventSystem::EventSystem() {
    g_current = this;
    // Create the input service now rather than from a hook later.
    if (Runtime::exists()) InputState::get();
}

EventSystem::~EventSystem() {
    // A newer event system may already have taken over g_current, so only the registered one
    // clears it.
    if (g_current == this) g_current = nullptr;
}

EventSystem* EventSystem::current() {
    return g_current;
}

const UiDrawList& EventSystem::list() {
    // One sweep per routing pass, however many presses it handles.
    if (!listFresh_) {
        list_.rebuild();
        listFresh_ = true;
    }
    return list_;
}

Selectable* EventSystem::controlFor(GameObject* g) {
    // Climbs from the hit object to the root, passing over disabled controls. Interactability is
    // not tested here: a non-interactable control still ends the climb, so the press does not
    // reach a control further up.
    for (; g; g = g->parent())
        for (const auto& c : g->components())
            if (auto* s = dynamic_cast<Selectable*>(c.get());
                s && !s->destroyRequested() && s->isActiveAndEnabled())
                return s;
    return nullptr;
}

Graphic* EventSystem::raycastGraphic(Vector2 p) {
    listFresh_ = false;
    const UiDrawItem* hit = list().raycast(p);
    // Marked stale again because this can be called between routing passes, and the UI may change
    // before the next hit test.
    listFresh_ = false;
    return hit ? hit->graphic : nullptr;
}

Selectable* EventSystem::raycast(Vector2 p) {
    Graphic* g = raycastGraphic(p);
    return g ? controlFor(&g->gameObject()) : nullptr;
}

bool EventSystem::pointerOverUI(int pointerId) {
    const InputState* in = InputState::find();
    if (!in) return false;
    if (pointerId == PointerEvent::kMouse) return raycastGraphic(in->mousePosition()) != nullptr;
    for (int i = 0; i < in->touchCount(); ++i)
        if (in->touch(i).fingerId == pointerId) return raycastGraphic(in->touch(i).position) != nullptr;
    return false;
}

bool EventSystem::pointerOverUI() {
    const InputState* in = InputState::find();
    if (!in) return false;
    if (pointerOverUI(PointerEvent::kMouse)) return true;
    for (int i = 0; i < in->touchCount(); ++i)
        if (raycastGraphic(in->touch(i).position)) return true;
    return false;
}

Selectable* EventSystem::pressedBy(int id) const {
    for (const Slot& s : slots_)
        if (s.used && s.id == id) return s.target.get();
    return nullptr;
}

EventSystem::Slot* EventSystem::find(int id) {
    for (Slot& s : slots_)
        if (s.used && s.id == id) return &s;
    return nullptr;
}

EventSystem::Slot* EventSystem::claim(int id) {
    // A pointer that already holds a slot gets the same one back, so an id never occupies two.
    // Null means all slots are taken, and press() then ignores the pointer.
    if (Slot* s = find(id)) return s;
    for (Slot& s : slots_)
        if (!s.used) {
            s = Slot{};
            s.used = true;
            s.id = id;
            return &s;
        }
    return nullptr;
}

void EventSystem::press(int id, Vector2 p) {
    Slot* s = claim(id);
    if (!s) return;
    s->pressPosition = s->last = p;
    s->target.reset();
    const UiDrawItem* hit = list().raycast(p);
    Selectable* target = hit ? controlFor(&hit->graphic->gameObject()) : nullptr;
    // The pointer is held even when the press lands on nothing that reacts: it stays taken.
    if (!target || !target->isInteractable()) return;
    s->target = Ref<Selectable>(target);
    // The epoch is read before pointerDown() and handed back with each later drag and release, so
    // the control can tell which press they belong to.
    s->epoch = target->pressEpoch();
    target->pointerDown({id, p, Vector2::zero(), p});
    listFresh_ = false; // the control may have changed the UI
}

void EventSystem::release(Slot& s, Vector2 p, bool canClick) {
    Selectable* target = s.target.get();
    PointerEvent e{s.id, p, p - s.last, s.pressPosition};
    uint32_t epoch = s.epoch;
    // The slot is emptied before the control is called, so code run by pointerUp() already sees
    // this pointer as free. The event, target and epoch are copied out first because this wipes
    // them.
    s = Slot{};
    if (!target) return;
    bool over = false;
    if (canClick) {
        const UiDrawItem* hit = list().raycast(p);
        // A click needs the release to resolve to the same control, not the same graphic: pressing
        // a button's label and releasing on its background still counts.
        over = hit && controlFor(&hit->graphic->gameObject()) == target;
    }
    target->pointerUp(e, over, epoch);
    listFresh_ = false;
}

void EventSystem::moveTo(Slot& s, Vector2 p) {
    if (p == s.last) return;
    PointerEvent e{s.id, p, p - s.last, s.pressPosition};
    s.last = p;
    if (Selectable* t = s.target.get()) t->drag(e, s.epoch);
}

void EventSystem::onBeforeUpdate() {
    listFresh_ = false;
    const InputState* in = InputState::find();
    if (!in) return;

    // The mouse: a press and a release can both arrive between two frames.
    {
        const int id = PointerEvent::kMouse;
        const Vector2 p = in->mousePosition();
        const bool held = in->mouseButton(0), down = in->mouseButtonDown(0), up = in->mouseButtonUp(0);
        // The old press ends before a new one starts, so an up and a down in one frame become two
        // separate presses. Testing !held also frees the slot when the up itself was missed.
        if (Slot* s = find(id); s && (up || !held)) release(*s, p, true);
        if (down) {
            press(id, p);
            if (!held)
                if (Slot* s = find(id)) release(*s, p, true);
        } else if (Slot* s = find(id)) {
            moveTo(*s, p);
        }
    }

    // Touches.
    for (int i = 0; i < in->touchCount(); ++i) {
        const Touch t = in->touch(i);
        Slot* s = find(t.fingerId);
        const bool began = in->touchBeganThisFrame(i);
        if (began && s) { // the finger id came back before we saw it lift
            // The old press ends at its last known position without a click, leaving the slot free
            // for the new touch.
            release(*s, s->last, false);
            s = nullptr;
        }
        switch (t.phase) {
        case TouchPhase::Began:
            press(t.fingerId, t.position);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            // A new touch may already report Moved or Stationary on its first frame, so it is
            // pressed here instead of being lost.
            if (began)
                press(t.fingerId, t.position);
            else if (s)
                moveTo(*s, t.position);
            break;
        case TouchPhase::Ended:
            if (began) press(t.fingerId, t.position); // a tap between two frames
            if (Slot* e = find(t.fingerId)) {
                // Moving first gives the control its last drag. From (10,10) to an end at (14,10),
                // the drag carries delta (4,0) and the release (0,0).
                moveTo(*e, t.position);
                release(*e, t.position, true);
            }
            break;
        case TouchPhase::Canceled:
            if (s) release(*s, s->last, false);
            break;
        }
    }
    // A finger that vanished without an end (focus changes, a lost event) lets go quietly.
    for (Slot& s : slots_) {
        // The mouse is not in the touch list, so without this test its press would be dropped
        // every frame.
        if (!s.used || s.id == PointerEvent::kMouse) continue;
        bool present = false;
        for (int i = 0; i < in->touchCount() && !present; ++i)
            present = in->touch(i).fingerId == s.id;
        if (!present) release(s, s.last, false);
    }
}

void EventSystem::cancelAll() {
    for (Slot& s : slots_)
        if (s.used) release(s, s.last, false);
}

void EventSystem::onApplicationPause(bool paused) {
    // Held presses end without a click on pause; resuming does not restore them.
    if (paused) cancelAll();
}

} // namespace engine
