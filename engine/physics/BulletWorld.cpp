// Bullet world construction and the callbacks that carry the engine's pair rules into it.
#include "engine/physics/BulletWorld.h"

#include "engine/core/Object.h"
#include "engine/core/Prefetch.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsRecords.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

namespace engine {
namespace {

// Broadphase leaves are padded by half their size in the direction they move, so that objects walking
// along are re-sorted into the tree every few steps instead of every step.
constexpr float kLeafPrediction = 1.0f;
// Bullet's padding on every side of a leaf (shared by all broadphases of the process: only ours).
constexpr float kLeafMargin = 0.3f;

// How many pairs ahead the narrowphase walk asks for their proxies.
constexpr int kPairsAhead = 8;

bool InWorld(const btCollisionObject& object) {
    return object.getWorldArrayIndex() >= 0;
}

int RolesOf(const btBroadphasePair& pair) {
    return pair.m_pProxy0->m_collisionFilterGroup | pair.m_pProxy1->m_collisionFilterGroup;
}

// Trigger overlaps are confirmed by the physics system, not by Bullet's narrowphase, which only sees
// pairs with a dynamic body and no static trigger.
void SolidPairsNearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                            const btDispatcherInfo& info) {
    const int roles = RolesOf(pair);
    if ((roles & proxy_role::kTrigger) || !(roles & proxy_role::kDynamic)) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Children of a body's compound shape meet other shapes only when both are solid and their layers collide.
bool SolidChildrenMeet(const btCollisionShape* first, const btCollisionShape* second) {
    const auto* a = static_cast<const ColliderRecord*>(first->getUserPointer());
    const auto* b = static_cast<const ColliderRecord*>(second->getUserPointer());
    if (!a || !b) return true;
    return !a->trigger && !b->trigger && Physics::LayersCollide(a->layer, b->layer);
}

// Visits the broadphase entries overlapping one proxy and keeps each pair the rules want.
struct PairFinder final : btBroadphaseAabbCallback {
    PairFinder(btBroadphaseProxy& self, btOverlappingPairCache& cache) : proxy(self), pairs(cache) {}
    bool process(const btBroadphaseProxy* other) override {
        if (other != &proxy) pairs.addOverlappingPair(&proxy, const_cast<btBroadphaseProxy*>(other));
        return true;
    }
    btBroadphaseProxy& proxy;
    btOverlappingPairCache& pairs;
};

// Drops the pairs the rules no longer want.
struct UnwantedPairs final : btOverlapCallback {
    explicit UnwantedPairs(const PairRules& pairRules) : rules(pairRules) {}
    bool processOverlap(btBroadphasePair& pair) override {
        return !rules.needBroadphaseCollision(pair.m_pProxy0, pair.m_pProxy1);
    }
    const PairRules& rules;
};

}  // namespace

const LayerSummary* PairRules::LayersOf(const btBroadphaseProxy& proxy) const {
    // Only bodies have a non-zero filter mask: their id.
    if (const auto id = static_cast<size_t>(proxy.m_collisionFilterMask))
        return id < bodyLayers.size() ? &bodyLayers[id] : nullptr;
    const ColliderRecord* record =
        AsColliderRecord(*static_cast<const btCollisionObject*>(proxy.m_clientObject));
    return record ? &record->layers : nullptr;
}

bool PairRules::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const int roles = proxy0->m_collisionFilterGroup | proxy1->m_collisionFilterGroup;
    if (roles & proxy_role::kInert) return false;
    const int body = proxy0->m_collisionFilterMask;
    if (body != 0 && body == proxy1->m_collisionFilterMask) return false;
    if (!(roles & proxy_role::kBody)) return false;
    const bool contacts = roles & proxy_role::kDynamic;
    if (!(roles & (proxy_role::kTrigger | proxy_role::kHasTriggers)) && !contacts) return false;
    const LayerSummary* layers0 = LayersOf(*proxy0);
    const LayerSummary* layers1 = LayersOf(*proxy1);
    return !layers0 || !layers1 || layers0->Meets(*layers1, contacts);
}

void PairDispatcher::dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                               btDispatcher* dispatcher) {
    if (info.m_deterministicOverlappingPairs) {
        btCollisionDispatcher::dispatchAllCollisionPairs(pairs, info, dispatcher);
        return;
    }
    // Bullet's walk (its callback never asks to drop a pair), with the proxies asked for ahead.
    btBroadphasePairArray& array = pairs->getOverlappingPairArray();
    const int count = array.size();
    for (int i = 0; i < count; ++i) {
        if (i + kPairsAhead < count) {
            Prefetch(array[i + kPairsAhead].m_pProxy0);
            Prefetch(array[i + kPairsAhead].m_pProxy1);
        }
        getNearCallback()(array[i], *this, info);
    }
}

BulletWorld::BulletWorld()
    : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
    world_.setGravity(ToBullet(Physics::kGravity));
    // Static colliders and triggers sleep and are moved by us, so Bullet need not refresh every bound.
    world_.setForceUpdateAllAabbs(false);
    broadphase_.setVelocityPrediction(kLeafPrediction);
    gDbvtMargin = kLeafMargin;
    broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(&rules_);
    dispatcher_.setNearCallback(&SolidPairsNearCallback);
    gCompoundChildShapePairCallback = &SolidChildrenMeet;
    gCompoundCompoundChildShapePairCallback = &SolidChildrenMeet;
}

void BulletWorld::AddObject(btCollisionObject& object) {
    world_.addCollisionObject(&object, 0, 0);
}

void BulletWorld::AddTrigger(btCollisionObject& object) {
    btVector3 min, max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    object.setBroadphaseHandle(broadphase_.createProxy(min, max, object.getCollisionShape()->getShapeType(),
                                                       &object, proxy_role::kTrigger, 0, &dispatcher_));
}

void BulletWorld::SetBodyLayers(int bodyId, const LayerSummary& layers) {
    const auto id = static_cast<size_t>(bodyId);
    if (id >= rules_.bodyLayers.size()) rules_.bodyLayers.resize(id + 1);
    rules_.bodyLayers[id] = layers;
}

void BulletWorld::AddBody(btRigidBody& body, const Vector3& gravity, int role, int bodyId) {
    world_.addRigidBody(&body, role, bodyId);
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(ToBullet(gravity));
}

void BulletWorld::Remove(btCollisionObject& object) {
    if (InWorld(object)) {
        world_.removeCollisionObject(&object);
    } else if (btBroadphaseProxy* proxy = object.getBroadphaseHandle()) {
        broadphase_.destroyProxy(proxy, &dispatcher_);
        object.setBroadphaseHandle(nullptr);
    }
}

void BulletWorld::ShapeReplaced(btCollisionObject& object) {
    if (btBroadphaseProxy* proxy = object.getBroadphaseHandle()) {
        world_.getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(proxy, &dispatcher_);
    }
    Moved(object);
}

void BulletWorld::Moved(btCollisionObject& object) {
    if (InWorld(object)) {
        world_.updateSingleAabb(&object);
        return;
    }
    btVector3 min, max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    broadphase_.setAabb(object.getBroadphaseHandle(), min, max, &dispatcher_);
}

void BulletWorld::DropUnwantedPairs() {
    UnwantedPairs unwanted(rules_);
    broadphase_.getOverlappingPairCache()->processAllOverlappingPairs(&unwanted, &dispatcher_);
}

void BulletWorld::FindPairs(btCollisionObject& object) {
    btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy) return;
    PairFinder finder(*proxy, *broadphase_.getOverlappingPairCache());
    broadphase_.aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, finder);
}

}  // namespace engine
