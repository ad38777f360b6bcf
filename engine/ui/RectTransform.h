// The rectangle of a UI object, placed inside its parent's rectangle by anchors and a pivot.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/ui/RectLayout.h"

#include <array>

namespace engine {

/// Sits beside the object's Transform, which still owns the hierarchy, the local z rotation
/// (localEulerAngles.z, counter-clockwise degrees) and the local x/y scale that the UI uses; the
/// Transform's position is not used by the UI. Units are canvas units (screen pixels divided by the
/// canvas's scale factor). Anchors and pivot are fractions of the parent's and own rectangle, (0, 0)
/// at the lower left. A root canvas's own rect transform is ignored: it always covers the screen.
class RectTransform final : public Component {
public:
    static void Reflect(TypeBuilder<RectTransform>& t);

    /// The rectangle as it lies now.
    RectLayout layout() const { return LayoutOf(object()); }
    /// Size of the rectangle in canvas units (the anchors' span plus sizeDelta).
    Vector2 size() const { return layout().size; }
    /// Screen corners: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> GetScreenCorners() const { return layout().Corners(); }
    /// The pivot's screen position.
    Vector2 screenPosition() const { return layout().Pivot(); }
    /// Moves the rectangle (through anchoredPosition) so that its pivot is at a screen point.
    void SetScreenPosition(Vector2 screen);
    /// A screen point in this rectangle's local space (origin at the pivot, canvas units); false if the
    /// rectangle has a zero scale.
    bool ScreenPointToLocal(Vector2 screen, Vector2& local) const { return layout().ToLocal(screen, local); }
    bool Contains(Vector2 screen) const { return layout().Contains(screen); }
    /// Re-parents the object. With keepScreenPlace its rectangle stays where it is on screen: the same
    /// pivot point, size, rotation and scale, with anchoredPosition, sizeDelta and the Transform's local
    /// rotation and scale rewritten for the new parent.
    void SetParent(Transform* parent, bool keepScreenPlace = true);

    /// Lower-left anchor as a fraction of the parent's rectangle; default (0.5, 0.5).
    Vector2 anchorMin{0.5f};
    /// Upper-right anchor; equal to anchorMin for a fixed-size rectangle.
    Vector2 anchorMax{0.5f};
    /// The point the rectangle turns and scales around, as a fraction of its size; default the centre.
    Vector2 pivot{0.5f};
    /// Pivot offset from the anchors' reference point, canvas units.
    Vector2 anchoredPosition{0};
    /// Size minus the anchors' span, canvas units (the size itself when the anchors meet); default 100 x 100.
    Vector2 sizeDelta{100};
};

}  // namespace engine
