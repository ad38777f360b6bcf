// Axis-aligned rectangles in screen pixels for UI drawing.
#pragma once

#include <glm/glm.hpp>

namespace engine {

/// A rectangle in pixels with the origin at the screen's top-left corner and y growing downwards.
struct UiRect {
    /// Top-left corner.
    glm::vec2 position{0.0f};
    glm::vec2 size{0.0f};

    glm::vec2 Max() const { return position + size; }
    /// The point at `normalized` (0,0 top-left, 1,1 bottom-right) inside the rectangle.
    glm::vec2 At(const glm::vec2& normalized) const { return position + normalized * size; }
};

}  // namespace engine
