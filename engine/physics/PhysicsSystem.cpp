// Colliders and bodies joining and leaving the world's physics, and what their settings mean to Bullet.
#include "engine/physics/PhysicsSystem.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Frame.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeFactory.h"
#include "engine/physics/TriggerTracker.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {
namespace {

// Below this a body would fly apart at the first contact.
constexpr float kLightestBody = 1e-4f;

// Drag takes `drag x step` of the speed each step; Bullet's damping is a fraction lost per second.
float DampingFor(float drag) {
    const float dt = Time::fixedDeltaTime();
    // The clamp keeps the power below in range: a drag of 1 / dt or more (50 at a step of 0.02)
    // keeps no speed and gives damping 1, while a negative drag gives damping 0 instead of
    // speeding the body up.
    const float kept = std::clamp(1.0f - drag * dt, 0.0f, 1.0f);
    // Bullet multiplies the speed by (1 - damping)^dt each step, so the fraction kept per step is
    // raised to the steps in a second. Drag 1 at a step of 0.02 keeps 0.98 per step, 0.98^50 =
    // 0.364 per second, hence damping 0.636.
    return 1.0f - std::pow(kept, 1.0f / dt);
}

// Bullet's per-axis factors: 0 on frozen axes. `firstFlag` is the X flag; Y and Z follow it.
btVector3 Factors(RigidbodyConstraints constraints, RigidbodyConstraints firstFlag) {
    const int flags = static_cast<int>(constraints);
    const int x = static_cast<int>(firstFlag);
    // Relies on the enum giving Y and Z the next two bits after X. With just the Y flag set the
    // result is (1, 0, 1).
    return btVector3(flags & x ? 0.0f : 1.0f, flags & (x << 1) ? 0.0f : 1.0f, flags & (x << 2) ? 0.0f : 1.0f);
}

Vector3 GravityFor(const BodyRecord& body) {
    return body.rigidbody->useGravity() && !body.kinematic ? Physics::kGravity : Vector3(0);
}

// A tree over a compound's children pays off only when there are several to search: most bodies have
// one or two (a body and its sensor), and keeping their tree up to date costs more than looking at both.
bool NeedsChildTree(size_t parts) {
    return parts > 2;
}

int RoleOf(const BodyRecord& body) {
    // A dynamic body with a solid part and a sensor gets 2 | 4 | 8 = 14; one without parts gets 2
    // | 4 | 16 = 22. RebuildCompound compares this number with the one in the proxy to see whether
    // the body must be paired afresh.
    const bool triggers =
        std::any_of(body.parts.begin(), body.parts.end(), [](const ColliderRecord* p) { return p->trigger; });
    return proxy_role::kBody | (body.kinematic ? 0 : proxy_role::kDynamic) |
           (triggers ? proxy_role::kHasTriggers : 0) | (body.parts.empty() ? proxy_role::kInert : 0);
}

// The inertia of a box around the solid parts (what Bullet does for a compound), triggers left out.
btVector3 SolidInertia(const BodyRecord& body, float mass) {
    // Starts inside out, so the first solid part sets both corners. If there is none, min stays
    // above max and the zero inertia returned below makes Bullet treat the body as impossible to
    // turn.
    btVector3 min(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
    btVector3 max = -min;
    for (const ColliderRecord* part : body.parts) {
        if (part->trigger) continue;
        btVector3 partMin, partMax;
        part->shape->getAabb(part->local, partMin, partMax);
        min.setMin(partMin);
        max.setMax(partMax);
    }
    if (min.x() > max.x()) return btVector3(0, 0, 0);
    const btVector3 size = max - min;
    const float x2 = size.x() * size.x(), y2 = size.y() * size.y(), z2 = size.z() * size.z();
    // About each axis a box has mass / 12 times the sum of the other two sides squared: mass 12
    // and sides 1, 2, 3 give (13, 10, 5). Only the size counts, not how far the box lies from the
    // body's origin.
    return btVector3(y2 + z2, x2 + z2, x2 + y2) * (mass / 12.0f);
}

// Brings the parts' world shapes to where the body now is.
void DescribeParts(const BodyRecord& body) {
    const btTransform& pose = body.body->getWorldTransform();
    for (ColliderRecord* part : body.parts)
        DescribePart(part->form, *part->shape, pose, part->local, part->world);
}

}  // namespace

PhysicsSystem::PhysicsSystem()
    : bullet_(std::make_unique<BulletWorld>()),
      triggers_(std::make_unique<TriggerTracker>()),
      contacts_(std::make_unique<ContactTracker>()) {}

PhysicsSystem::~PhysicsSystem() {
    // The components may be gone already (worlds are torn down without hooks), so only Bullet's side of
    // the records is touched; the Bullet world goes first, while the objects it holds still exist.
    for (const auto& r : colliders_) {
        // Static triggers are in the broadphase alone, so they are taken out one by one. Parts of
        // a body never have inWorld set and are passed over.
        if (r->inWorld && r->trigger) bullet_->Remove(r->collisionObject);
    }
    bullet_.reset();
}

PhysicsSystem& PhysicsSystem::Of(const Component& component) {
    World* world = component.object().world();
    assert(world && "only components of live objects take part in physics");
    return world->GetSystem<PhysicsSystem>();
}

// ---------------------------------------------------------------- colliders

void PhysicsSystem::Add(Collider& collider) {
    // A collider has at most one record. The record lives on the heap, so the raw pointers to it
    // in Bullet, in the component and in the lists stay valid when colliders_ grows or is
    // reordered.
    assert(!collider.record_ && "collider registered twice");
    auto record = std::make_unique<ColliderRecord>();
    ColliderRecord& r = *record;
    r.collider = &collider;
    r.serial = collider.creationSerial();
    r.object = &collider.object();
    r.transform = &collider.transform();
    r.index = colliders_.size();
    r.collisionObject.setUserPointer(&r);
    r.collisionObject.setUserIndex(static_cast<int>(NodeKind::Collider));
    collider.record_ = &r;
    colliders_.push_back(std::move(record));
    // Comes last, because attaching can put the object into Bullet, whose callbacks find the
    // record through the user pointer and index set above.
    Attach(r, FindOwner(collider));
}

void PhysicsSystem::Remove(Collider& collider) {
    ColliderRecord& r = *collider.record_;
    // The trackers let go of the record while it is still whole; it is freed at the end of this
    // method.
    triggers_->Forget(r);
    contacts_->Forget(r);
    Detach(r);
    collider.record_ = nullptr;
    const size_t index = r.index;
    // The last record fills the gap. This assignment frees r, which is why its index was read
    // first. If r is itself the last, the self-move leaves it alone and pop_back frees it.
    colliders_[index] = std::move(colliders_.back());
    colliders_[index]->index = index;
    colliders_.pop_back();
}

void PhysicsSystem::Reshape(Collider& collider) {
    ColliderRecord& r = *collider.record_;
    r.shapeStale = true;
    if (r.childIndex >= 0) {
        r.placementDirty = true;
        // A part has no Bullet object of its own in the world, so the body's whole compound is
        // made again. The other parts keep their shapes unless those are stale or their scale
        // changed.
        RebuildCompound(*r.body);
        return;
    }
    // Held until the end of the method, so that the old shape outlives the ShapeReplaced call, in
    // which Bullet drops what it cached about it.
    const std::unique_ptr<btCollisionShape> retired = PlaceOwnObject(r);
    bullet_->ShapeReplaced(r.collisionObject);
}

void PhysicsSystem::ChangeRole(Collider& collider) {
    ColliderRecord& r = *collider.record_;
    // The trigger flag is copied only in Attach, and it decides how a static collider enters
    // Bullet or which role its body has, so the collider leaves and joins again.
    Detach(r);
    Attach(r, FindOwner(collider));
}

BodyRecord* PhysicsSystem::FindOwner(const Collider& collider) const {
    // Starts at the collider's own object, so a body there wins over one further up. Bodies
    // without a record are passed over, which Remove(Rigidbody&) relies on to find the next one
    // up.
    for (const Transform* t = &collider.transform(); t; t = t->parent()) {
        if (const Rigidbody* body = t->object().GetComponent<Rigidbody>(); body && body->record_)
            return body->record_;
    }
    return nullptr;
}

void PhysicsSystem::Attach(ColliderRecord& r, BodyRecord* owner) {
    r.body = owner;
    r.bodyObject = owner && &owner->rigidbody->object() != r.object ? &owner->rigidbody->object() : nullptr;
    r.trigger = r.collider->isTrigger();
    r.layer = r.object->layer;
    if (owner) {
        // Must equal the position in parts: RebuildCompound adds the children in that order, and
        // PartOf turns Bullet's child index back into a record with it.
        r.childIndex = static_cast<int>(owner->parts.size());
        owner->parts.push_back(&r);
        r.placementDirty = true;
        RebuildCompound(*owner);
        return;
    }
    r.staticIndex = statics_.size();
    statics_.push_back(&r);
    // Asleep, Bullet leaves their bounds alone each step; they are refreshed here when they move.
    r.collisionObject.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                        (r.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    r.collisionObject.forceActivationState(ISLAND_SLEEPING);
    // Gives the object its shape and pose, which Bullet needs to work out bounds when it is added
    // below. A shape replaced here can be dropped at once, since the object is not in Bullet at
    // this point.
    PlaceOwnObject(r);
    r.poseVersion = r.transform->version();
    ColliderRecord* const self[] = {&r};
    // Set before the object is added, because the pair rules read it.
    r.layers = SummarizeLayers(self);
    if (r.trigger) {
        bullet_->AddTrigger(r.collisionObject);
    } else {
        bullet_->AddObject(r.collisionObject);
    }
    r.inWorld = true;
}

void PhysicsSystem::Detach(ColliderRecord& r) {
    if (r.body) {
        BodyRecord& body = *r.body;
        const auto index = static_cast<size_t>(r.childIndex);
        // The last part takes over the freed child index. If r is the last, it is written onto
        // itself, and its childIndex is cleared just after.
        body.parts[index] = body.parts.back();
        body.parts[index]->childIndex = static_cast<int>(index);
        body.parts.pop_back();
        r.childIndex = -1;
        r.body = nullptr;
        // Needed even though r is leaving: the old compound still has r's shape as a child, and
        // Remove(Collider&) frees that shape soon after.
        RebuildCompound(body);
        return;
    }
    bullet_->Remove(r.collisionObject);
    r.inWorld = false;
    statics_[r.staticIndex] = statics_.back();
    statics_[r.staticIndex]->staticIndex = r.staticIndex;
    statics_.pop_back();
    r.staticIndex = kNoIndex;
}

std::unique_ptr<btCollisionShape> PhysicsSystem::RebuildShape(ColliderRecord& r, const Vector3& scale) {
    // Handed back instead of freed, because Bullet may still refer to it; the caller decides when
    // it can go. Null the first time.
    std::unique_ptr<btCollisionShape> retired = std::move(r.shape);
    BuiltShape built = BuildShape(*r.collider, scale);
    r.shape = std::move(built.shape);
    r.form = built.form;
    r.shape->setUserPointer(&r);
    // Done for a body's parts too: their object is never in the world, but serves as the probe for
    // exact overlap questions.
    r.collisionObject.setCollisionShape(r.shape.get());
    r.builtScale = scale;
    r.shapeStale = false;
    return retired;
}

std::unique_ptr<btCollisionShape> PhysicsSystem::PlaceOwnObject(ColliderRecord& r) {
    const Frame frame = ComposeFrame(*r.transform);
    std::unique_ptr<btCollisionShape> retired;
    // A collider that only moved keeps its shape; a new one is built when its settings or its
    // lossy scale changed.
    if (r.shapeStale || frame.scale != r.builtScale) retired = RebuildShape(r, frame.scale);
    const btTransform placed = PlaceShape(r.form, frame);
    r.collisionObject.setWorldTransform(placed);
    DescribeShape(r.form, *r.shape, placed, r.world);
    return retired;
}

// ---------------------------------------------------------------- bodies

void PhysicsSystem::Add(Rigidbody& rigidbody) {
    assert(!rigidbody.record_ && "body registered twice");
    auto record = std::make_unique<BodyRecord>();
    BodyRecord& b = *record;
    b.rigidbody = &rigidbody;
    b.transform = &rigidbody.transform();
    if (freeBodyIds_.empty()) {
        // bodiesById_ starts with one null entry, so the first body gets id 1 and 0 stays free to
        // mean no body. The three lists indexed by id must grow together.
        b.id = static_cast<int>(bodiesById_.size());
        bodiesById_.push_back(&b);
        bodyBounds_.emplace_back();
        partRecords_.emplace_back();
    } else {
        b.id = freeBodyIds_.back();
        freeBodyIds_.pop_back();
        bodiesById_[static_cast<size_t>(b.id)] = &b;
        // The id had an earlier owner, whose bounds and parts must not be taken for this body's.
        bodyBounds_[static_cast<size_t>(b.id)] = BodyBounds{};
        partRecords_[static_cast<size_t>(b.id)] = PartRecords{};
    }
    // Clears what the pair rules may still hold for a reused id, until the first part brings real
    // layers.
    TakeLayers(b, LayerSummary{});
    b.kinematic = rigidbody.isKinematic();
    b.index = bodies_.size();
    b.compound = std::make_unique<BodyShape>(NeedsChildTree(0));
    // The mass of 1 is a placeholder that ApplySettings replaces. There is no motion state, so
    // poses are set and read on the body directly.
    b.body = std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(1.0f, nullptr, b.compound.get()));
    b.body->setUserPointer(&b);
    b.body->setUserIndex(static_cast<int>(NodeKind::Body));
    const Frame frame = ComposeFrame(*b.transform);
    b.body->setWorldTransform(ToBullet(frame.position, frame.rotation));
    // Bullet works out a kinematic body's velocity from the step between this pose and the world
    // pose; equal poses make it start at rest.
    b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
    b.scale = frame.scale;
    b.poseVersion = b.transform->version();
    // Must be set before the loop below, since FindOwner ignores bodies without a record.
    rigidbody.record_ = &b;
    if (!b.kinematic) {
        // Velocities given before the body joined are carried over here, ahead of ApplySettings,
        // which then removes them along frozen axes.
        b.body->setLinearVelocity(ToBullet(rigidbody.velocity_));
        b.body->setAngularVelocity(ToBullet(rigidbody.angularVelocity_));
    }
    ApplySettings(b);
    bodies_.push_back(std::move(record));
    AddToWorld(b);
    // Colliders already enabled below this object that have no nearer body now move with this one.
    for (Collider* collider : rigidbody.object().GetComponentsInChildren<Collider>()) {
        ColliderRecord* r = collider->record_;
        // Colliders under a nearer body stay with it, and those without a record join when they
        // are enabled. Each one taken rebuilds the compound, so three colliders mean three
        // rebuilds, with one, two and three parts.
        if (r && r->body != &b && FindOwner(*collider) == &b) {
            Detach(*r);
            Attach(*r, &b);
        }
    }
}

void PhysicsSystem::Remove(Rigidbody& rigidbody) {
    BodyRecord& b = *rigidbody.record_;
    bullet_->Remove(*b.body);
    b.inWorld = false;
    // Cleared before the parts look for a new owner, or FindOwner would lead them back to this
    // body.
    rigidbody.record_ = nullptr;
    bodiesById_[static_cast<size_t>(b.id)] = nullptr;
    freeBodyIds_.push_back(b.id);
    // Its colliders go to the next body up, or become static.
    PartList parts;
    // Parts are unhooked by hand below instead of through Detach, which would rebuild the
    // departing body's compound once for each of them.
    parts.swap(b.parts);
    for (ColliderRecord* part : parts) {
        part->childIndex = -1;
        part->body = nullptr;
    }
    for (ColliderRecord* part : parts) Attach(*part, FindOwner(*part->collider));
    const size_t index = b.index;
    // Frees b, so its index was read beforehand; the last body takes its place.
    bodies_[index] = std::move(bodies_.back());
    bodies_[index]->index = index;
    bodies_.pop_back();
}

void PhysicsSystem::Reconfigure(Rigidbody& rigidbody) {
    BodyRecord& b = *rigidbody.record_;
    if (rigidbody.isKinematic() == b.kinematic) {
        ApplySettings(b);
        return;
    }
    // Kinematic and dynamic bodies pair differently: the broadphase must look at this body afresh.
    bullet_->Remove(*b.body);
    b.kinematic = rigidbody.isKinematic();
    ApplySettings(b);
    // Makes the two poses equal, so that a body turned kinematic does not get a velocity from a
    // pose it had earlier.
    b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
    AddToWorld(b);
}

void PhysicsSystem::ApplySettings(BodyRecord& b) {
    SettleVelocity(b);
    const Rigidbody& settings = *b.rigidbody;
    btRigidBody& body = *b.body;
    int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (b.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags);
    // Zero is Bullet's sign for a mass that no force can move, which suits a kinematic body. A
    // dynamic body set to 0 gets 1e-4 instead, or it would stop being dynamic for Bullet.
    const float mass = b.kinematic ? 0.0f : std::max(settings.mass(), kLightestBody);
    body.setMassProps(mass, b.kinematic ? btVector3(0, 0, 0) : SolidInertia(b, mass));
    // Bullet keeps the world-space inertia separately, turned by the body's pose, and setMassProps
    // changes just the local one.
    body.updateInertiaTensor();
    body.setDamping(DampingFor(settings.drag()), DampingFor(settings.angularDrag()));
    body.setLinearFactor(Factors(settings.constraints(), RigidbodyConstraints::FreezePositionX));
    body.setAngularFactor(Factors(settings.constraints(), RigidbodyConstraints::FreezeRotationX));
    // The factors act on impulses, so speed the body already has along a newly frozen axis would
    // carry on. With X frozen, (3, 4, 0) becomes (0, 4, 0).
    body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
    body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
    body.setGravity(ToBullet(GravityFor(b)));
    b.restingSteps = 0;
    if (b.kinematic) {
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else if (body.getActivationState() == DISABLE_DEACTIVATION) {
        // The plain setter refuses to leave DISABLE_DEACTIVATION, so a body that was kinematic
        // would never fall asleep without the forced one.
        body.forceActivationState(ACTIVE_TAG);
    }
    // A sleeping body would not notice its new settings. The forced form is used because Bullet
    // otherwise skips kinematic bodies.
    body.activate(true);
}

void PhysicsSystem::AddToWorld(BodyRecord& b) {
    // Gravity goes along because Bullet gives a dynamic body the world's own gravity when it is
    // added. The role and id end up in the proxy's filter group and mask.
    bullet_->AddBody(*b.body, GravityFor(b), RoleOf(b), b.id);
    b.inWorld = true;
}

void PhysicsSystem::PlaceParts(BodyRecord& b) {
    DescribeParts(b);
    // The parts, their layers and trigger flags are as last summarized (see RebuildCompound): only the
    // bounds moved.
    MoveBounds(b, bodyBounds_[static_cast<size_t>(b.id)]);
}

void PhysicsSystem::Summarize(const BodyRecord& b) {
    const auto id = static_cast<size_t>(b.id);
    SummarizeBounds(b, bodyBounds_[id]);
    // With kThroughRecords the entry in partRecords_ is left as it was, so it may be read only
    // after checking the count.
    if (bodyBounds_[id].count != BodyBounds::kThroughRecords)
        std::copy(b.parts.begin(), b.parts.end(), partRecords_[id].begin());
}

void PhysicsSystem::TakeLayers(BodyRecord& b, const LayerSummary& layers) {
    // The record and the pair rules each keep a copy, and RebuildCompound detects a change by the
    // record's, so both are set together.
    b.layers = layers;
    bullet_->SetBodyLayers(b.id, layers);
}

Frame PhysicsSystem::PartFrame(const BodyRecord& body, const ColliderRecord& part) {
    // A collider on the body's own object has no transforms in between and starts from the default
    // frame.
    Frame frame = part.transform == body.transform ? Frame{} : ComposeFrame(*part.transform, body.transform);
    // Bullet's body pose has no scale, so the body's scale goes into its parts: under scale 3, a
    // part 2 units along x with scale 1 sits at 6 with scale 3.
    frame.position *= body.scale;
    frame.scale *= body.scale;
    return frame;
}

void PhysicsSystem::RebuildCompound(BodyRecord& b) {
    std::vector<std::unique_ptr<btCollisionShape>> retired;
    auto compound =
        std::make_unique<BodyShape>(NeedsChildTree(b.parts.size()), static_cast<int>(b.parts.size()));
    const uint64_t bodyVersion = b.transform->version();
    for (ColliderRecord* part : b.parts) {
        const Frame frame = PartFrame(b, *part);
        // Has to come before PlaceShape, which reads the form set by the rebuild.
        if (part->shapeStale || frame.scale != part->builtScale)
            retired.push_back(RebuildShape(*part, frame.scale));
        part->local = PlaceShape(part->form, frame);
        // Kept as a difference, so a move that raises both versions alike, from 12 - 9 to 13 - 10,
        // leaves it at 3 and the part need not be placed again.
        part->poseVersion = part->transform->version() - bodyVersion;
        part->placementDirty = false;
        compound->addChildShape(part->local, part->shape.get());
    }
    b.body->setCollisionShape(compound.get());
    // The old compound and shapes live until Bullet has dropped what it cached about them.
    const std::unique_ptr<BodyShape> old = std::move(b.compound);
    b.compound = std::move(compound);
    // Run after the loop, since the inertia is worked out from the shapes and local poses of the
    // new parts.
    ApplySettings(b);
    DescribeParts(b);
    Summarize(b);
    const LayerSummary layers = SummarizeLayers(b.parts);
    // Compared before TakeLayers overwrites the old summary.
    const bool layersChanged = layers != b.layers;
    TakeLayers(b, layers);
    // Outside the world the body has no broadphase handle to read below, and no pairs to correct.
    if (!b.inWorld) return;
    // The first sensor on a dynamic body with a solid part changes its role from 6 to 14, so it is
    // added again and its pairs are found anew.
    if (layersChanged || b.body->getBroadphaseHandle()->m_collisionFilterGroup != RoleOf(b)) {
        // Gaining or losing all colliders or all triggers, or layers, changes which pairs the body takes
        // part in.
        bullet_->Remove(*b.body);
        AddToWorld(b);
    } else {
        // The same pairs still apply, so the body stays in the world and only what Bullet cached
        // about the old shape is dropped.
        bullet_->ShapeReplaced(*b.body);
    }
}

}  // namespace engine
