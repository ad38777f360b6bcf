// What the physics system keeps for each enabled collider and body (internal to engine/physics).
#pragma once

#include "engine/core/BlockPool.h"
#include "engine/core/Math.h"
#include "engine/physics/BodyShape.h"
#include "engine/physics/KinematicVelocity.h"
#include "engine/physics/LayerSummary.h"
#include "engine/physics/ShapeFactory.h"
#include "engine/physics/WorldShape.h"

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace engine {

class Collider;
class Object;
class Rigidbody;
class Transform;
struct BodyRecord;
struct ColliderRecord;

/// A body's parts; in the block pool, beside the records.
using PartList = std::vector<ColliderRecord*, PoolAllocator<ColliderRecord*>>;

/// Bullet objects carry their record in the user pointer and say which kind it is in the user index.
enum class NodeKind : int { Collider = 1, Body = 2 };

/// What a broadphase proxy's collision filter group says about its object, so that the pair rules and
/// the per-pair loops never leave the proxy. The filter mask holds the body's id (0 for static colliders).
namespace proxy_role {
/// A static trigger.
inline constexpr int kTrigger = 1;
/// A body, dynamic or kinematic.
inline constexpr int kBody = 2;
inline constexpr int kDynamic = 4;
/// A body with trigger colliders among its parts.
inline constexpr int kHasTriggers = 8;
/// A body without colliders: nothing to meet.
inline constexpr int kInert = 16;
}  // namespace proxy_role

inline constexpr uint64_t kNeverSynced = std::numeric_limits<uint64_t>::max();
inline constexpr size_t kNoIndex = std::numeric_limits<size_t>::max();

// Cache-line aligned: what every step reads of a record (its pair tests and the check whether a body's
// part moved) fills the first line; what placing a moved part reads (where it sits on its body, its shape)
// and writes (its world shape) follows, in that order, so that the step walks a few lines in a row.
struct alignas(64) ColliderRecord : Pooled {
    Collider* collider = nullptr;
    /// Cached from the component, which never changes them: its creation serial, object and transform.
    uint32_t serial = 0;
    /// The collider's trigger flag as it was when attached.
    bool trigger = false;
    /// A body's part: whether where it sits in the body's frame must be worked out again (see `local`).
    bool placementDirty = true;
    /// Its object's layer as of the last step (or attaching); the step's pair tests read this copy.
    int layer = 0;
    Transform* transform = nullptr;
    /// Transform version the Bullet pose was taken at (static colliders), or the version of the chain
    /// between the collider and its body (a body's parts).
    uint64_t poseVersion = kNeverSynced;
    /// The body it moves with, or nullptr when static; and that body's object when it is another object
    /// (trigger and collision calls go there too).
    BodyRecord* body = nullptr;
    Object* bodyObject = nullptr;
    Object* object = nullptr;
    /// A body's part: where it sits in the body's frame.
    btTransform local = btTransform::getIdentity();
    std::unique_ptr<btCollisionShape> shape;
    ShapeForm form;
    /// Where the shape is now; kept up to date whenever its Bullet pose changes.
    WorldShape world;
    /// Static colliders: the pair rules' view of its layer.
    LayerSummary layers;
    /// The scale the shape was built for, and whether the collider's settings changed since.
    Vector3 builtScale{std::numeric_limits<float>::quiet_NaN()};
    bool shapeStale = true;
    /// Index in the body's compound shape and parts list, for colliders of a body.
    int childIndex = -1;
    /// Index in PhysicsSystem::statics_ while static.
    size_t staticIndex = kNoIndex;
    /// Index in PhysicsSystem::colliders_.
    size_t index = kNoIndex;
    /// Static colliders: in the Bullet world (solid) or its broadphase (trigger). A body's parts live in
    /// the body's compound shape; for them this is a probe placed where the shape is, for exact overlap
    /// questions.
    btCollisionObject collisionObject;
    bool inWorld = false;
};

struct BodyRecord : Pooled {
    Rigidbody* rigidbody = nullptr;
    Transform* transform = nullptr;
    /// Stands for the body in proxies' filter masks; unique within the world.
    int id = 0;
    std::unique_ptr<BodyShape> compound;
    std::unique_ptr<btRigidBody> body;
    /// Its colliders, solid and trigger, in compound child order. Triggers are children too, so that one
    /// broadphase entry covers the whole body; Bullet's narrowphase is kept away from them.
    PartList parts;
    /// The pair rules' view of its parts' layers.
    LayerSummary layers;
    bool kinematic = false;
    bool inWorld = false;
    /// Index in PhysicsSystem::bodies_.
    size_t index = kNoIndex;
    /// Transform version at the last teleport or write-back; a different version means game code moved it.
    uint64_t poseVersion = kNeverSynced;
    /// Lossy scale of the body's object when its colliders were placed.
    Vector3 scale{1};
    /// Kinematic bodies: steps in a row that game code did not move it. After one such step Bullet has
    /// worked out its velocity as zero, and from the next it sleeps, costing Bullet's step nothing, until
    /// it moves again.
    int restingSteps = 0;
    /// Velocity before the current step, for collision reports (bodies that may have contacts only).
    Vector3 stepStartVelocity{0};
    DeferredVelocity deferredVelocity;
};

inline ColliderRecord* AsColliderRecord(const btCollisionObject& object) {
    return object.getUserIndex() == static_cast<int>(NodeKind::Collider)
               ? static_cast<ColliderRecord*>(object.getUserPointer())
               : nullptr;
}

inline BodyRecord* AsBodyRecord(const btCollisionObject& object) {
    return object.getUserIndex() == static_cast<int>(NodeKind::Body)
               ? static_cast<BodyRecord*>(object.getUserPointer())
               : nullptr;
}

/// The collider a Bullet object stands for; for a body, the part at `childIndex` of its compound.
inline ColliderRecord* PartOf(const btCollisionObject& object, int childIndex) {
    if (const BodyRecord* body = AsBodyRecord(object)) {
        return childIndex >= 0 && static_cast<size_t>(childIndex) < body->parts.size()
                   ? body->parts[static_cast<size_t>(childIndex)]
                   : nullptr;
    }
    return AsColliderRecord(object);
}

/// Calls `visit` with each collider a Bullet object stands for: itself, or every part of a body.
template <class Visit>
void ForEachPart(const btCollisionObject& object, Visit&& visit) {
    if (BodyRecord* body = AsBodyRecord(object)) {
        for (ColliderRecord* part : body->parts) visit(*part);
    } else if (ColliderRecord* record = AsColliderRecord(object)) {
        visit(*record);
    }
}

}  // namespace engine
