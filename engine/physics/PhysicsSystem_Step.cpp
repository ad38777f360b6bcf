// The fixed step: taking game code's moves, stepping Bullet, writing poses back, and the callbacks.
#include "engine/core/Object.h"
#include "engine/core/Prefetch.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Frame.h"
#include "engine/physics/KinematicVelocity.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/ShapeFactory.h"
#include "engine/physics/TriggerTracker.h"

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace engine {
namespace {

/// How many bodies or pairs ahead the step's loops ask for memory.
constexpr int kPrefetchAhead = 8;

// The trigger rule: a trigger on one side, a body on at least one side, and not both parts of one body.
bool TriggerPairCounts(const ColliderRecord& a, const ColliderRecord& b) {
    return (a.trigger || b.trigger) && (a.body || b.body) && a.body != b.body;
}

// What syncing a body reads of its record, and placing a part of its record.
void PrefetchRecord(const BodyRecord& body) {
    PrefetchThrough(body, body.deferredVelocity);
}
// A sphere's or capsule's world shape ends at its radius. What follows, a box's axes and half extents, runs
// into the record's next line, which is left for a box to load as it reads them: the parts of most bodies
// take one line less of the cache.
void PrefetchRecord(const ColliderRecord& part) {
    PrefetchThrough(part, part.world.radius);
}

// The revision that each new pose counts up is protected in Bullet; a class of ours names it.
struct RevisionField : btCollisionObject {
    static constexpr int btCollisionObject::*kField = &RevisionField::m_updateRevision;
};

// What syncing a body reads and writes of its Bullet body: its poses, flags, activation state and user
// pointer, and last the revision that setting its pose counts up, in its first six lines. Bullet's
// objects are only 16-byte aligned, so these may spread over seven: the revision's own line comes too.
void PrefetchBulletBody(const btCollisionObject& body) {
    const int& revision = body.*RevisionField::kField;
    PrefetchThrough(body, revision);
    Prefetch(&revision);
}

// Bullet's setWorldTransform, writing the pose in place. The setter takes a pose built on the stack and
// copies its rows in 16-byte moves, each of which waits for the 4-byte stores that built it.
void SetPose(btCollisionObject& body, const Frame& frame) {
    btTransform& pose = body.getWorldTransform();
    pose.setRotation(ToBullet(frame.rotation));
    pose.setOrigin(ToBullet(frame.position));
    ++(body.*RevisionField::kField);
}

Vector3 StepStartVelocity(const btCollisionObject& object) {
    const BodyRecord* body = AsBodyRecord(object);
    return body ? body->stepStartVelocity : Vector3(0);
}

}  // namespace

void PhysicsSystem::FixedStep(float dt) {
    for (size_t i = 0; i < bodies_.size(); ++i) {
        // Records, transforms, Bullet bodies, parts lists and parts lie apart in memory: ask for each a few
        // bodies ahead, once the one holding its address has had time to come.
        const auto ahead = [&](size_t distance) -> const BodyRecord* {
            return i + distance < bodies_.size() ? bodies_[i + distance].get() : nullptr;
        };
        if (const BodyRecord* body = ahead(kPrefetchAhead)) PrefetchRecord(*body);
        if (const BodyRecord* body = ahead(kPrefetchAhead * 3 / 4)) Prefetch(body->parts.data());
        if (const BodyRecord* body = ahead(kPrefetchAhead / 2)) {
            Prefetch(body->transform);
            PrefetchBulletBody(*body->body);
            for (const ColliderRecord* part : body->parts) PrefetchRecord(*part);
        }
        if (const BodyRecord* body = ahead(kPrefetchAhead / 4)) {
            for (const ColliderRecord* part : body->parts) Prefetch(part->transform);
        }
        SyncBody(*bodies_[i], dt);
    }
    for (ColliderRecord* record : statics_) SyncOwnObject(*record);
    if (layerChanges_ != LayerNumber::changes()) RetakeLayers();
    if (layersMoved_ || matrixVersion_ != Physics::matrixVersion()) RefreshPairsForLayers();
    bullet_->world().stepSimulation(dt, 0);
    for (size_t i = 0; i < bodies_.size(); ++i) {
        // Most bodies are kinematic and skipped on their record's flag: ask for it ahead.
        if (i + kPrefetchAhead < bodies_.size()) Prefetch(&bodies_[i + kPrefetchAhead]->kinematic);
        WriteBack(*bodies_[i]);
    }
    CollectTriggerPairs();
    CollectContacts();
    // Calls last: they may enable, disable or destroy anything.
    triggers_->Dispatch();
    contacts_->Dispatch();
}

void PhysicsSystem::SyncBody(BodyRecord& b, float dt) {
    const Transform& transform = *b.transform;
    const uint64_t version = transform.version();
    bool moved = false;
    if (version != b.poseVersion) {
        // Game code wrote the transform: a kinematic body moves there (Bullet works out its velocity from
        // the move), a dynamic one is teleported and keeps its velocity.
        const Frame frame = ComposeFrame(transform);
        SetPose(*b.body, frame);
        if (!b.kinematic) b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
        Wake(b);
        b.poseVersion = version;
        moved = true;
        if (frame.scale != b.scale) {
            b.scale = frame.scale;
            for (ColliderRecord* part : b.parts) part->placementDirty = true;
        }
    }
    bool rebuild = false;
    for (ColliderRecord* part : b.parts) {
        // A part on the body's own object sits still in the body's frame: no need to read its version.
        const uint64_t chain = part->transform == b.transform ? 0 : part->transform->version() - version;
        if (!part->placementDirty && chain == part->poseVersion) continue;
        const Frame frame = PartFrame(b, *part);
        if (frame.scale != part->builtScale) {
            rebuild = true;
            continue;
        }
        part->local = PlaceShape(part->form, frame);
        part->poseVersion = chain;
        part->placementDirty = false;
        b.compound->updateChildTransform(part->childIndex, part->local, true);
        moved = true;
        Wake(b);
    }
    if (rebuild) {
        RebuildCompound(b);
    } else if (moved) {
        PlaceParts(b);
    } else if (b.kinematic && b.restingSteps < 2 && ++b.restingSteps == 2) {
        b.body->forceActivationState(ISLAND_SLEEPING);
    }
    // Contacts report the velocity at the start of the step; only bodies with solid parts have them.
    if (!b.kinematic || b.layers.solid != 0) b.stepStartVelocity = LinearVelocity(b);
    if (b.kinematic) DeferVelocity(b, dt);
}

void PhysicsSystem::Wake(BodyRecord& b) {
    if (!b.kinematic) {
        b.body->activate(true);
        return;
    }
    b.restingSteps = 0;
    // Kinematic bodies never fall asleep on Bullet's timer: only here, when they stand still.
    if (b.body->getActivationState() != DISABLE_DEACTIVATION)
        b.body->forceActivationState(DISABLE_DEACTIVATION);
}

void PhysicsSystem::RetakeLayers() {
    layerChanges_ = LayerNumber::changes();
    for (const auto& record : colliders_) {
        if (record->object->layer == record->layer) continue;
        record->layer = record->object->layer;
        layersMoved_ = true;
    }
}

void PhysicsSystem::RefreshPairsForLayers() {
    layersMoved_ = false;
    matrixVersion_ = Physics::matrixVersion();
    for (const auto& body : bodies_) {
        TakeLayers(*body, SummarizeLayers(body->parts));
        Summarize(*body);
    }
    for (ColliderRecord* record : statics_) {
        ColliderRecord* const self[] = {record};
        record->layers = SummarizeLayers(self);
    }
    bullet_->DropUnwantedPairs();
    for (const auto& body : bodies_) bullet_->FindPairs(*body->body);
    for (ColliderRecord* record : statics_) bullet_->FindPairs(record->collisionObject);
}

void PhysicsSystem::SyncOwnObject(ColliderRecord& r) {
    const uint64_t version = r.transform->version();
    if (version == r.poseVersion) return;
    r.poseVersion = version;
    if (const std::unique_ptr<btCollisionShape> retired = PlaceOwnObject(r)) {
        bullet_->ShapeReplaced(r.collisionObject);
    } else {
        bullet_->Moved(r.collisionObject);
    }
}

void PhysicsSystem::WriteBack(BodyRecord& b) {
    if (b.kinematic || !b.body->isActive()) return;
    const btTransform& pose = b.body->getWorldTransform();
    Transform& transform = *b.transform;
    transform.SetPosition(ToEngine(pose.getOrigin()));
    transform.SetRotation(ToEngine(pose.getRotation()));
    b.poseVersion = transform.version();
    PlaceParts(b);
    // Bullet computed the bounds before moving the body; queries until the next step need the new ones.
    bullet_->Moved(*b.body);
}

BodyRecord* PhysicsSystem::BodyOf(const btBroadphaseProxy& proxy) const {
    const auto id = static_cast<size_t>(proxy.m_collisionFilterMask);
    return id < bodiesById_.size() ? bodiesById_[id] : nullptr;
}

void PhysicsSystem::CollectTriggerPairs() {
    const btBroadphasePairArray& pairs = bullet_->world().getPairCache()->getOverlappingPairArray();
    const int count = pairs.size();
    const auto idOf = [](const btBroadphaseProxy& proxy) {
        return static_cast<size_t>(proxy.m_collisionFilterMask);
    };
    // The static collider a proxy stands for (its filter mask holds no body id), or nullptr.
    const auto staticOf = [](const btBroadphaseProxy& proxy) {
        return proxy.m_collisionFilterMask == 0
                   ? AsColliderRecord(*static_cast<const btCollisionObject*>(proxy.m_clientObject))
                   : nullptr;
    };
    const auto forEachPart = [this](const btBroadphaseProxy& proxy, auto&& visit) {
        if (BodyRecord* body = BodyOf(proxy)) {
            for (ColliderRecord* part : body->parts) visit(*part);
        } else {
            ForEachPart(*static_cast<const btCollisionObject*>(proxy.m_clientObject), visit);
        }
    };
    // Broadphase pairs are only candidates (bounds are padded and go stale). Most are turned down from the
    // dense bounds; the part pairs left are confirmed exactly below.
    candidates_.clear();
    BodyBounds staticBounds[2];
    for (int i = 0; i < count; ++i) {
        // Proxies lie apart in memory, and their body ids lead into the dense arrays: ask for both ahead.
        if (i + kPrefetchAhead < count) {
            Prefetch(pairs[i + kPrefetchAhead].m_pProxy0);
            Prefetch(pairs[i + kPrefetchAhead].m_pProxy1);
        }
        if (i + kPrefetchAhead / 2 < count) {
            for (const btBroadphaseProxy* proxy :
                 {pairs[i + kPrefetchAhead / 2].m_pProxy0, pairs[i + kPrefetchAhead / 2].m_pProxy1}) {
                Prefetch(&bodyBounds_[idOf(*proxy)]);
                Prefetch(&partRecords_[idOf(*proxy)]);
            }
        }
        const btBroadphaseProxy& proxy0 = *pairs[i].m_pProxy0;
        const btBroadphaseProxy& proxy1 = *pairs[i].m_pProxy1;
        if (!((proxy0.m_collisionFilterGroup | proxy1.m_collisionFilterGroup) &
              (proxy_role::kTrigger | proxy_role::kHasTriggers)))
            continue;
        ColliderRecord* const static0 = staticOf(proxy0);
        ColliderRecord* const static1 = staticOf(proxy1);
        // A static collider is one part, whose record is read often enough to stay at hand.
        if (static0) SummarizeBounds(*static0, staticBounds[0]);
        if (static1) SummarizeBounds(*static1, staticBounds[1]);
        const BodyBounds& a = static0 ? staticBounds[0] : bodyBounds_[idOf(proxy0)];
        const BodyBounds& b = static1 ? staticBounds[1] : bodyBounds_[idOf(proxy1)];
        if (a.count == BodyBounds::kThroughRecords || b.count == BodyBounds::kThroughRecords) {
            forEachPart(proxy0, [&](ColliderRecord& partA) {
                forEachPart(proxy1, [&](ColliderRecord& partB) { candidates_.push_back({&partA, &partB}); });
            });
            continue;
        }
        const PartRecords& recordsA = static0 ? PartRecords{static0} : partRecords_[idOf(proxy0)];
        const PartRecords& recordsB = static1 ? PartRecords{static1} : partRecords_[idOf(proxy1)];
        for (uint8_t k = 0; k < a.count; ++k) {
            for (uint8_t m = 0; m < b.count; ++m) {
                if (MayMakeTriggerPair(a.parts[k], b.parts[m]))
                    candidates_.push_back({recordsA[k], recordsB[m]});
            }
        }
    }
    // The layers (which game code may change at any time) were taken at the start of the step.
    for (size_t i = 0; i < candidates_.size(); ++i) {
        if (i + kPrefetchAhead / 2 < candidates_.size()) {
            for (const ColliderRecord* part : candidates_[i + kPrefetchAhead / 2]) PrefetchRecord(*part);
        }
        ColliderRecord& a = *candidates_[i][0];
        ColliderRecord& b = *candidates_[i][1];
        if (TriggerPairCounts(a, b) && Physics::LayersCollide(a.layer, b.layer) && Overlapping(a, b))
            triggers_->Found(a, b);
    }
    triggers_->Settle();
}

void PhysicsSystem::CollectContacts() {
    btCollisionDispatcher& dispatcher = bullet_->dispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const int count = manifold.getNumContacts();
        if (count == 0) continue;
        const btCollisionObject& objectA = *manifold.getBody0();
        const btCollisionObject& objectB = *manifold.getBody1();
        const btManifoldPoint& first = manifold.getContactPoint(0);
        ColliderRecord* a = PartOf(objectA, first.m_index0);
        ColliderRecord* b = PartOf(objectB, first.m_index1);
        if (!a || !b) continue;
        ContactReport report;
        report.first = a;
        report.second = b;
        for (int k = 0; k < count; ++k) {
            const btManifoldPoint& point = manifold.getContactPoint(k);
            // Bullet's normal points from B to A: the impulse on A is along it.
            report.impulseOnFirst += ToEngine(point.m_normalWorldOnB) * point.getAppliedImpulse();
            report.normalOnFirst += ToEngine(point.m_normalWorldOnB);
            report.pointSum += ToEngine(point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f;
            report.touching = report.touching || point.getDistance() <= 0 || point.getAppliedImpulse() > 0;
        }
        report.points = count;
        report.relativeVelocity = StepStartVelocity(objectB) - StepStartVelocity(objectA);
        contacts_->Found(report);
    }
    contacts_->Settle();
}

}  // namespace engine
