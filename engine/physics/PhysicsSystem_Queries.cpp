// Geometry questions: exact overlaps, ray casts and sphere overlap queries.
#include "engine/core/Object.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/ShapeFactory.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Far beyond the 2 km world; keeps Bullet's ray maths finite for "infinite" rays.
constexpr float kLongestRay = 100000.0f;

// Answers each query in two stages: a cheap test on layers, trigger flags or bounds, then an exact
// one. A ray runs through Bullet's rayTest with ClosestWantedHit, which turns objects down before
// their shapes are tested and then picks the part that was hit. A sphere query gathers objects by
// bounding box into queryScratch_, then asks TestOverlap about their wanted parts and falls back
// on Bullet's contact test where that can't decide. None of the queries takes in moved transforms
// first: they see the poses that Bullet and the records already hold.
bool OnLayer(const ColliderRecord& r, uint32_t layerMask) {
    const int layer = r.object->layer;
    // The range test must come first, since shifting a 32-bit value by a negative count or by 32
    // and more is undefined. Layer 5 with mask 0x20 gives 0x20 >> 5 = 1, a match.
    return layer >= 0 && layer < 32 && ((layerMask >> layer) & 1u);
}

bool Wanted(const ColliderRecord& r, uint32_t layerMask, QueryTriggers triggers) {
    return OnLayer(r, layerMask) && (triggers == QueryTriggers::Collide || !r.trigger);
}

// A negative distance means the shapes go into each other, so two that just touch, at distance 0,
// don't count. Once found is set, later points can't clear it.
struct AnyPenetration final : btCollisionWorld::ContactResultCallback {
    bool found = false;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        found = found || point.getDistance() < 0;
        return 0;
    }
};

// Whether some part of the body may be wanted. With `summaryCurrent` (no layer changed since the body's
// summary was made) its summary answers without visiting the parts; it may say yes for a layer out of
// range, which the hit test then turns down.
bool MayWantPart(const BodyRecord& body, uint32_t layerMask, QueryTriggers triggers, bool summaryCurrent) {
    if (summaryCurrent) {
        // Trigger layers count only when the query collides with triggers. With a solid part on
        // layer 3 (bit 8), a trigger on layer 5 (bit 32) and mask 32, that gives 40 & 32, a yes;
        // otherwise 8 & 32 is 0, a no.
        const uint32_t layers =
            body.layers.solid | (triggers == QueryTriggers::Collide ? body.layers.trigger : 0u);
        return (layers & layerMask) != 0;
    }
    // A stale summary could miss a part that has changed layer, so here each part's current layer
    // is read from its object.
    return std::any_of(body.parts.begin(), body.parts.end(),
                       [&](const ColliderRecord* part) { return Wanted(*part, layerMask, triggers); });
}

// Keeps the closest hit on a wanted collider; for a body, the part hit is the compound child index. Bodies
// with no wanted part are left out before Bullet tests the ray against their shapes.
struct ClosestWantedHit final : btCollisionWorld::RayResultCallback {
    ClosestWantedHit(uint32_t mask, QueryTriggers queryTriggers, bool layerSummariesCurrent)
        : layerMask(mask), triggers(queryTriggers), summariesCurrent(layerSummariesCurrent) {}

    // Replaces Bullet's own group and mask test, which would go wrong here: the filter mask of a
    // body's proxy holds its body id, not a set of groups.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (const ColliderRecord* r = AsColliderRecord(object)) return Wanted(*r, layerMask, triggers);
        const BodyRecord* body = AsBodyRecord(object);
        return body && !body->parts.empty() && MayWantPart(*body, layerMask, triggers, summariesCurrent);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        ColliderRecord* r = PartOf(*result.m_collisionObject, part);
        // An unwanted part returns the old fraction, so it doesn't shorten the ray and can't hide
        // what lies behind it. With a trigger to ignore at 0.2 and a wanted part at 0.6, the
        // trigger leaves the limit at 1, the part lowers it to 0.6, and a later hit at 0.8 is
        // refused.
        if (!r || !Wanted(*r, layerMask, triggers) || result.m_hitFraction >= m_closestHitFraction) {
            return m_closestHitFraction;
        }
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        hit = r;
        // Bullet gives some normals in the object's own frame. These are turned by its rotation
        // alone, because a direction must not be shifted by the position.
        normal = normalInWorldSpace
                     ? result.m_hitNormalLocal
                     : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return m_closestHitFraction;
    }

    uint32_t layerMask;
    QueryTriggers triggers;
    bool summariesCurrent;
    ColliderRecord* hit = nullptr;
    btVector3 normal{0, 0, 0};
};

