// Conversions between the engine's glm types and Bullet's.
#pragma once

#include "engine/core/Math.h"

#include <LinearMath/btTransform.h>

namespace engine {

// Converts vectors, quaternions and poses between the two libraries component by component.
inline btVector3 ToBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 ToEngine(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBullet(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion ToEngine(const btQuaternion& q) {
    // The engine's constructor takes w first, Bullet's takes it last; in Bullet's order, identity
    // would become a half turn about z.
    return {q.w(), q.x(), q.y(), q.z()};
}
inline btTransform ToBullet(const Vector3& position, const Quaternion& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

}  // namespace engine
