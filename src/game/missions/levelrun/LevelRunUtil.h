#pragma once
// Small helpers the level manager's sources share: null-safe show, bounded array entries and
// lookups by tag.
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}
class AdsCallerManager;

namespace levelrun {

inline void show(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj) obj->setActive(on);
}

template <class T> const T* entry(const std::vector<T>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(index)];
}

engine::AudioSource* audioOfTag(std::string_view tag);
void play(const engine::Ref<engine::AudioSource>& source);
void setCanvasDrawn(std::string_view tag, bool drawn);
void setBoxColliderEnabled(std::string_view tag, bool on);
// The advertising manager that survives scene loads, or none.
engine::Ref<AdsCallerManager> findAdsManager();

} // namespace levelrun
