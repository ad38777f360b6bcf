// Reflection of the core's own component: the transform.
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Exposes the transform's position, rotation and scale to reflection as named properties. Each
// pairs a getter with a setter, so a reflected write takes the same path as a call to the
// Transform method. Rotation appears as Euler angles.
void ReflectTransform(TypeBuilder<Transform>& t) {
    t.Property<Vector3>(
        "position", [](const Transform& x) { return x.position(); },
        [](Transform& x, const Vector3& v) { x.SetPosition(v); });
    t.Property<Vector3>(
        "localPosition", [](const Transform& x) { return x.localPosition(); },
        [](Transform& x, const Vector3& v) { x.SetLocalPosition(v); });
    t.Property<Vector3>(
        "eulerAngles", [](const Transform& x) { return x.eulerAngles(); },
        [](Transform& x, const Vector3& v) { x.SetEulerAngles(v); });
    t.Property<Vector3>(
        "localEulerAngles", [](const Transform& x) { return x.localEulerAngles(); },
        [](Transform& x, const Vector3& v) { x.SetLocalEulerAngles(v); });
    t.Property<Vector3>(
        "localScale", [](const Transform& x) { return x.localScale(); },
        [](Transform& x, const Vector3& v) { x.SetLocalScale(v); });
}

// Constructing this global registers the type with Component as its base, so no startup code has
// to call ReflectTransform.
const Registrar<Transform, Component> gTransformRegistrar("Transform", &ReflectTransform);

}  // namespace
}  // namespace engine
