// Placing and re-parenting rect transforms.
#include "engine/ui/RectTransform.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

/// The anchors' reference point for the pivot, in the parent's local space.
Vector2 AnchorReference(const RectTransform& rect, const RectLayout& parent) {
    // Must agree with the pivot placement in ChildLayout. For a parent 200 wide with rectMin.x
    // -100, anchors 0 and 1 lie at -100 and 100, and a pivot of 0.25 gives -50.
    const Vector2 anchorMin = parent.rectMin + rect.anchorMin * parent.size;
    const Vector2 anchorMax = parent.rectMin + rect.anchorMax * parent.size;
    return anchorMin + (anchorMax - anchorMin) * rect.pivot;
}

}  // namespace

// Solves ChildLayout's pivot placement for anchoredPosition. If the parent's map cannot be
// inverted, the position stays as it was.
void RectTransform::SetScreenPosition(Vector2 screen) {
    const RectLayout parent = ParentLayoutOf(object());
    Vector2 local;
    if (parent.ToLocal(screen, local)) anchoredPosition = local - AnchorReference(*this, parent);
}

void RectTransform::SetParent(Transform* parent, bool keepScreenPlace) {
    if (!keepScreenPlace) {
        transform().SetParent(parent, false);
        return;
    }
    // Measured before the Transform moves, because layout() walks the current chain of parents.
    const RectLayout before = layout();
    const Vector2 pivotOnScreen = before.Pivot();
    transform().SetParent(parent, false);

    const RectLayout newParent = ParentLayoutOf(object());
    Vector3 euler = transform().localEulerAngles();
    // A rectangle at 30 degrees on screen under a parent at 50 gets a local -20.
    euler.z = WrapDegrees(before.rotationDegrees() - newParent.rotationDegrees());
    transform().SetLocalEulerAngles(euler);
    // At 2 pixels per unit before and 4 under the new parent, the local scale becomes 0.5. The
    // floor avoids dividing by zero under a parent scaled to zero.
    const Vector2 scale = before.pixelScale() / glm::max(newParent.pixelScale(), Vector2(1e-6f));
    transform().SetLocalScale({scale.x, scale.y, transform().localScale().z});
    // The new scale maps canvas units as before, so keeping the local size keeps the screen size.
    sizeDelta += before.size - ChildLayout(newParent, object()).size;
    // The anchors keep their fractions but now refer to another rectangle, so anchoredPosition has
    // to be worked out again.
    SetScreenPosition(pivotOnScreen);
}

void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
    t.Field("anchorMin", &RectTransform::anchorMin).Field("anchorMax", &RectTransform::anchorMax);
    t.Field("pivot", &RectTransform::pivot).Field("anchoredPosition", &RectTransform::anchoredPosition);
    t.Field("sizeDelta", &RectTransform::sizeDelta);
}

QUEN_REGISTER(RectTransform, Component);

}  // namespace engine
