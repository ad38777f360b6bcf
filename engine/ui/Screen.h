// The size of the screen the UI is laid out on.
//
// Screen coordinates throughout the UI and input layers: pixels, origin at the bottom-left corner,
// x right, y up. The windowed app converts its window coordinates into these.
#pragma once

#include "engine/core/Math.h"

namespace engine {

/// Process-wide, like Time. The windowed app sets it from the window; the headless runner uses
/// 1280 x 720 unless told otherwise.
class Screen {
public:
    static int width();
    static int height();
    static Vector2 size() { return {static_cast<float>(width()), static_cast<float>(height())}; }
    /// Sizes below one pixel are raised to one.
    static void SetSize(int width, int height);
};

}  // namespace engine