struct GatherObjects final : btBroadphaseAabbCallback {
    explicit GatherObjects(std::vector<const btCollisionObject*>& into) : out(into) {}
    bool process(const btBroadphaseProxy* proxy) override {
        out.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
    std::vector<const btCollisionObject*>& out;
};

}  // namespace

// A part's own collision object isn't moved along with its body, so it is placed here on demand,
// local pose first and then the body's. A collider without a body keeps the pose its object
// already has.
btCollisionObject& PhysicsSystem::Probe(ColliderRecord& r) {
    if (r.body) r.collisionObject.setWorldTransform(r.body->body->getWorldTransform() * r.local);
    return r.collisionObject;
}

// Probe runs only when TestOverlap can't decide, which saves placing the objects. Both world
// shapes must be up to date, as they are read first.
bool PhysicsSystem::Overlapping(ColliderRecord& a, ColliderRecord& b) {
    const OverlapAnswer answer = TestOverlap(a.world, b.world);
    return answer == OverlapAnswer::Yes ||
           (answer == OverlapAnswer::AskBullet && Penetrating(Probe(a), Probe(b)));
}

// The shape and the probe must describe the same volume, since either one may give the answer.
bool PhysicsSystem::Overlapping(const WorldShape& shape, btCollisionObject& probe, ColliderRecord& r) {
    const OverlapAnswer answer = TestOverlap(shape, r.world);
    return answer == OverlapAnswer::Yes ||
           (answer == OverlapAnswer::AskBullet && Penetrating(probe, Probe(r)));
}

// Tests just these two objects without the broadphase, so neither has to be in the world.
bool PhysicsSystem::Penetrating(btCollisionObject& a, btCollisionObject& b) {
    AnyPenetration contact;
    bullet_->world().contactPairTest(&a, &b, contact);
    return contact.found;
}

// The direction may have any length above zero. The checks are negated comparisons so that NaN
// fails them too, and hit is left untouched when the result is false.
bool PhysicsSystem::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                            uint32_t layerMask, QueryTriggers triggers, RaycastHit& hit) {
    const float length = glm::length(direction);
    // No layer in the mask: nothing can be hit.
    if (!(length > 0) || !(maxDistance > 0) || layerMask == 0) return false;
    const Vector3 unit = direction / length;
    const float reach = std::min(maxDistance, kLongestRay);
    ClosestWantedHit closest(layerMask, triggers, LayerSummariesCurrent());
    bullet_->world().rayTest(ToBullet(origin), ToBullet(origin + unit * reach), closest);
    if (!closest.hit) return false;
    hit.collider = closest.hit->collider;
    hit.rigidbody = hit.collider->attachedRigidbody();
    // The fraction is of the clamped reach, not of maxDistance, which may be infinite. A fraction
    // of 0.3 over a reach of 50 gives a distance of 15.
    hit.distance = closest.m_closestHitFraction * reach;
    hit.point = origin + unit * hit.distance;
    hit.normal = Normalized(ToEngine(closest.normal));
    return true;
}

void PhysicsSystem::OverlapSphere(const Vector3& center, float radius, uint32_t layerMask,
                                  QueryTriggers triggers, std::vector<Collider*>& out) {
    // Cleared before the radius check, so a bad radius gives an empty list and not the previous
    // results.
    out.clear();
    if (!(radius > 0)) return;
    const WorldShape query = SphereShape(center, radius);
    btSphereShape probeShape(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&probeShape);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
    // The scratch list is shared by calls on this system, so one query must not start inside
    // another.
    queryScratch_.clear();
    GatherObjects gather(queryScratch_);
    bullet_->world().getBroadphase()->aabbTest(ToBullet(query.min), ToBullet(query.max), gather);
    for (const btCollisionObject* object : queryScratch_) {
        // Boxes that meet are only candidates, and one body may add several colliders, one for
        // each wanted part that overlaps.
        ForEachPart(*object, [&](ColliderRecord& r) {
            if (Wanted(r, layerMask, triggers) && Overlapping(query, probe, r)) {
                out.push_back(r.collider);
            }
        });
    }
    // The broadphase reports objects in an order of its own; sorting by creation makes the result
    // independent of it.
    std::sort(out.begin(), out.end(),
              [](const Collider* a, const Collider* b) { return a->creationSerial() < b->creationSerial(); });
}

}  // namespace engine
