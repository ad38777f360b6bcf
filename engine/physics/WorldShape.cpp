// Closest-point overlap tests for spheres, capsules and boxes.
#include "engine/physics/WorldShape.h"

#include <algorithm>

namespace engine {
namespace {

// Projects p onto the line and limits the result to the ends: for a segment from x = 0 to x = 4, a
// point at x = 6 gives the fraction 1.5, cut to 1, so the answer is b. A segment of almost no
// length returns a, which avoids dividing by zero.
Vector3 ClosestOnSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
    const Vector3 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    if (length2 <= 1e-12f) return a;
    return a + ab * std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f);
}

// Squared distance between segments p1-q1 and p2-q2 (closest points of two segments, clamped in turn).
float SegmentSegmentDistance2(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2) {
    const Vector3 d1 = q1 - p1;
    const Vector3 d2 = q2 - p2;
    const Vector3 r = p1 - p2;
    const float a = glm::dot(d1, d1);
    const float e = glm::dot(d2, d2);
    const float f = glm::dot(d2, r);
    constexpr float kTiny = 1e-12f;
    float s = 0;
    float t = 0;
    // Each segment may have shrunk to a point, as with a capsule without a straight part. The
    // branches here make sure that neither a nor e is divided by when it is near zero.
    if (a <= kTiny && e <= kTiny) return glm::dot(r, r);
    if (a <= kTiny) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= kTiny) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denominator = a * e - b * b;
            // Parallel segments make the denominator zero. Any start on the first segment will do
            // then, so s is 0 and the steps below correct it.
            s = denominator > kTiny ? std::clamp((b * f - c * e) / denominator, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // When t leaves the second segment it is set to the nearer end, and s must be worked
            // out again for that end. For segments from (0, 0, 0) to (4, 0, 0) and from (6, 1, 0)
            // to (10, 1, 0), s starts at 0 and t at -1.5; t becomes 0, s becomes 1, and the
            // squared distance is 4 + 1 = 5.
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    const Vector3 gap = (p1 + d1 * s) - (p2 + d2 * t);
    return glm::dot(gap, gap);
}

float PointBoxDistance2(const Vector3& p, const WorldShape& box) {
    // The axes are perpendicular unit vectors, so the transpose undoes the rotation. A local point
    // (3, 0.5, 0) and half extents of 1 leave (2, 0, 0) outside, squared distance 4; a point
    // inside gives 0.
    const Vector3 local = glm::transpose(box.axes) * (p - box.a);
    const Vector3 outside = local - glm::clamp(local, -box.halfExtents, box.halfExtents);
    return glm::dot(outside, outside);
}

OverlapAnswer Answer(bool overlapping) {
    return overlapping ? OverlapAnswer::Yes : OverlapAnswer::No;
}

}  // namespace

OverlapAnswer TestOverlap(const WorldShape& first, const WorldShape& second) {
    using Kind = WorldShape::Kind;
    if (first.kind == Kind::Empty || second.kind == Kind::Empty ||
        !BoundsMeet(first.min, first.max, second.min, second.max))
        return OverlapAnswer::No;
    // Order the pair so that only one of each mixed combination needs writing.
    const bool swap = first.kind > second.kind;
    const WorldShape& s = swap ? second : first;
    const WorldShape& t = swap ? first : second;
    const float reach = s.radius + t.radius;
    switch (s.kind) {
        case Kind::Sphere:
            switch (t.kind) {
                case Kind::Sphere: {
                    const Vector3 gap = s.a - t.a;
                    // Comparing squares avoids a square root. The test is strict, so shapes that
                    // just touch do not overlap.
                    return Answer(glm::dot(gap, gap) < reach * reach);
                }
                case Kind::Capsule: {
                    const Vector3 gap = s.a - ClosestOnSegment(s.a, t.a, t.b);
                    return Answer(glm::dot(gap, gap) < reach * reach);
                }
                case Kind::Box:
                    return Answer(PointBoxDistance2(s.a, t) < s.radius * s.radius);
                default:
                    return OverlapAnswer::AskBullet;
            }
        case Kind::Capsule:
            if (t.kind == Kind::Capsule)
                return Answer(SegmentSegmentDistance2(s.a, s.b, t.a, t.b) < reach * reach);
            return OverlapAnswer::AskBullet;
        default:
            return OverlapAnswer::AskBullet;
    }
}

void PlaceBox(WorldShape& into, const Vector3& centre, const glm::mat3& axes, const Vector3& halfExtents) {
    into.kind = WorldShape::Kind::Box;
    // Reach of the box along each world axis: the absolute axes weighted by the half extents.
    const glm::mat3 absolute(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2]));
    // A box with half extents (2, 1, 1) turned 45 degrees about z reaches 0.707 * 2 + 0.707 * 1,
    // about 2.12, along x and y, and 1 along z.
    const Vector3 reach = absolute * halfExtents;
    into.min = centre - reach;
    into.max = centre + reach;
    into.a = centre;
    into.b = centre;
    into.axes = axes;
    into.halfExtents = halfExtents;
}

// Writes the kind and bounds only, enough for TestOverlap to rule out distant pairs before it
// answers AskBullet.
void PlaceBounds(WorldShape& into, const Vector3& min, const Vector3& max) {
    into.kind = WorldShape::Kind::Other;
    into.min = min;
    into.max = max;
}

WorldShape SphereShape(const Vector3& centre, float radius) {
    WorldShape s;
    PlaceSphere(s, centre, radius);
    return s;
}

WorldShape CapsuleShape(const Vector3& end0, const Vector3& end1, float radius) {
    WorldShape s;
    PlaceCapsule(s, end0, end1, radius);
    return s;
}

// Starts from a fresh WorldShape, so fields that PlaceBox does not write, such as the radius, hold
// their defaults.
WorldShape BoxShape(const Vector3& centre, const glm::mat3& axes, const Vector3& halfExtents) {
    WorldShape s;
    PlaceBox(s, centre, axes, halfExtents);
    return s;
}

}  // namespace engine
