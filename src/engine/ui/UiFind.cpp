/*
 * Resolves a path to an object through GameObject::find, then asks it for one component or for its
 * place on the screen. The lookup runs anew on each call, with nothing cached.
 */
#include "engine/ui/UiFind.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"

namespace engine {

namespace {
// Null means either that no object matched or that it lacks a T.
template <class T> T* findOn(std::string_view path) {
    GameObject* g = GameObject::find(path);
    return g ? g->getComponent<T>() : nullptr;
}
} // namespace

Button* UiFind::button(std::string_view path) {
    return findOn<Button>(path);
}
Slider* UiFind::slider(std::string_view path) {
    return findOn<Slider>(path);
}
Text* UiFind::text(std::string_view path) {
    return findOn<Text>(path);
}

bool UiFind::click(std::string_view path) {
    Button* b = button(path);
    if (!b) {
        Log::warning(Log::cat("no active button \"", path, "\" to click"));
        return false;
    }
    return b->click();
}

Vector2 UiFind::screenCenter(std::string_view path) {
    GameObject* g = GameObject::find(path);
    // A failed lookup gives a default Vector2, which callers cannot tell from a real position by
    // its value.
    return g ? UiLayout::resolve(*g).screenRect().center() : Vector2{};
}

} // namespace engine
