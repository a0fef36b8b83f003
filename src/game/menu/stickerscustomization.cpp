/*
 * Keeps two jobs apart: showOnly and the Off methods change what is visible, while the remove
 * methods change only the stored choice and leave the model as it is.
 */
#include "game/menu/stickerscustomization.h"

#include "game/state/Keys.h"

namespace {
void allOff(const std::vector<engine::Ref<engine::GameObject>>& list) {
    for (const auto& s : list)
        if (s) s->setActive(false);
}
} // namespace

// Hides the whole list first, so a former choice cannot stay on beside the new one. An index past
// the end, such as 16 on a list of 16, leaves everything hidden.
void stickerscustomization::showOnly(const std::vector<engine::Ref<engine::GameObject>>& list, int index) {
    allOff(list);
    if (index >= 0 && index < static_cast<int>(list.size()) && list[static_cast<size_t>(index)])
        list[static_cast<size_t>(index)]->setActive(true);
}

void stickerscustomization::AlltailStickersOff() {
    allOff(tailstickers);
}
void stickerscustomization::AllleftwingStickersOff() {
    allOff(wingstickersleft);
}
void stickerscustomization::AllrightwingStickersOff() {
    allOff(wingstickersright);
}
void stickerscustomization::removetail() {
    Keys::settailsticker(state::kNoSticker);
}
void stickerscustomization::removeleftwing() {
    Keys::setleftwing(state::kNoSticker);
}
void stickerscustomization::removerightwing() {
    Keys::setrightwing(state::kNoSticker);
}
