/*
 * Handles F12 from key press to message: it picks a free file name, passes the path to the
 * supplied take function and reports the outcome when that calls back. Every message goes through
 * show(), which also sets the time at which onUpdate hides the strip. attach() must be given the
 * folder and the functions, as a missing folder or take function leads to a hint instead of a
 * picture.
 */
#include "content/notices/ScreenshotNotice.h"

#include <cctype>
#include <ctime>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace content {

using engine::UiPlacement;

namespace {
// One higher than the save notice, so this strip is drawn over it if both are up.
constexpr int kAboveEverything = 30001;
}

ScreenshotNotice& ScreenshotNotice::attach(std::string folder, Take take,
                                           std::function<std::string()> levelName) {
    engine::Canvas& canvas = engine::UiBuilder::canvas("ScreenshotNotice", kAboveEverything);
    engine::GameObject& root = canvas.gameObject();
    engine::GameObject::dontDestroyOnLoad(root);
    root.addComponent<engine::CanvasGroup>().setBlocksRaycasts(false); // a notice, not a control
    engine::Image& strip = engine::UiBuilder::image(
        root, "Strip", UiPlacement::at({0.5f, 0.0f}, {0, 110}, {1200, 44}), {0.05f, 0.08f, 0.12f, 0.85f});
    engine::Text& text =
        engine::UiBuilder::text(strip.gameObject(), "Text", UiPlacement::fill(12, 4, 12, 4), "", 22);
    canvas.enabled = false;
    auto& notice = root.addComponent<ScreenshotNotice>();
    notice.folder_ = std::move(folder);
    notice.take_ = std::move(take);
    notice.levelName_ = std::move(levelName);
    notice.canvas_ = engine::Ref<engine::Canvas>(&canvas);
    notice.text_ = engine::Ref<engine::Text>(&text);
    return notice;
}

std::string ScreenshotNotice::fileName(const std::tm& t, const std::string& level) {
    char stamp[32];
    // The stamp takes 17 characters and the ending zero, well within the 32. With the year first,
    // names sort by time.
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &t);
    std::string safe;
    // Works byte by byte, so "career 3" becomes "career-3", and in the plain C locale a two-byte
    // UTF-8 letter becomes two dashes. The cast is needed because isalnum is undefined for
    // negative char values.
    for (char c : level)
        safe += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
    return "skyhop-" + std::string(stamp) + (safe.empty() ? "" : "-" + safe) + ".png";
}

bool ScreenshotNotice::showing() const {
    return canvas_ && canvas_->enabled;
}

void ScreenshotNotice::onUpdate() {
    // The key comes before the hiding check, so a message renewed in this frame is not hidden by
    // the old deadline.
    if (engine::Input::getKeyDown(engine::KeyCode::F12)) shoot();
    if (showing() && engine::Time::realtimeSinceStartup() >= hideAt_) canvas_->enabled = false;
}

void ScreenshotNotice::shoot() {
    if (!take_ || folder_.empty()) {
        show("Screenshots need a pictures folder (set XDG_PICTURES_DIR)");
        return;
    }
    std::error_code ec;
    // With an error code this does not throw. A folder that could not be made is not reported
    // here; the outcome comes from the callback's written flag.
    std::filesystem::create_directories(folder_, ec);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The level name is optional: without the function, or with an empty name, the file name goes
    // from the stamp straight to ".png".
    const std::string name = fileName(local, levelName_ ? levelName_() : "");
    std::string path = (std::filesystem::path(folder_) / name).string();
    // A second F12 within the same second gets a name of its own.
    const std::string stem = name.substr(0, name.size() - 4); // without ".png"
    // Numbering starts at 2 and is always added to the original stem, giving "-2", then "-3", not
    // "-2-3". If exists() fails it returns false, which ends the loop instead of throwing.
    for (int n = 2; std::filesystem::exists(path, ec); ++n)
        path = (std::filesystem::path(folder_) / (stem + "-" + std::to_string(n) + ".png")).string();
    // The callback may come after this object is gone, so it holds a Ref, which it tests, and its
    // own copy of the path.
    engine::Ref<ScreenshotNotice> self(this);
    take_(path, [self, path](bool written) {
        if (!self) return;
        engine::Log::info(written ? "screenshot: saved " + path : "screenshot: could not write " + path);
        self->show(written ? "Screenshot saved: " + path : "The screenshot could not be written");
    });
}

// A new message replaces the one on screen and restarts the time: shown at 12 s, it stays until 15
// s.
void ScreenshotNotice::show(std::string text) {
    message_ = std::move(text);
    if (text_) text_->setText(message_);
    hideAt_ = engine::Time::realtimeSinceStartup() + kShownSeconds;
    if (canvas_) canvas_->enabled = true;
}

} // namespace content
