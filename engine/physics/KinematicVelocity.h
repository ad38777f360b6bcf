// Velocities of kinematic bodies, worked out when something needs them instead of every step.
#pragma once

#include "engine/core/Math.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

struct BodyRecord;

/// Bullet works out every awake kinematic body's velocity each step from its last two poses (an axis and
/// angle from two rotations: a large share of a herd's step). Only the solver, for bodies in a contact,
/// collision reports and game code reading the velocity use it. So the step keeps the two poses instead,
/// as it sets the body's pose (while that memory is at hand), and the first reader works the velocity
/// out from them with Bullet's own rule: every reader sees the value Bullet would have made.
struct DeferredVelocity {
    btTransform from = btTransform::getIdentity();
    btTransform to = btTransform::getIdentity();
    btScalar step = 0;
    bool pending = false;
};

/// Keeps the poses of a step of `step` seconds for a kinematic body, where Bullet's step would work its
/// velocity out (an awake kinematic body, a step that is not zero long): once its pose for the step is set.
void DeferVelocity(BodyRecord& body, btScalar step);

/// Brings the Bullet body's velocity up to date when a step left it pending.
void SettleVelocity(BodyRecord& body);

/// The body's linear velocity as Bullet has it or would have worked it out, without settling the angular
/// one (the costly half).
Vector3 LinearVelocity(const BodyRecord& body);

}  // namespace engine
