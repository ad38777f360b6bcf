// The dynamics world's overridden loops.
#include "engine/physics/DynamicsWorld.h"

#include "engine/core/Prefetch.h"
#include "engine/physics/BodyShape.h"
#include "engine/physics/IslandManager.h"
#include "engine/physics/KinematicVelocity.h"
#include "engine/physics/PhysicsRecords.h"

namespace engine {
namespace {

constexpr int kPrefetchAhead = 8;
// What the bounds loop reads of a Bullet body: its poses, shape, proxy, flags and activation state.
constexpr size_t kBodyBytes = 5 * kCacheLineBytes;

// A broadphase stage's list of proxies, linked both ways through `links` (back, forth), as Bullet keeps it.
void Unlink(btDbvtProxy& proxy, btDbvtProxy*& front) {
    if (proxy.links[0]) {
        proxy.links[0]->links[1] = proxy.links[1];
    } else {
        front = proxy.links[1];
    }
    if (proxy.links[1]) proxy.links[1]->links[0] = proxy.links[0];
}

void PushFront(btDbvtProxy& proxy, btDbvtProxy*& front) {
    proxy.links[0] = nullptr;
    proxy.links[1] = front;
    if (front) front->links[0] = &proxy;
    front = &proxy;
}

}  // namespace

DynamicsWorld::DynamicsWorld(btDispatcher* dispatcher, btDbvtBroadphase* broadphase,
                             btConstraintSolver* solver, btCollisionConfiguration* configuration)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration), broadphase_(*broadphase) {
    // Bullet's world owns its island manager and frees it (through its virtual destructor) as it made it.
    m_islandManager->~btSimulationIslandManager();
    btAlignedFree(m_islandManager);
    m_islandManager = new (btAlignedAlloc(sizeof(IslandManager), 16)) IslandManager();
}

void DynamicsWorld::updateAabbs() {
    // Bullet's loop, with each object's memory and then its shape and broadphase entry asked for ahead.
    const int count = m_collisionObjects.size();
    for (int i = 0; i < count; ++i) {
        if (i + kPrefetchAhead < count) PrefetchLines(m_collisionObjects[i + kPrefetchAhead], kBodyBytes);
        if (i + kPrefetchAhead / 2 < count) {
            const btCollisionObject& near = *m_collisionObjects[i + kPrefetchAhead / 2];
            // A compound keeps its children's bounds in its second line.
            PrefetchLines(near.getCollisionShape(), 2 * kCacheLineBytes);
            Prefetch(near.getBroadphaseHandle());
        }
        // Its leaf in the broadphase tree, which setting the new bounds reads.
        if (i + kPrefetchAhead / 4 < count) {
            const btBroadphaseProxy* proxy =
                m_collisionObjects[i + kPrefetchAhead / 4]->getBroadphaseHandle();
            if (proxy) Prefetch(static_cast<const btDbvtProxy*>(proxy)->leaf);
        }
        btCollisionObject* object = m_collisionObjects[i];
        if (!m_forceUpdateAllAabbs && !object->isActive()) continue;
        // A body's shape is always its record's BodyShape: no need to read the record for it.
        if (AsBodyRecord(*object)) {
            UpdateBodyBounds(*object, static_cast<const BodyShape&>(*object->getCollisionShape()));
        } else {
            updateSingleAabb(object);
        }
    }
}

void DynamicsWorld::UpdateBodyBounds(btCollisionObject& object, const BodyShape& shape) {
    // Bullet's updateSingleAabb, step for step, with the shape's bounds worked out inline.
    btVector3 min;
    btVector3 max;
    shape.WorldBounds(object.getWorldTransform(), min, max);
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold,
                              gContactBreakingThreshold);
    min -= threshold;
    max += threshold;
    if (getDispatchInfo().m_useContinuous && object.getInternalType() == btCollisionObject::CO_RIGID_BODY &&
        !object.isStaticOrKinematicObject()) {
        btVector3 sweptMin;
        btVector3 sweptMax;
        shape.WorldBounds(object.getInterpolationWorldTransform(), sweptMin, sweptMax);
        sweptMin -= threshold;
        sweptMax += threshold;
        min.setMin(sweptMin);
        max.setMax(sweptMax);
    }
    if (object.isStaticObject() || (max - min).length2() < btScalar(1e12)) {
        SetBounds(*object.getBroadphaseHandle(), min, max);
    } else {
        // A body flung out of all bounds: Bullet's own loop takes it out of the simulation and says so.
        updateSingleAabb(&object);
    }
}

void DynamicsWorld::SetBounds(btBroadphaseProxy& handle, const btVector3& min, const btVector3& max) {
    auto& proxy = static_cast<btDbvtProxy&>(handle);
    btDbvtBroadphase& tree = broadphase_;
    // Most steps a moving body stays inside the padded volume of its leaf in the dynamic tree. Bullet then
    // changes only the proxy's bounds and moves it to the front of the current stage's list; that much is
    // done here, and everything else (leaving the leaf, coming back from the fixed tree) by Bullet.
    if (proxy.stage == btDbvtBroadphase::STAGECOUNT ||
        !proxy.leaf->volume.Contain(btDbvtVolume::FromMM(min, max))) {
        tree.setAabb(&proxy, min, max, m_dispatcher1);
        return;
    }
    ++tree.m_updates_call;
    Unlink(proxy, tree.m_stageRoots[proxy.stage]);
    // A float at a time, as the bounds were just worked out: copied whole, each would wait for their
    // stores to land. Bounds worked out by a shape have no fourth component.
    proxy.m_aabbMin.setValue(min.x(), min.y(), min.z());
    proxy.m_aabbMax.setValue(max.x(), max.y(), max.z());
    proxy.stage = tree.m_stageCurrent;
    PushFront(proxy, tree.m_stageRoots[tree.m_stageCurrent]);
}

void DynamicsWorld::saveKinematicState(btScalar) {
    // Every body of this world is a physics system's, which keeps its kinematic bodies' poses for their
    // velocities as it sets them (KinematicVelocity.h): nothing is left to do here.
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
