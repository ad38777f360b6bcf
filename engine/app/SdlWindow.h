// The game's window and its OpenGL 3.3 core context, through SDL2.
#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

/// Owns the SDL video subsystem, one resizable window and its GL context (current on this thread).
class SdlWindow {
public:
    /// Opens a `width` x `height` window titled `title`; false with `error` when the video driver or
    /// a GL 3.3 core context is not available. `vsync` waits for the display on every swap.
    static std::unique_ptr<SdlWindow> Open(const std::string& title, int width, int height, bool fullscreen,
                                           bool vsync, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// Fullscreen at the desktop's resolution, or back to the window.
    void SetFullscreen(bool fullscreen);
    bool fullscreen() const;
    /// In window coordinates (what mouse events report).
    glm::ivec2 WindowSize() const;
    /// In pixels (what is drawn and what the engine's screen is); larger than WindowSize on HiDPI screens.
    glm::ivec2 DrawableSize() const;
    /// Shows the frame drawn since the last swap, then waits until the driver has finished drawing the
    /// frame before it: at most one frame is ever in flight, so the CPU never runs ahead of the driver
    /// and piles up frames (and their memory) in its queue.
    void Swap();
    SDL_Window* handle() const { return window_; }

private:
    SdlWindow(SDL_Window* window, void* context) : window_(window), context_(context) {}

    SDL_Window* window_;
    void* context_;
    /// Signalled when the driver has finished the last frame swapped.
    void* frameFence_ = nullptr;
};

}  // namespace engine
