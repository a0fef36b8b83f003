#include "engine/core/MemoryPrefsStore.h"

namespace engine {

int32_t MemoryPrefsStore::getInt(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
}

void MemoryPrefsStore::setInt(std::string_view key, int32_t value) {
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), value);
    else
        it->second = value;
}

bool MemoryPrefsStore::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

} // namespace engine
