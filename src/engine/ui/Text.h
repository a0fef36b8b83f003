#pragma once
// A label: UTF-8 text laid out by the renderer inside the element's rectangle. fontSize is
// in reference units (screenFontSize() in pixels); with wrap off, lines run past the edges.
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Text final : public Graphic {
  public:
    GraphicKind kind() const override { return GraphicKind::Text; }

    const std::string& text() const { return text_; }
    void setText(std::string t) { text_ = std::move(t); }
    int fontSize() const { return fontSize_; }
    void setFontSize(int s) { fontSize_ = s < 1 ? 1 : s; }
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor a) { alignment_ = a; }
    bool wrap() const { return wrap_; }
    void setWrap(bool w) { wrap_ = w; }
    bool bold() const { return bold_; }
    void setBold(bool b) { bold_ = b; }
    float screenFontSize() const { return static_cast<float>(fontSize_) * pixelsPerUnit(); }

  private:
    std::string text_;
    int fontSize_ = 24;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    bool bold_ = false;
};

} // namespace engine
