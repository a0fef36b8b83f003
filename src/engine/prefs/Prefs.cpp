#include "engine/prefs/Prefs.h"

#include "engine/core/Runtime.h"
#include "engine/core/PrefsStore.h"

namespace engine {

int32_t Prefs::getInt(std::string_view key) {
    return Runtime::current().prefs().getInt(key);
}
void Prefs::setInt(std::string_view key, int32_t value) {
    Runtime::current().prefs().setInt(key, value);
}
bool Prefs::hasKey(std::string_view key) {
    return Runtime::current().prefs().hasKey(key);
}
bool Prefs::saving() {
    return Runtime::current().prefs().saving();
}

PrefsGroup::PrefsGroup(std::string_view what) {
    Runtime::current().prefs().beginGroup(what);
}
// A store put in place meanwhile has no group open and ignores this; the one it replaced
// stored what it held when it went.
PrefsGroup::~PrefsGroup() {
    Runtime::current().prefs().endGroup();
}

} // namespace engine
