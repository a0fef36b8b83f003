#pragma once
// The look shared by the first scene's windows: dimmed backdrop, rounded panel, labels and
// buttons that carry their translations.
#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/ui/UiPlacement.h"

namespace engine {
class GameObject;
class Text;
class Button;
} // namespace engine

namespace content::startupui {

inline const engine::Color kPanel{0.96f, 0.97f, 1.0f, 1.0f};
inline const engine::Color kInk{0.1f, 0.16f, 0.28f, 1.0f};
inline const engine::Color kGo{0.25f, 0.72f, 0.35f, 1.0f};
inline const engine::Color kQuiet{0.82f, 0.85f, 0.9f, 1.0f};
inline const engine::Color kAccent{0.98f, 0.66f, 0.16f, 1.0f};

engine::UiPlacement at(float ax, float ay, float x, float y, float w, float h);
// A full-screen dim with a centred panel; returns the panel.
engine::GameObject& dialog(engine::GameObject& parent, const std::string& name, float w, float h);
// A label whose English text is looked up in the phrase book for its translations.
engine::Text& label(engine::GameObject& parent, const std::string& name, const engine::UiPlacement& p,
                    const std::string& english, int size, engine::Color color = kInk, bool bold = false);
engine::Button& button(engine::GameObject& parent, const std::string& name, const engine::UiPlacement& p,
                       const std::string& english, std::function<void()> onClick, engine::Color color);

} // namespace content::startupui
