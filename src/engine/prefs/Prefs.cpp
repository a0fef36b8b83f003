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

} // namespace engine
