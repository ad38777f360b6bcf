// World-space geometry of a collider, and exact overlap tests between the simple kinds.
#pragma once

#include "engine/core/Math.h"

namespace engine {

/// A collider's shape where it is now. Spheres, capsules and boxes are described exactly; anything else
/// (terrain) only by its bounds, and overlap questions about it go to Bullet.
struct WorldShape {
    enum class Kind { Sphere, Capsule, Box, Other, Empty };
    // In the order an overlap test reads them: the bounds first, the box's axes last.
    Kind kind = Kind::Empty;
    /// World bounds.
    Vector3 min{0};
    Vector3 max{0};
    /// Sphere and box: the centre. Capsule: the two ends of the inner segment.
    Vector3 a{0};
    Vector3 b{0};
    /// Sphere and capsule.
    float radius = 0;
    /// Box: unit axes (columns) and half the edge lengths along them.
    glm::mat3 axes{1};
    Vector3 halfExtents{0};
};

enum class OverlapAnswer { No, Yes, AskBullet };

/// Whether two world bounds meet (touching counts): the first question of every overlap test.
inline bool BoundsMeet(const Vector3& minA, const Vector3& maxA, const Vector3& minB, const Vector3& maxB) {
    return minA.x <= maxB.x && minB.x <= maxA.x && minA.y <= maxB.y && minB.y <= maxA.y && minA.z <= maxB.z &&
           minB.z <= maxA.z;
}

/// Whether the two shapes intersect (touching is not enough).
OverlapAnswer TestOverlap(const WorldShape& first, const WorldShape& second);

// Each writes its kind's fields into `into` and leaves the others alone: a shape that keeps its kind, as
// a collider's does, is updated in place without being built aside and copied whole. Spheres and
// capsules, which the step places for every part that moves, are inline.
inline void PlaceSphere(WorldShape& into, const Vector3& centre, float radius) {
    into.kind = WorldShape::Kind::Sphere;
    into.min = centre - Vector3(radius);
    into.max = centre + Vector3(radius);
    into.a = centre;
    into.b = centre;
    into.radius = radius;
}

inline void PlaceCapsule(WorldShape& into, const Vector3& end0, const Vector3& end1, float radius) {
    into.kind = WorldShape::Kind::Capsule;
    into.min = glm::min(end0, end1) - Vector3(radius);
    into.max = glm::max(end0, end1) + Vector3(radius);
    into.a = end0;
    into.b = end1;
    into.radius = radius;
}

void PlaceBox(WorldShape& into, const Vector3& centre, const glm::mat3& axes, const Vector3& halfExtents);
void PlaceBounds(WorldShape& into, const Vector3& min, const Vector3& max);

WorldShape SphereShape(const Vector3& centre, float radius);
WorldShape CapsuleShape(const Vector3& end0, const Vector3& end1, float radius);
WorldShape BoxShape(const Vector3& centre, const glm::mat3& axes, const Vector3& halfExtents);

}  // namespace engine
