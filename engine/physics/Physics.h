// Physics queries on the current world (ray casts, overlap tests) and the layer collision matrix.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Project.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

class Collider;
class Rigidbody;
class Transform;

/// Whether trigger colliders take part in a query.
enum class QueryTriggers { Ignore, Collide };

/// Every layer.
inline constexpr uint32_t kAllLayers = ~0u;

/// The first thing a ray met. The pointers are valid until objects are destroyed or disabled.
struct RaycastHit {
    Collider* collider = nullptr;
    /// The collider's body, or nullptr when it is static.
    Rigidbody* rigidbody = nullptr;
    /// World-space point where the ray met the surface.
    Vector3 point{0};
    /// Unit surface normal at the point, facing the ray's origin side.
    Vector3 normal{0};
    /// Distance from the ray's origin, units.
    float distance = 0;

    /// The body's transform if there is a body, else the collider's.
    Transform* transform() const;
};

/// Static entry points in the style of the game code. Queries see colliders as of the last physics step
/// (or their enabling), ask the current world and find nothing when it has no physics.
class Physics {
public:
    /// (0, -9.81, 0) units per second squared.
    static constexpr Vector3 kGravity{0.0f, -9.81f, 0.0f};

    /// Casts a ray of `maxDistance` units from `origin` along `direction` (any length) and fills `hit`
    /// with the closest collider on a layer in `layerMask`. Rays that start inside a shape do not hit it.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                        uint32_t layerMask = kDefaultRaycastMask,
                        QueryTriggers triggers = QueryTriggers::Collide);
    static bool Raycast(const Vector3& origin, const Vector3& direction,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        uint32_t layerMask = kDefaultRaycastMask,
                        QueryTriggers triggers = QueryTriggers::Collide);
    /// Colliders on a layer in `layerMask` that overlap the sphere, in creation order.
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                                uint32_t layerMask = kAllLayers,
                                                QueryTriggers triggers = QueryTriggers::Collide);

    /// The layer collision matrix (all pairs collide until told otherwise). It applies to contacts and
    /// triggers alike, from the next physics step; it is shared by every world of the process.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    /// Makes every pair collide again.
    static void ResetLayerCollisions();
    /// Whether colliders on these layers meet (the matrix's answer, for the physics system).
    static bool LayersCollide(int layerA, int layerB);
    /// The layers that meet any layer of `layers` (a mask), for the physics system's pair rules.
    static uint32_t LayersMeeting(uint32_t layers);
    /// Grows with every change to the matrix.
    static uint64_t matrixVersion();
};

}  // namespace engine
