#pragma once
// A frame-rate counter along the bottom edge: frames counted over at least `interval` seconds
// of real time, shown as "FPS:n" in a band one tenth of the screen high.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

class FpsDisplay : public engine::Behaviour {
  public:
    float interval = 0.2f;
    float startTime = 0.0f;
    float dt = 0.0f;
    int32_t flameCnt = 0;
    int32_t fps = 0;

    // Where the counter goes on a w x h screen, in pixels from the top-left corner.
    struct Band {
        int x = 0, y = 0, width = 0, height = 0, fontSize = 0;
        bool operator==(const Band&) const = default;
    };
    static Band band(int w, int h);
    std::string label() const { return "FPS:" + std::to_string(fps); }

    // The text drawn; made on a canvas of its own at start when the scene gives none.
    engine::Ref<engine::Text> text;

  protected:
    void onStart() override;
    void onLateUpdate() override;
    void onGUI() override;
};
