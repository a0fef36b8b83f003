#include "platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/core/Log.h"

namespace platform {

using engine::Log;

SdlWindow::~SdlWindow() {
    close();
}

bool SdlWindow::open(const WindowOptions& o) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // No depth buffer: the world is drawn into a target with its own (GlScaledTarget), and
    // software GL copies into a framebuffer without one far faster.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    int w = o.width > 0 ? o.width : 1280, h = o.height > 0 ? o.height : 720;
    window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
        Log::error(Log::cat("window: could not open a window (video driver ",
                            SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "none",
                            "): ", SDL_GetError()));
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        Log::error(Log::cat("window: no OpenGL 3.3 core context: ", SDL_GetError()));
        close();
        return false;
    }
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
    if (epoxy_gl_version() < 33) {
        Log::error(Log::cat("window: OpenGL ", epoxy_gl_version() / 10, ".", epoxy_gl_version() % 10,
                            " is too old (3.3 needed)"));
        close();
        return false;
    }
    const char* ver = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* ren = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    glVersion_ = ver ? ver : "?";
    glRenderer_ = ren ? ren : "?";
    setSwapInterval(o.vsync ? 1 : 0);
    Log::info(
        Log::cat("window: ", SDL_GetCurrentVideoDriver(), ", OpenGL ", glVersion_, " on ", glRenderer_));
    return true;
}

void SdlWindow::close() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    context_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
}

void SdlWindow::drawableSize(int& w, int& h) const {
    w = h = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
}

void SdlWindow::windowSize(int& w, int& h) const {
    w = h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
}

void SdlWindow::setSize(int w, int h) {
    if (window_ && w > 0 && h > 0) SDL_SetWindowSize(window_, w, h);
}

bool SdlWindow::fullScreen() const {
    return window_ &&
           (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void SdlWindow::setFullScreen(bool on) {
    if (!window_) return;
    const bool was = fullScreen();
    if (on && !was) SDL_GetWindowSize(window_, &windowedW_, &windowedH_);
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::warning(Log::cat("window: full screen ", on ? "on" : "off", " refused: ", SDL_GetError()));
        return;
    }
    // Leaving full screen, SDL keeps reporting the desktop's size until the window system
    // says the window shrank, and some never say it (no window manager, or one that puts the
    // window back without a configure event): every frame would then be drawn at the
    // desktop's size into the smaller window, cropped. Asking for the size it had puts SDL's
    // idea of it and the window back in step.
    if (!on && was && windowedW_ > 0 && windowedH_ > 0) SDL_SetWindowSize(window_, windowedW_, windowedH_);
}

bool SdlWindow::setSwapInterval(int interval) {
    if (!context_) return false;
    if (SDL_GL_SetSwapInterval(interval) != 0) {
        swapInterval_ = 0;
        return false;
    }
    swapInterval_ = interval;
    return true;
}

void SdlWindow::swap() {
    if (window_) SDL_GL_SwapWindow(window_);
}

} // namespace platform
