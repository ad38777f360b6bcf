// Layout maths: anchors, pivots, sizes, rotations and scales composed into screen maps.
#include "engine/ui/RectLayout.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentCast.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <glm/gtx/matrix_transform_2d.hpp>

#include <cmath>
#include <vector>

namespace engine {

Vector2 RectLayout::ToScreen(Vector2 local) const {
    return Vector2(toScreen * glm::vec3(local, 1.0f));
}

bool RectLayout::ToLocal(Vector2 screen, Vector2& local) const {
    const float det = glm::determinant(glm::mat2(toScreen));
    if (std::abs(det) < 1e-12f) return false;
    local = Vector2(glm::inverse(toScreen) * glm::vec3(screen, 1.0f));
    return true;
}

std::array<Vector2, 4> RectLayout::Corners() const {
    const Vector2 max = rectMin + size;
    return {ToScreen(rectMin), ToScreen({rectMin.x, max.y}), ToScreen(max), ToScreen({max.x, rectMin.y})};
}

bool RectLayout::Contains(Vector2 screen) const {
    Vector2 local;
    if (!ToLocal(screen, local)) return false;
    const Vector2 max = rectMin + size;
    // A rectangle may be turned inside out by a negative size; test between its edges either way.
    const Vector2 lo = glm::min(rectMin, max);
    const Vector2 hi = glm::max(rectMin, max);
    return local.x >= lo.x && local.x <= hi.x && local.y >= lo.y && local.y <= hi.y;
}

float RectLayout::rotationDegrees() const {
    return WrapDegrees(glm::degrees(std::atan2(toScreen[0][1], toScreen[0][0])));
}

Vector2 RectLayout::pixelScale() const {
    return {glm::length(Vector2(toScreen[0])), glm::length(Vector2(toScreen[1]))};
}

RectLayout ScreenLayout() {
    RectLayout layout;
    layout.size = Screen::size();
    return layout;
}

RectLayout ChildLayout(const RectLayout& parent, const Object& child) {
    const RectTransform* rect = FindComponent<RectTransform>(child);
    if (!rect) return parent;
    const Vector2 anchorMin = parent.rectMin + rect->anchorMin * parent.size;
    const Vector2 anchorMax = parent.rectMin + rect->anchorMax * parent.size;
    const Vector2 pivotInParent = anchorMin + (anchorMax - anchorMin) * rect->pivot + rect->anchoredPosition;
    const Transform& t = child.transform();
    glm::mat3 local = glm::translate(glm::mat3(1), pivotInParent);
    // Most UI rectangles never turn; reading Euler angles back is the dearest step here.
    if (t.localRotation() != Quaternion(1, 0, 0, 0))
        local = glm::rotate(local, glm::radians(t.localEulerAngles().z));
    local = glm::scale(local, Vector2(t.localScale()));

    RectLayout layout;
    layout.size = anchorMax - anchorMin + rect->sizeDelta;
    layout.rectMin = -rect->pivot * layout.size;
    layout.toScreen = parent.toScreen * local;
    return layout;
}

RectLayout LayoutOf(const Object& object) {
    // From the object up to its root.
    std::vector<const Object*> chain;
    for (const Transform* t = &object.transform(); t; t = t->parent()) chain.push_back(&t->object());
    // The topmost canvas maps the tree onto the screen; without one, the root is placed on the screen.
    RectLayout layout = ScreenLayout();
    size_t placeFrom = chain.size();
    for (size_t i = chain.size(); i-- > 0;) {
        if (const Canvas* canvas = FindComponent<Canvas>(*chain[i])) {
            layout = canvas->layout();
            placeFrom = i;
            break;
        }
    }
    for (size_t i = placeFrom; i-- > 0;) layout = ChildLayout(layout, *chain[i]);
    return layout;
}

RectLayout ParentLayoutOf(const Object& object) {
    const Transform* parent = object.transform().parent();
    return parent ? LayoutOf(parent->object()) : ScreenLayout();
}

}  // namespace engine
