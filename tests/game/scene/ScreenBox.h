// Screen-aligned boxes around laid-out UI objects, for layout checks on the real scenes.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/RectLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace quentest {

/// Screen pixels, origin bottom-left.
struct ScreenBox {
    float left, bottom, right, top;

    bool Overlaps(const ScreenBox& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
    /// 0 inside, else the distance to the nearest edge.
    float DistanceTo(engine::Vector2 p) const {
        const float dx = std::max({left - p.x, 0.0f, p.x - right});
        const float dy = std::max({bottom - p.y, 0.0f, p.y - top});
        return std::sqrt(dx * dx + dy * dy);
    }
    std::string Text() const {
        const auto i = [](float v) { return std::to_string(static_cast<int>(v)); };
        return "[" + i(left) + ", " + i(bottom) + " - " + i(right) + ", " + i(top) + "]";
    }
};

/// The box around an object's (possibly rotated) rectangle.
inline ScreenBox BoxOf(const engine::Object& object) {
    const auto corners = engine::LayoutOf(object).Corners();
    ScreenBox box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const engine::Vector2 corner : corners) {
        box.left = std::min(box.left, corner.x);
        box.right = std::max(box.right, corner.x);
        box.bottom = std::min(box.bottom, corner.y);
        box.top = std::max(box.top, corner.y);
    }
    return box;
}

/// The screens the HUD is checked on: 4:3, 16:9 and 21:9.
struct Aspect {
    int width, height;
    std::string Text() const { return std::to_string(width) + "x" + std::to_string(height) + ": "; }
};
inline constexpr Aspect kAspects[] = {{1024, 768}, {1280, 720}, {1680, 720}};

}  // namespace quentest
