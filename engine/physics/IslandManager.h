// Bullet's simulation islands, numbered and joined with each object's memory asked for ahead.
#pragma once

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

namespace engine {

/// Bullet's island manager with its per-step loops over every object and every broadphase pair asking
/// for memory a few entries ahead: objects and proxies lie apart in memory, and Bullet's loops wait on
/// each one. What the loops write is Bullet's own, in its order.
class IslandManager final : public btSimulationIslandManager {
public:
    /// Numbers the objects that join islands (dynamic bodies), then unites those of every pair.
    void updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) override;
    /// Writes each object's island, as found, back into it.
    void storeIslandActivationState(btCollisionWorld* world) override;
};

}  // namespace engine
