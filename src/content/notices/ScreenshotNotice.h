#pragma once
// F12 takes a picture of the game into the player's pictures folder, named by date and the
// level on screen (skyhop-2026-12-25-101500-career-3.png), and says so at the bottom of the
// screen for a moment. It lives on a persistent object, so it works over every scene. What
// takes the picture and what the level is called come from the program (the backend and the
// stored mode), handed in as functions.
#include <ctime>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
class Text;
} // namespace engine

namespace content {

class ScreenshotNotice : public engine::Behaviour {
  public:
    using Take = std::function<void(std::string path, std::function<void(bool written)> done)>;
    static constexpr double kShownSeconds = 3.0;

    static ScreenshotNotice& attach(std::string folder, Take take, std::function<std::string()> levelName);
    // "skyhop-YYYY-MM-DD-HHMMSS-<level>.png" for a local time; the level's unsafe characters
    // become '-'.
    static std::string fileName(const std::tm& localTime, const std::string& level);
    bool showing() const;
    const std::string& message() const { return message_; }

  protected:
    void onUpdate() override;

  private:
    void shoot();
    void show(std::string text);

    std::string folder_;
    Take take_;
    std::function<std::string()> levelName_;
    engine::Ref<engine::Canvas> canvas_;
    engine::Ref<engine::Text> text_;
    std::string message_;
    double hideAt_ = 0.0;
};

} // namespace content
