#pragma once
// The program's window with its OpenGL 3.3 core context (functions through epoxy).
// Resizable; full screen is the desktop's own mode, so toggling never changes the monitor's.
#include <string>

struct SDL_Window;

namespace platform {

struct WindowOptions {
    std::string title = "Skyhop";
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    bool vsync = true;
};

class SdlWindow {
  public:
    SdlWindow() = default;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    // Needs SDL's video started. False (with a log line saying why) when no window or GL 3.3
    // context can be made.
    bool open(const WindowOptions& o);
    void close();
    bool isOpen() const { return window_ != nullptr; }

    void drawableSize(int& w, int& h) const;
    void windowSize(int& w, int& h) const;
    void setSize(int w, int h);
    bool fullScreen() const;
    void setFullScreen(bool on);
    void toggleFullScreen() { setFullScreen(!fullScreen()); }
    // 0 off, 1 on; false when the driver refused.
    bool setSwapInterval(int interval);
    int swapInterval() const { return swapInterval_; }
    void swap();
    SDL_Window* handle() const { return window_; }
    const std::string& glVersion() const { return glVersion_; }
    const std::string& glRenderer() const { return glRenderer_; }

  private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int swapInterval_ = 0;
    int windowedW_ = 0, windowedH_ = 0; // the size before full screen, to go back to
    std::string glVersion_, glRenderer_;
};

} // namespace platform
