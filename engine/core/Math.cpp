// Euler-angle conventions and numeric helpers.
#include "engine/core/Math.h"

#include <glm/gtx/euler_angles.hpp>

#include <cmath>

namespace engine {

namespace {

// glm::angleAxis, without its sine and cosine for an angle of zero (most Euler angles game code turns
// by have two of them): the sine of a zero half-angle is that zero, sign included, and its cosine 1, so
// the value is the same to the bit.
Quaternion AngleAxis(float radians, const Vector3& axis) {
    if (radians != 0) return glm::angleAxis(radians, axis);
    return Quaternion(1.0f, axis * (radians * 0.5f));
}

// A turn about the vertical alone (what most game code turns by): the product of the three turns is then
// (cos, +0, sin, +0) of the half-angle to the bit. Every term the other two turns add is a product with
// a zero, so the cosine and sine come out unchanged, and the x and z sums each hold zeros of both signs
// (or a +0), which add up to +0. That holds while the sine is neither zero nor infinite nor NaN.
bool YawOnly(const Vector3& radians, Quaternion& turn) {
    if (radians.x != 0 || radians.z != 0) return false;
    const float half = radians.y * 0.5f;
    const float sine = std::sin(half);
    if (sine == 0 || !std::isfinite(sine)) return false;
    turn = Quaternion(std::cos(half), 0.0f, sine, 0.0f);
    return true;
}

}  // namespace

Quaternion EulerToQuat(const Vector3& degrees) {
    const Vector3 r = glm::radians(degrees);
    if (Quaternion turn; YawOnly(r, turn)) return turn;
    const Quaternion qx = AngleAxis(r.x, kRight);
    const Quaternion qy = AngleAxis(r.y, kUp);
    const Quaternion qz = AngleAxis(r.z, kForward);
    return qy * qx * qz;
}

float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    // fmod of a tiny negative value can round up to exactly 360.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

Vector3 QuatToEuler(const Quaternion& q) {
    float yaw = 0, pitch = 0, roll = 0;
    glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(q)), yaw, pitch, roll);
    const auto clean = [](float radians) {
        // Snap values that differ from a whole degree by float noise, so 90 reads back as 90.
        float d = glm::degrees(radians);
        const float nearest = std::round(d);
        if (std::abs(d - nearest) < 1e-3f) d = nearest;
        return WrapDegrees(d);
    };
    return {clean(pitch), clean(yaw), clean(roll)};
}

float DeltaAngle(float a, float b) {
    float d = WrapDegrees(b - a);
    return d > 180.0f ? d - 360.0f : d;
}

float RoundHalfEven(float value) {
    return std::nearbyint(value);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    if (SqrMagnitude(forward) < 1e-12f) return Quaternion(1, 0, 0, 0);
    const Vector3 f = glm::normalize(forward);
    Vector3 r = glm::cross(up, f);
    if (SqrMagnitude(r) < 1e-12f) {
        // Looking straight along the up hint: any perpendicular right axis will do.
        r = glm::cross(std::abs(f.y) < 0.99f ? kUp : kForward, f);
    }
    r = glm::normalize(r);
    const Vector3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Clamp01(t);
    Quaternion target = b;
    if (glm::dot(a, b) < 0) target = -b;
    return glm::normalize(glm::slerp(a, target, t));
}

float Clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * Clamp01(t);
}

Vector3 Normalized(const Vector3& v) {
    const float len = glm::length(v);
    return len > 1e-6f ? v / len : Vector3(0);
}

}  // namespace engine
