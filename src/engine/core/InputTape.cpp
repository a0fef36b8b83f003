/*
 * Gates outside input and reports what gets in to a single listener. Each admit function checks
 * the lock first, then passes the event on with g_source, the driver whose Scope is open. All
 * state is global to the file, and the Scope and Feeding guards change it only for their lifetime.
 */
#include "engine/core/InputTape.h"

namespace engine {

namespace {
InputTapeListener* g_listener = nullptr;
bool g_locked = false;
// A count, not a flag, so nested Feeding scopes keep the tape open until the outermost one ends.
int g_feeding = 0;
int g_source = 0;
int g_lastSource = 0;
} // namespace

void InputTape::setListener(InputTapeListener* l) {
    g_listener = l;
    g_lastSource = 0;
    g_source = 0;
}

void InputTape::setLocked(bool locked) {
    g_locked = locked;
}

bool InputTape::locked() {
    return g_locked;
}

bool InputTape::admit(const TapeEvent& e) {
    if (g_locked && g_feeding == 0) return false;
    if (g_listener) g_listener->onTapeEvent(e, g_source);
    return true;
}

bool InputTape::admit(TapeEvent::Kind k, int32_t a, int32_t b, float x, float y, float z) {
    if (g_locked && g_feeding == 0) return false;
    // Without a listener the write is still let in; only building the event is spared.
    if (!g_listener) return true;
    TapeEvent e;
    e.kind = k;
    e.a = a;
    e.b = b;
    e.x = x;
    e.y = y;
    e.z = z;
    g_listener->onTapeEvent(e, g_source);
    return true;
}

bool InputTape::admitNamed(TapeEvent::Kind k, std::string_view name, float x, int32_t b) {
    if (g_locked && g_feeding == 0) return false;
    if (!g_listener) return true;
    TapeEvent e;
    e.kind = k;
    e.name = name;
    e.x = x;
    e.b = b;
    g_listener->onTapeEvent(e, g_source);
    return true;
}

int InputTape::openSource(std::string_view objectName, bool keepOnLoad) {
    // Counting up before use makes the first number 1, leaving 0 for the platform.
    const int id = ++g_lastSource;
    TapeEvent e;
    e.kind = TapeEvent::Kind::SourceOpened;
    e.a = id;
    e.b = keepOnLoad;
    e.name = objectName;
    if (g_listener) g_listener->onTapeEvent(e, g_source);
    return id;
}

int InputTape::currentSource() {
    return g_source;
}

// Remembers the source it replaces, so a Scope for 2 inside one for 1 hands back to 1.
InputTape::Scope::Scope(int source) : previous_(g_source) {
    g_source = source;
}

InputTape::Scope::~Scope() {
    g_source = previous_;
}

InputTape::Feeding::Feeding() {
    ++g_feeding;
}

InputTape::Feeding::~Feeding() {
    --g_feeding;
}

} // namespace engine
