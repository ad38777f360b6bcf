// WebGL2 context creation and canvas sizing with emscripten's html5 API.
#include "engine/app/web/WebCanvas.h"

#include <algorithm>
#include <cmath>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

namespace engine {

std::unique_ptr<WebCanvas> WebCanvas::Open(const char* selector, std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_TRUE;
    attributes.alpha = EM_FALSE;
    // Screenshots read the frame back after it was drawn.
    attributes.preserveDrawingBuffer = EM_FALSE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(selector, &attributes);
    if (context <= 0) {
        error = "this browser cannot draw with WebGL2";
        return nullptr;
    }
    emscripten_webgl_make_context_current(context);
    std::unique_ptr<WebCanvas> canvas(new WebCanvas(selector, static_cast<int>(context)));
    canvas->Follow();
    return canvas;
}

WebCanvas::~WebCanvas() {
    emscripten_webgl_destroy_context(context_);
}

void WebCanvas::SetFullscreen(bool on) {
    // The page asks the browser (page.js): emscripten's own request would always wait for the next
    // press, when most browsers allow it right after the click that changed the setting.
    EM_ASM({ Module.quenSetFullscreen(UTF8ToString($0), $1 != 0); }, selector_, on ? 1 : 0);
}

bool WebCanvas::Follow() {
    double cssWidth = 0.0;
    double cssHeight = 0.0;
    emscripten_get_element_css_size(selector_, &cssWidth, &cssHeight);
    pixelRatio_ = static_cast<float>(std::max(emscripten_get_device_pixel_ratio(), 0.25));
    const glm::ivec2 wanted(std::max(1L, std::lround(cssWidth * pixelRatio_)),
                            std::max(1L, std::lround(cssHeight * pixelRatio_)));
    if (wanted == drawable_) return false;
    drawable_ = wanted;
    emscripten_set_canvas_element_size(selector_, drawable_.x, drawable_.y);
    return true;
}

}  // namespace engine
