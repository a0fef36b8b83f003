/*
 * Keeps preferences in an ordered map that owns them, with a hash index pointing into it for fast
 * reads.
 */
#include "engine/core/MemoryPrefsStore.h"

namespace engine {

MemoryPrefsStore::MemoryPrefsStore(const MemoryPrefsStore& other)
    : PrefsStore(other), values_(other.values_) {
    // Copying the index instead would leave it pointing at the other store's entries.
    reindex();
}

MemoryPrefsStore& MemoryPrefsStore::operator=(const MemoryPrefsStore& other) {
    if (this == &other) return *this;
    PrefsStore::operator=(other);
    values_ = other.values_;
    reindex();
    return *this;
}

void MemoryPrefsStore::reindex() {
    index_.clear();
    for (auto& [key, value] : values_)
        index_.emplace(std::string_view(key), &value);
}

// A missing key reads as 0, so only hasKey() tells it from a stored 0.
int32_t MemoryPrefsStore::getInt(std::string_view key) const {
    auto it = index_.find(key);
    return it == index_.end() ? 0 : *it->second;
}

void MemoryPrefsStore::setInt(std::string_view key, int32_t value) {
    auto it = index_.find(key);
    if (it != index_.end()) {
        *it->second = value;
        return;
    }
    auto added = values_.emplace(std::string(key), value).first;
    // The view is taken from the map's own key, because the caller's text may not outlive this
    // call.
    index_.emplace(std::string_view(added->first), &added->second);
}

bool MemoryPrefsStore::hasKey(std::string_view key) const {
    return index_.find(key) != index_.end();
}

} // namespace engine
