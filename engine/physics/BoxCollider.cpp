// Box collider settings.
#include "engine/physics/BoxCollider.h"

namespace engine {

// Stores the box's size and announces every change through ShapeChanged; the reflected property
// uses the same setter, so it does too.
void BoxCollider::SetSize(const Vector3& size) {
    size_ = size;
    ShapeChanged();
}

void BoxCollider::Reflect(TypeBuilder<BoxCollider>& t) {
    t.Property<Vector3>(
        "size", [](const BoxCollider& c) { return c.size(); },
        [](BoxCollider& c, const Vector3& v) { c.SetSize(v); });
}

QUEN_REGISTER(BoxCollider, Collider);

}  // namespace engine
