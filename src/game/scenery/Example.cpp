#include "game/scenery/Example.h"

#include <string>

#include "engine/render/Material.h"

void Example::onUpdate() {
    // Every frame asks for the reset half a second on, and the first reset to come drops all
    // the later requests: the resets land exactly where one pending request at a time puts
    // them, so only one is kept (no new call every frame).
    static const std::string kDelay = "delay";
    if (!isInvoking(kDelay)) invoke(kDelay, 0.5f, [this] { delay(); });
}

void Example::delay() {
    if (image) image->setTextureOffset("_MainTex", {0.0f, 0.0f});
    offset = 0.0f;
    cancelInvoke();
}
