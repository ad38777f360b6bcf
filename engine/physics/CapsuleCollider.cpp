// Capsule collider settings.
#include "engine/physics/CapsuleCollider.h"

namespace engine {

// Keeps the capsule's dimensions and axis, calling ShapeChanged after each write. Reflected
// properties go through the setters, so values set by name take the same path as direct calls.
void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
    direction_ = direction;
    ShapeChanged();
}

void CapsuleCollider::Reflect(TypeBuilder<CapsuleCollider>& t) {
    t.Property<float>(
        "radius", [](const CapsuleCollider& c) { return c.radius(); },
        [](CapsuleCollider& c, const float& v) { c.SetRadius(v); });
    t.Property<float>(
        "height", [](const CapsuleCollider& c) { return c.height(); },
        [](CapsuleCollider& c, const float& v) { c.SetHeight(v); });
    t.Property<CapsuleDirection>(
        "direction", [](const CapsuleCollider& c) { return c.direction(); },
        [](CapsuleCollider& c, const CapsuleDirection& v) { c.SetDirection(v); });
}

QUEN_REGISTER(CapsuleCollider, Collider);

namespace {
// The constant exists so that its initializer runs during static initialization and registers the
// axis names. The numbers must equal the CapsuleDirection values.
const bool kDirectionNames = [] {
    TypeRegistry::Get().AddEnum(typeid(CapsuleDirection), {{"X", 0}, {"Y", 1}, {"Z", 2}});
    return true;
}();
}  // namespace

}  // namespace engine
