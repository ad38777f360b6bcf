// The page's canvas and its WebGL2 context, sized to the canvas's CSS box times the device pixel ratio.
#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace engine {

/// Owns the WebGL2 context of one canvas (current on this thread). The page lays the canvas out (it
/// fills the page); `Follow` keeps its drawing buffer at that size in device pixels.
class WebCanvas {
public:
    /// Creates a WebGL2 context with a depth buffer on the canvas `selector`; null with `error` when the
    /// browser has no WebGL2.
    static std::unique_ptr<WebCanvas> Open(const char* selector, std::string& error);
    ~WebCanvas();
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    /// Resizes the drawing buffer to the canvas's current CSS size and pixel ratio; true when it changed.
    bool Follow();
    /// Asks the browser to show the canvas alone on the whole screen, or to stop. Browsers allow it
    /// only just after a click, tap or key press; a request they refuse waits for the next one.
    void SetFullscreen(bool on);
    /// In pixels (what is drawn and what the engine's screen is).
    glm::ivec2 DrawableSize() const { return drawable_; }
    /// Device pixels per CSS pixel, for turning event positions into screen pixels.
    float pixelRatio() const { return pixelRatio_; }
    const char* selector() const { return selector_; }

private:
    WebCanvas(const char* selector, int context) : selector_(selector), context_(context) {}

    const char* selector_;
    int context_;
    glm::ivec2 drawable_{0};
    float pixelRatio_ = 1.0f;
};

}  // namespace engine
