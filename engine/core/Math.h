// Vector maths of the engine: glm types, Euler-angle conventions and small numeric helpers.
#pragma once

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;
/// Colour as linear RGBA in 0-1.
using Color = glm::vec4;

/// World axes: x right, y up, z forward.
inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};

/// Rotation from Euler angles in degrees, applied z (roll), then x (pitch, positive tilts the nose
/// down), then y (heading).
Quaternion EulerToQuat(const Vector3& degrees);
/// Euler angles in degrees of a rotation, each in [0, 360).
Vector3 QuatToEuler(const Quaternion& q);
/// Wraps an angle in degrees into [0, 360).
float WrapDegrees(float degrees);
/// Signed shortest difference b - a in degrees, in (-180, 180].
float DeltaAngle(float a, float b);
/// Rounds to the nearest integer, halves to even (2.5 -> 2, 3.5 -> 4).
float RoundHalfEven(float value);
/// Rotation whose forward (z) looks along `forward` with `up` as the up hint; identity for a zero vector.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = kUp);
/// Spherical interpolation, t clamped to 0-1, along the shorter arc.
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
/// Linear interpolation with t clamped to 0-1.
float Lerp(float a, float b, float t);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
float Clamp01(float v);
/// Squared length of a vector.
inline float SqrMagnitude(const Vector3& v) {
    return glm::dot(v, v);
}
/// Unit vector, or zero for a (nearly) zero vector.
Vector3 Normalized(const Vector3& v);

}  // namespace engine
