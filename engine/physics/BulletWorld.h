// Bullet's dynamics world as this engine sets it up: pair rules, trigger handling and layer checks.
#pragma once

#include "engine/core/Math.h"
#include "engine/physics/BulletMemory.h"
#include "engine/physics/DynamicsWorld.h"
#include "engine/physics/LayerSummary.h"

#include <btBulletDynamicsCommon.h>

#include <vector>

namespace engine {

/// Decides which broadphase pairs exist, from the proxies' roles (see proxy_role) and layers (see
/// LayerSummary): never a body with itself, always a body on at least one side, and some trigger of
/// either that meets the other's layers, or a dynamic body with solids whose layers meet.
class PairRules final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

    /// Each body's layers by its id (its proxy's filter mask), so that a pair is decided from the two
    /// proxies and one dense array instead of going through each body to its record.
    std::vector<LayerSummary> bodyLayers;

private:
    /// The layers of a proxy's colliders, or nullptr for a proxy that is not ours.
    const LayerSummary* LayersOf(const btBroadphaseProxy& proxy) const;
};

/// Bullet's collision dispatcher, whose walk over the pairs for the narrowphase asks for each pair's
/// proxies ahead (they lie apart in memory, and the near callback reads both of every pair).
class PairDispatcher final : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    void dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                   btDispatcher* dispatcher) override;
};

/// Owns the Bullet objects of one world. Triggers never reach Bullet's narrowphase (the near callback and
/// the compound child callback keep them out); the physics system confirms their overlaps itself.
class BulletWorld {
public:
    BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    DynamicsWorld& world() { return world_; }
    btCollisionDispatcher& dispatcher() { return dispatcher_; }

    /// Adds a static solid collider; pairs are found at once.
    void AddObject(btCollisionObject& object);
    /// Puts a static trigger in the broadphase only: Bullet's per-step work over its world's objects never
    /// sees it, while pairs, ray casts and overlap tests do.
    void AddTrigger(btCollisionObject& object);
    /// The pair rules' view of a body's layers: kept equal to its record's.
    void SetBodyLayers(int bodyId, const LayerSummary& layers);
    /// Adds a body with its own gravity (zero when it ignores gravity).
    void AddBody(btRigidBody& body, const Vector3& gravity, int role, int bodyId);
    /// Takes out anything added here.
    void Remove(btCollisionObject& object);
    /// After the object's shape was replaced: drops cached collision algorithms, keeps its pairs.
    void ShapeReplaced(btCollisionObject& object);
    /// After the object's pose or shape changed: new bounds for the broadphase.
    void Moved(btCollisionObject& object);
    /// After layers or the layer matrix changed: first drop the pairs the rules no longer want, then find
    /// the pairs they now want for each object whose layers may now meet more.
    void DropUnwantedPairs();
    void FindPairs(btCollisionObject& object);

private:
    // First, so that Bullet's allocator is set before any Bullet object is made.
    BulletMemory memory_;
    btDefaultCollisionConfiguration configuration_;
    PairDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    PairRules rules_;
    DynamicsWorld world_;
};

}  // namespace engine
