// The island manager's loops.
#include "engine/physics/IslandManager.h"

#include "engine/core/Prefetch.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace engine {
namespace {

constexpr int kAhead = 8;

// A collision object's flags, island tag and companion lie in its fourth cache line, its hit fraction in
// its fifth.
const char* IslandLine(const btCollisionObject* object) {
    return reinterpret_cast<const char*>(object) + 3 * kCacheLineBytes;
}

const btCollisionObject* ObjectOf(const btBroadphaseProxy* proxy) {
    return static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

}  // namespace

void IslandManager::updateActivationState(btCollisionWorld* world, btDispatcher*) {
    btCollisionObjectArray& objects = world->getCollisionObjectArray();
    const int count = objects.size();
    int members = 0;
    for (int i = 0; i < count; ++i) {
        if (i + kAhead < count) PrefetchLines(IslandLine(objects[i + kAhead]), 2 * kCacheLineBytes);
        btCollisionObject& object = *objects[i];
        if (!object.isStaticOrKinematicObject()) object.setIslandTag(members++);
        object.setCompanionId(-1);
        object.setHitFraction(1);
    }
    initUnionFind(members);
    // Bodies of a pair that both join islands share one. Only members join islands: with fewer than two
    // (kinematic bodies only, or the owl the one dynamic body) no pair can unite anything.
    if (members < 2) return;
    btOverlappingPairCache& cache = *world->getPairCache();
    const int pairCount = cache.getNumOverlappingPairs();
    const btBroadphasePair* pairs = cache.getOverlappingPairArrayPtr();
    btUnionFind& unionFind = getUnionFind();
    for (int i = 0; i < pairCount; ++i) {
        if (i + kAhead < pairCount) {
            Prefetch(pairs[i + kAhead].m_pProxy0);
            Prefetch(pairs[i + kAhead].m_pProxy1);
        }
        if (i + kAhead / 2 < pairCount) {
            Prefetch(IslandLine(ObjectOf(pairs[i + kAhead / 2].m_pProxy0)));
            Prefetch(IslandLine(ObjectOf(pairs[i + kAhead / 2].m_pProxy1)));
        }
        const btCollisionObject* first = ObjectOf(pairs[i].m_pProxy0);
        const btCollisionObject* second = ObjectOf(pairs[i].m_pProxy1);
        if (first && first->mergesSimulationIslands() && second && second->mergesSimulationIslands())
            unionFind.unite(first->getIslandTag(), second->getIslandTag());
    }
}

void IslandManager::storeIslandActivationState(btCollisionWorld* world) {
    btCollisionObjectArray& objects = world->getCollisionObjectArray();
    const int count = objects.size();
    btUnionFind& unionFind = getUnionFind();
    int member = 0;
    for (int i = 0; i < count; ++i) {
        if (i + kAhead < count) Prefetch(IslandLine(objects[i + kAhead]));
        btCollisionObject& object = *objects[i];
        if (object.isStaticOrKinematicObject()) {
            object.setIslandTag(-1);
            object.setCompanionId(-2);
            continue;
        }
        object.setIslandTag(unionFind.find(member));
        // Where the member lies in the world's object array, for building the islands.
        unionFind.getElement(member).m_sz = i;
        object.setCompanionId(-1);
        ++member;
    }
}

}  // namespace engine
