// The sticker operations of the menu: one choice each for the tail and both wings, stored for
// every aircraft and shown on the model of the aircraft in the garage.
#include "game/menu/MainMenu.h"

#include <string_view>

#include "game/menu/stickerscustomization.h"
#include "game/state/Keys.h"

namespace {

using List = std::vector<engine::Ref<engine::GameObject>> stickerscustomization::*;

stickerscustomization* shownModel(const MainMenu& m) {
    const auto model = m.displayModel(m.PlaneValue);
    return model ? model->getComponent<stickerscustomization>() : nullptr;
}

// Writes the choice for one part and shows it on the shown model; nothing at all for an
// aircraft number outside 1 to 9.
void choose(const MainMenu& m, void (*write)(int32_t), List list, int no) {
    if (m.PlaneValue < 1 || m.PlaneValue > 9) return;
    write(no);
    if (auto* s = shownModel(m)) stickerscustomization::showOnly(s->*list, no);
}

} // namespace

void MainMenu::tailstickerfunction(int no) {
    choose(*this, &Keys::settailsticker, &stickerscustomization::tailstickers, no);
}
void MainMenu::wingstickerfunctionleft(int no) {
    choose(*this, &Keys::setleftwing, &stickerscustomization::wingstickersleft, no);
}
void MainMenu::wingstickerfunctionright(int no) {
    choose(*this, &Keys::setrightwing, &stickerscustomization::wingstickersright, no);
}
void MainMenu::removetail() {
    choose(*this, &Keys::settailsticker, &stickerscustomization::tailstickers, state::kNoSticker);
}
void MainMenu::removewingleft() {
    choose(*this, &Keys::setleftwing, &stickerscustomization::wingstickersleft, state::kNoSticker);
}
void MainMenu::removewingright() {
    choose(*this, &Keys::setrightwing, &stickerscustomization::wingstickersright, state::kNoSticker);
}
