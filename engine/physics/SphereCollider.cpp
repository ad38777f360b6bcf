// Sphere collider settings.
#include "engine/physics/SphereCollider.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

// Writes go through SetRadius, so a radius set by reflection reports the shape change just as one
// set from code does.
void SphereCollider::Reflect(TypeBuilder<SphereCollider>& t) {
    t.Property<float>(
        "radius", [](const SphereCollider& c) { return c.radius(); },
        [](SphereCollider& c, const float& v) { c.SetRadius(v); });
}

QUEN_REGISTER(SphereCollider, Collider);

}  // namespace engine
