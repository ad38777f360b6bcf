// Bullet's dynamics world with this engine's changes to its step.
#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <btBulletDynamicsCommon.h>

namespace engine {

class BodyShape;

/// Bullet's discrete dynamics world, with the kinematic velocity rule of KinematicVelocity.h, its bounds
/// and island loops asking for each object's memory a few objects ahead (bodies lie apart in memory, and
/// Bullet's own loops wait on every one), and the bounds of the physics system's bodies worked out
/// inline (BodyShape.h), as are the new bounds of a body that stays inside its broadphase leaf. Results
/// are Bullet's own.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    /// Bullet's world, with the island manager of IslandManager.h in place of Bullet's.
    DynamicsWorld(btDispatcher* dispatcher, btDbvtBroadphase* broadphase, btConstraintSolver* solver,
                  btCollisionConfiguration* configuration);

    void updateAabbs() override;
    /// Works out the deferred velocities of the kinematic bodies in contacts first: the solver reads them.
    void solveConstraints(btContactSolverInfo& solverInfo) override;

protected:
    void saveKinematicState(btScalar timeStep) override;

private:
    /// A body's new bounds, for the broadphase and the pairs it finds.
    void UpdateBodyBounds(btCollisionObject& object, const BodyShape& shape);
    /// The broadphase's setAabb for one proxy.
    void SetBounds(btBroadphaseProxy& proxy, const btVector3& min, const btVector3& max);

    btDbvtBroadphase& broadphase_;
};

}  // namespace engine
