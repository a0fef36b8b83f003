/*
 * Wraps menu object, button and text calls so that callers need not test each reference first. An
 * empty reference or an index outside a list makes a setter do nothing, while the lookups give
 * false or nullptr.
 */
#pragma once
// Small helpers the menu's operations share.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace menu_detail {

inline void show(const engine::Ref<engine::GameObject>& g, bool on) {
    if (g) g->setActive(on);
}
inline bool isActive(const engine::Ref<engine::GameObject>& g) {
    return g && g->activeSelf();
}
inline void showAll(const std::vector<engine::Ref<engine::GameObject>>& list, bool on) {
    for (const auto& g : list)
        show(g, on);
}
// The result points into the list itself, so it holds only until the vector changes. With three
// entries, 2 gives the last one, while 3 and -1 give nullptr.
template <class T> const T* at(const std::vector<T>& list, int i) {
    if (i < 0 || i >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(i)];
}
inline void showAt(const std::vector<engine::Ref<engine::GameObject>>& list, int i, bool on) {
    if (const auto* g = at(list, i)) show(*g, on);
}
inline void setInteractable(const engine::Ref<engine::Button>& b, bool on) {
    if (b) b->setInteractable(on);
}
inline void setText(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (t) t->setText(s);
}

} // namespace menu_detail
