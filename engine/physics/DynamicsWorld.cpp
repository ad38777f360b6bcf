// The dynamics world's overridden loops.
#include "engine/physics/DynamicsWorld.h"

#include "engine/core/Prefetch.h"
#include "engine/physics/KinematicVelocity.h"
#include "engine/physics/PhysicsRecords.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

namespace engine {
namespace {

constexpr int kPrefetchAhead = 8;
// What the loops read of a Bullet body: its poses, shape, proxy, flags and user pointer, then (kinematic
// bodies) its velocities.
constexpr size_t kBodyBytes = 8 * 64;

void PrefetchLines(const void* start, size_t bytes) {
    const auto* line = static_cast<const char*>(start);
    for (size_t offset = 0; offset < bytes; offset += 64) Prefetch(line + offset);
}

}  // namespace

void DynamicsWorld::updateAabbs() {
    // Bullet's loop, with each object's memory and then its shape and broadphase entry asked for ahead.
    const int count = m_collisionObjects.size();
    for (int i = 0; i < count; ++i) {
        if (i + kPrefetchAhead < count) PrefetchLines(m_collisionObjects[i + kPrefetchAhead], kBodyBytes);
        if (i + kPrefetchAhead / 2 < count) {
            const btCollisionObject& near = *m_collisionObjects[i + kPrefetchAhead / 2];
            // A compound keeps its children's bounds in its second line.
            PrefetchLines(near.getCollisionShape(), 2 * 64);
            Prefetch(near.getBroadphaseHandle());
        }
        // Its leaf in the broadphase tree, which setting the new bounds reads.
        if (i + kPrefetchAhead / 4 < count) {
            const btBroadphaseProxy* proxy =
                m_collisionObjects[i + kPrefetchAhead / 4]->getBroadphaseHandle();
            if (proxy) Prefetch(static_cast<const btDbvtProxy*>(proxy)->leaf);
        }
        btCollisionObject* object = m_collisionObjects[i];
        if (m_forceUpdateAllAabbs || object->isActive()) updateSingleAabb(object);
    }
}

void DynamicsWorld::saveKinematicState(btScalar timeStep) {
    // As Bullet does, for every awake kinematic body; a zero step changes nothing.
    const int count = m_collisionObjects.size();
    for (int i = 0; i < count; ++i) {
        if (i + kPrefetchAhead < count) PrefetchLines(m_collisionObjects[i + kPrefetchAhead], kBodyBytes);
        // The record, for deferring: its velocity's poses are written.
        if (i + kPrefetchAhead / 2 < count)
            PrefetchLines(m_collisionObjects[i + kPrefetchAhead / 2]->getUserPointer(), sizeof(BodyRecord));
        btRigidBody* body = btRigidBody::upcast(m_collisionObjects[i]);
        if (!body || body->getActivationState() == ISLAND_SLEEPING || !body->isKinematicObject()) continue;
        BodyRecord* record = AsBodyRecord(*body);
        if (!record || timeStep == 0 || !MayDeferVelocity(*record)) {
            if (record) SettleVelocity(*record);
            body->saveKinematicState(timeStep);
            continue;
        }
        DeferredVelocity& deferred = record->deferredVelocity;
        deferred.from = body->getInterpolationWorldTransform();
        deferred.to = body->getWorldTransform();
        deferred.step = timeStep;
        deferred.pending = true;
        body->setInterpolationWorldTransform(deferred.to);
    }
}

void DynamicsWorld::solveConstraints(btContactSolverInfo& solverInfo) {
    btDispatcher& dispatcher = *getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (const btCollisionObject* object : {manifold.getBody0(), manifold.getBody1()}) {
            if (BodyRecord* record = AsBodyRecord(*object)) SettleVelocity(*record);
        }
    }
    btDiscreteDynamicsWorld::solveConstraints(solverInfo);
}

}  // namespace engine
