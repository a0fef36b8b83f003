#include "engine/ui/Button.h"

#include "engine/core/DeferredChanges.h"

namespace engine {

bool Button::click() {
    if (!isInteractable()) return false;
    // A listener may load another scene, which destroys this button: nothing here touches
    // the button once the listeners have run.
    DeferredChanges deferred;
    onClick.invoke();
    return true;
}

} // namespace engine
