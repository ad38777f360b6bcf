// Deferred kinematic velocities: the step keeps the poses, the first reader works the velocity out.
#include "engine/physics/KinematicVelocity.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsRecords.h"

namespace engine {

void DeferVelocity(BodyRecord& b, btScalar step) {
    btRigidBody& body = *b.body;
    if (body.getActivationState() == ISLAND_SLEEPING || btFuzzyZero(step)) return;
    DeferredVelocity& deferred = b.deferredVelocity;
    deferred.from = body.getInterpolationWorldTransform();
    deferred.to = body.getWorldTransform();
    deferred.step = step;
    deferred.pending = true;
    body.setInterpolationWorldTransform(deferred.to);
}

void SettleVelocity(BodyRecord& b) {
    DeferredVelocity& deferred = b.deferredVelocity;
    if (!deferred.pending) return;
    deferred.pending = false;
    // Bullet's own step rule, from the poses it would have used then; the current poses are kept.
    btRigidBody& body = *b.body;
    const btTransform now = body.getWorldTransform();
    const btTransform interpolation = body.getInterpolationWorldTransform();
    body.setInterpolationWorldTransform(deferred.from);
    body.setWorldTransform(deferred.to);
    body.saveKinematicState(deferred.step);
    body.setWorldTransform(now);
    body.setInterpolationWorldTransform(interpolation);
}

Vector3 LinearVelocity(const BodyRecord& b) {
    const DeferredVelocity& deferred = b.deferredVelocity;
    if (!deferred.pending) return ToEngine(b.body->getLinearVelocity());
    // Bullet's rule for the linear half, the same operations in the same order.
    return ToEngine((deferred.to.getOrigin() - deferred.from.getOrigin()) / deferred.step);
}

}  // namespace engine
