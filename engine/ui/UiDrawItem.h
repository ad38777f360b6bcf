// One visible graphic as the renderer (and tests) read it: what to draw and where.
#pragma once

#include "engine/ui/RectLayout.h"

namespace engine {

class Canvas;
class Graphic;
class UiImage;
class UiText;

/// Read-only; valid until the UI tree changes (objects destroyed, canvases disabled). Exactly one of
/// `image` and `text` is set. The layout gives the screen corners, rotation and pixel scale
/// (multiply a text's fontSize by pixelScale().y for pixels).
struct UiDrawItem {
    const Canvas* canvas = nullptr;
    const Graphic* graphic = nullptr;
    const UiImage* image = nullptr;
    const UiText* text = nullptr;
    RectLayout layout;
};

}  // namespace engine
