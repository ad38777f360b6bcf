// The physics of one world: its colliders and bodies in Bullet, the fixed step and the calls after it.
#pragma once

#include "engine/core/LayerNumber.h"
#include "engine/core/System.h"
#include "engine/physics/PartBounds.h"
#include "engine/physics/Physics.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class btBroadphaseProxy;
class btCollisionObject;
class btCollisionShape;

namespace engine {

class BulletWorld;
class Collider;
class Component;
class ContactTracker;
class Rigidbody;
class TriggerTracker;
struct BodyRecord;
struct ColliderRecord;
struct Frame;
struct LayerSummary;
struct WorldShape;

/// Made on demand per world by the first enabled collider or body. Each fixed step, after FixedUpdate:
///  1. bodies and static colliders whose transforms were written since take their new poses (teleports;
///     kinematic bodies move this way);
///  2. Bullet steps once;
///  3. awake dynamic bodies write their poses back to their transforms;
///  4. trigger overlaps are confirmed exactly; OnTriggerEnter/Stay/Exit go out, then OnCollisionEnter.
/// Work per step grows with the bodies and with the pairs the broadphase finds, plus a version check per
/// static collider.
class PhysicsSystem final : public System {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    /// The physics of the component's world.
    static PhysicsSystem& Of(const Component& component);

    void FixedStep(float dt) override;

    // ---- for the components
    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// A dimension or the centre changed.
    void Reshape(Collider& collider);
    /// The trigger flag changed.
    void ChangeRole(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    /// Mass, drag, gravity, constraints or the kinematic flag changed.
    void Reconfigure(Rigidbody& body);

    // ---- queries (see Physics)
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask,
                 QueryTriggers triggers, RaycastHit& hit);
    void OverlapSphere(const Vector3& center, float radius, uint32_t layerMask, QueryTriggers triggers,
                       std::vector<Collider*>& out);

private:
    // Registration (PhysicsSystem.cpp).
    BodyRecord* FindOwner(const Collider& collider) const;
    void Attach(ColliderRecord& record, BodyRecord* owner);
    void Detach(ColliderRecord& record);
    void RebuildCompound(BodyRecord& body);
    void ApplySettings(BodyRecord& body);
    void AddToWorld(BodyRecord& body);
    std::unique_ptr<btCollisionShape> RebuildShape(ColliderRecord& record, const Vector3& scale);
    std::unique_ptr<btCollisionShape> PlaceOwnObject(ColliderRecord& record);
    /// Where a body's collider sits in the body's (unscaled) frame, with its lossy scale.
    static Frame PartFrame(const BodyRecord& body, const ColliderRecord& part);

    // The step (PhysicsSystem_Step.cpp).
    void SyncBody(BodyRecord& body, float dt);
    /// Makes Bullet step the body again after game code moved it.
    static void Wake(BodyRecord& body);
    /// After some object's layer changed: takes the colliders' layers afresh, noting whether any moved.
    void RetakeLayers();
    /// After layers or the matrix changed: the pair rules see the new layers, and the pairs follow.
    void RefreshPairsForLayers();
    void SyncOwnObject(ColliderRecord& record);
    void WriteBack(BodyRecord& body);
    void CollectTriggerPairs();
    /// The body a broadphase proxy stands for, or nullptr for a static collider.
    BodyRecord* BodyOf(const btBroadphaseProxy& proxy) const;
    void CollectContacts();

    /// Brings a body's parts' world shapes, and their bounds in bodyBounds_, to where the body now is.
    void PlaceParts(BodyRecord& body);
    /// Takes the body's entries in bodyBounds_ and partRecords_ afresh.
    void Summarize(const BodyRecord& body);
    /// Sets the body's layer summary, for its record and for the pair rules.
    void TakeLayers(BodyRecord& body, const LayerSummary& layers);

    // Geometry questions (PhysicsSystem_Queries.cpp).
    bool Overlapping(ColliderRecord& a, ColliderRecord& b);
    bool Overlapping(const WorldShape& shape, btCollisionObject& probe, ColliderRecord& record);
    /// Bullet's exact answer, for shapes our own tests do not cover.
    bool Penetrating(btCollisionObject& a, btCollisionObject& b);
    /// Whether every body's layer summary still matches its parts' objects (no layer changed since the
    /// last step took them).
    bool LayerSummariesCurrent() const { return layerChanges_ == LayerNumber::changes() && !layersMoved_; }
    /// The collider's Bullet object, placed where the collider is (a body's parts only get placed on demand).
    static btCollisionObject& Probe(ColliderRecord& record);

    std::unique_ptr<BulletWorld> bullet_;
    std::vector<std::unique_ptr<ColliderRecord>> colliders_;
    std::vector<std::unique_ptr<BodyRecord>> bodies_;
    /// Colliders without a body, each with a Bullet object of its own: they move only when game code moves
    /// them.
    std::vector<ColliderRecord*> statics_;
    std::unique_ptr<TriggerTracker> triggers_;
    std::unique_ptr<ContactTracker> contacts_;
    std::vector<const btCollisionObject*> queryScratch_;
    /// Bodies by id (index 0 stands for no body): the step's pair loop goes from a broadphase proxy, whose
    /// filter mask holds the id, straight to the record. Ids of removed bodies are handed out again.
    std::vector<BodyRecord*> bodiesById_{nullptr};
    std::vector<int> freeBodyIds_;
    /// By body id like bodiesById_: what the trigger pair loop reads first of each body's parts.
    std::vector<BodyBounds> bodyBounds_{BodyBounds::ThroughRecords()};
    std::vector<PartRecords> partRecords_{PartRecords{}};
    /// The step's part pairs that the bounds did not turn down, confirmed in a second pass that can ask
    /// for their records ahead.
    std::vector<std::array<ColliderRecord*, 2>> candidates_;
    /// Layer changes of live objects seen (LayerNumber::changes); whether a collider's layer changed since
    /// the pairs were last worked out; the matrix version they were worked out with.
    uint64_t layerChanges_ = LayerNumber::changes();
    bool layersMoved_ = false;
    uint64_t matrixVersion_ = Physics::matrixVersion();
};

}  // namespace engine
