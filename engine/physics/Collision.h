// What a behaviour is told when two solid colliders first touch.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;

/// A new contact, as seen by one of the two colliders. The pointers are valid during the callback.
struct Collision {
    /// The other collider.
    Collider* collider = nullptr;
    /// The other collider's body, or nullptr when it is static.
    Rigidbody* rigidbody = nullptr;
    /// Impulse the contact applied to the receiver during the step, newton-seconds (mass x units per second).
    Vector3 impulse{0};
    /// The other's velocity minus the receiver's, as they were before the step, units per second.
    Vector3 relativeVelocity{0};
    /// Middle of the contact points, world space.
    Vector3 point{0};
    /// Unit normal pointing from the other collider towards the receiver.
    Vector3 normal{0};
};

}  // namespace engine
