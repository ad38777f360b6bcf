// Where a UI object lies on screen, computed from the rect transforms above it.
#pragma once

#include "engine/core/Math.h"

#include <array>

namespace engine {

class Object;

/// An object's rectangle in its own local space (canvas units, origin at its pivot) and the 2D affine
/// map from that space to screen pixels (origin bottom-left, y up). Computed on demand, never stored.
struct RectLayout {
    glm::mat3 toScreen{1};
    /// Lower-left corner of the rectangle in local space (minus pivot times size).
    Vector2 rectMin{0};
    Vector2 size{0};

    Vector2 ToScreen(Vector2 local) const;
    /// Local point of a screen point; false when the map is degenerate (a zero scale).
    bool ToLocal(Vector2 screen, Vector2& local) const;
    /// Screen corners: bottom-left, top-left, top-right, bottom-right (before rotation).
    std::array<Vector2, 4> Corners() const;
    Vector2 Centre() const { return ToScreen(rectMin + size * 0.5f); }
    /// The pivot's screen position.
    Vector2 Pivot() const { return ToScreen(Vector2(0)); }
    bool Contains(Vector2 screen) const;
    /// Counter-clockwise rotation on screen, degrees.
    float rotationDegrees() const;
    /// Screen pixels per local unit along the local x and y axes.
    Vector2 pixelScale() const;
};

/// The whole screen as a rectangle, for objects outside any canvas.
RectLayout ScreenLayout();
/// The layout of `child` inside its parent's layout: its rect transform's anchors, pivot, anchored
/// position and size, and its Transform's local z rotation and x/y scale. An object without a rect
/// transform takes its parent's rectangle unchanged.
RectLayout ChildLayout(const RectLayout& parent, const Object& child);
/// An object's layout from the topmost canvas above it (or the screen when there is none).
RectLayout LayoutOf(const Object& object);
/// The layout that `object`'s rect transform is placed in: its parent's, or the screen's at the root.
RectLayout ParentLayoutOf(const Object& object);

}  // namespace engine
