// Velocities of kinematic bodies that take no part in contacts, worked out when read instead of every step.
#pragma once

#include <btBulletDynamicsCommon.h>

namespace engine {

struct BodyRecord;

/// Bullet works out every awake kinematic body's velocity each step from its last two poses (an axis and
/// angle from two rotations: a large share of a herd's step). Only contacts and game code reading the
/// velocity use it, and a kinematic body without solid parts has no contacts. For such a body the step
/// keeps the two poses instead; the first read of the velocity (Rigidbody, settings, a solid part added)
/// works it out from them with Bullet's own rule, so every reader sees the value Bullet would have made.
struct DeferredVelocity {
    btTransform from = btTransform::getIdentity();
    btTransform to = btTransform::getIdentity();
    btScalar step = 0;
    bool pending = false;
};

/// Whether the step may keep the body's poses instead of working out its velocity.
bool MayDeferVelocity(const BodyRecord& body);

/// Brings the Bullet body's velocity up to date when a step left it pending.
void SettleVelocity(BodyRecord& body);

}  // namespace engine
