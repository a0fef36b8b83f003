#include "game/scenery/Example.h"

#include "engine/render/Material.h"

void Example::onUpdate() {
    invoke("delay", 0.5f, [this] { delay(); });
}

void Example::delay() {
    if (image) image->setTextureOffset("_MainTex", {0.0f, 0.0f});
    offset = 0.0f;
    cancelInvoke();
}
