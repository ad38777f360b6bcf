// Velocities of kinematic bodies, worked out when something needs them instead of every step.
#pragma once

#include "engine/core/Math.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

struct BodyRecord;

/// Bullet works out every awake kinematic body's velocity each step from its last two poses (an axis and
/// angle from two rotations: a large share of a herd's step). Only the solver, for bodies in a contact,
/// collision reports and game code reading the velocity use it. So the step keeps the two poses instead;
/// the first reader works the velocity out from them with Bullet's own rule, so every reader sees the
/// value Bullet would have made.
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

/// The body's linear velocity as Bullet has it or would have worked it out, without settling the angular
/// one (the costly half).
Vector3 LinearVelocity(const BodyRecord& body);

}  // namespace engine
