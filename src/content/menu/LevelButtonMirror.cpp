/*
 * Copies the source button's interactable state and its parts' active flags to the copy each
 * frame, writing a flag just where the two differ.
 */
#include "content/menu/LevelButtonMirror.h"

namespace content {

void LevelButtonMirror::onUpdate() {
    if (source && copy) copy->setInteractable(source->interactable());
    for (size_t k = 0; k < sourceParts.size(); ++k)
        if (sourceParts[k] && copyParts[k] && copyParts[k]->activeSelf() != sourceParts[k]->activeSelf())
            copyParts[k]->setActive(sourceParts[k]->activeSelf());
}

} // namespace content
