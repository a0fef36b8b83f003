#pragma once
// The menu's look in one place: colours, panels, buttons and labels, placed in the 1280x720
// reference space. Everything the menu shows keeps within 1100 units across, so a 4:3 window
// (about 1108 units wide) shows all of it.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPlacement.h"

namespace content::menu_style {

inline const engine::Color kPanel{0.08f, 0.11f, 0.17f, 0.88f};
inline const engine::Color kCard{0.16f, 0.21f, 0.30f, 0.95f};
inline const engine::Color kAccent{0.96f, 0.66f, 0.16f};
inline const engine::Color kGo{0.28f, 0.74f, 0.36f};
inline const engine::Color kBlue{0.25f, 0.52f, 0.88f};
inline const engine::Color kMuted{0.42f, 0.46f, 0.54f};
inline const engine::Color kDanger{0.86f, 0.30f, 0.28f};
inline const engine::Color kGold{1.0f, 0.83f, 0.2f};
inline const engine::Color kTextDim{0.78f, 0.82f, 0.9f};

// An element of size w x h whose middle sits (x, y) away from the anchor point (ax, ay) of its
// parent (0,0 lower-left, 1,1 upper-right).
inline engine::UiPlacement at(float ax, float ay, float x, float y, float w, float h) {
    return {{ax, ay}, {ax, ay}, {0.5f, 0.5f}, {x, y}, {w, h}};
}
inline engine::UiPlacement mid(float x, float y, float w, float h) {
    return engine::UiPlacement::centered({x, y}, {w, h});
}

// A rounded panel (an image) that takes presses, so nothing under it reacts.
engine::GameObject& panel(engine::GameObject& parent, const std::string& name, const engine::UiPlacement& p,
                          engine::Color color = kPanel);
// A plain container without a graphic.
engine::GameObject& group(engine::GameObject& parent, const std::string& name,
                          const engine::UiPlacement& p = engine::UiPlacement::fill());
engine::Ref<engine::Text> label(engine::GameObject& parent, const std::string& name,
                                const engine::UiPlacement& p, const std::string& text, int size = 30,
                                engine::TextAnchor align = engine::TextAnchor::MiddleCenter,
                                engine::Color color = engine::Color::white());
engine::Ref<engine::Button> button(engine::GameObject& parent, const std::string& name,
                                   const engine::UiPlacement& p, const std::string& text,
                                   std::function<void()> fn, engine::Color color = kAccent,
                                   int fontSize = 30);
// A shape icon that does not take presses.
engine::GameObject& icon(engine::GameObject& parent, const std::string& name, const engine::UiPlacement& p,
                         engine::ImageShape shape, engine::Color color = engine::Color::white());
// A coin icon with a balance label beside it; returns the label.
engine::Ref<engine::Text> coinCounter(engine::GameObject& parent, const std::string& name,
                                      const engine::UiPlacement& p);

} // namespace content::menu_style
