#pragma once
// The sticker objects of one display model: one list each for the tail and both wings, the
// index of an element being the stored sticker number.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class stickerscustomization : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> tailstickers, wingstickersleft, wingstickersright;

    void AlltailStickersOff();
    void AllleftwingStickersOff();
    void AllrightwingStickersOff();
    // These only store "no sticker" (16); the screen changes through the menu's own removal.
    void removetail();
    void removeleftwing();
    void removerightwing();

    // Hides every element of `list` and shows element `index` when it is one.
    static void showOnly(const std::vector<engine::Ref<engine::GameObject>>& list, int index);
};
