#pragma once
// Routes pointer and touch presses to UI controls. Before the frame's updates it looks at
// the mouse (left button, pointer -1) and every touch: a press goes to the top-most
// raycastable graphic under it (top canvas first; hidden objects, switched-off graphics and
// canvases, and groups that do not block are skipped), and from there to the nearest
// enabled control on that object or above it. A control that cannot be pressed still takes
// the press (it does nothing), as does a plain panel: presses never fall through what is
// drawn over them. Movement while held drags the pressed control; the release goes to it
// too and counts as a click when it happens over the same control.
// The mouse is one more pointer, so every on-screen control works with a mouse click.
#include <array>
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Subsystem.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class GameObject;
class Graphic;
class Selectable;

class EventSystem : public Subsystem {
  public:
    EventSystem();
    ~EventSystem() override;
    // The running runtime's event system, or null before any canvas started.
    static EventSystem* current();

    int order() const override { return -100; }
    void onBeforeUpdate() override;
    void onApplicationPause(bool paused) override;

    // Whether the mouse pointer or any touch is over a raycastable UI graphic.
    bool pointerOverUI();
    bool pointerOverUI(int pointerId);
    // What a press at a screen point would hit: the graphic, and the control it goes to
    // (null when it lands on a plain graphic or on nothing).
    Graphic* raycastGraphic(Vector2 screen);
    Selectable* raycast(Vector2 screen);
    // The control a pointer is holding down, if any.
    Selectable* pressedBy(int pointerId) const;

    static Selectable* controlFor(GameObject* hit);

  private:
    struct Slot {
        bool used = false;
        int id = 0;
        Ref<Selectable> target;
        uint32_t epoch = 0;
        Vector2 pressPosition;
        Vector2 last;
    };
    static constexpr int kSlots = 11; // the mouse and ten fingers

    const UiDrawList& list();
    Slot* find(int id);
    Slot* claim(int id);
    void press(int id, Vector2 p);
    void release(Slot& s, Vector2 p, bool canClick);
    void moveTo(Slot& s, Vector2 p);
    void cancelAll();

    std::array<Slot, kSlots> slots_{};
    UiDrawList list_;
    bool listFresh_ = false;
};

} // namespace engine
