// Rigid body settings, velocity and forces, handed to the world's physics.
#include "engine/physics/Rigidbody.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

// Holds a body's settings and motion and passes them to the PhysicsSystem while the body is in the
// world. record_ decides which state counts: without it the fields do, with it velocities are read
// from the Bullet body. Setters store the value first and then pass it on, so a change made while
// disabled stays in the fields. Copying reads velocities through the accessors, so a copy of a
// moving body gets its current motion, but record_ is not copied.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Behaviour(other),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      useGravity_(other.useGravity_),
      isKinematic_(other.isKinematic_),
      constraints_(other.constraints_),
      velocity_(other.velocity()),
      angularVelocity_(other.angularVelocity()) {}

void Rigidbody::OnEnable() {
    PhysicsSystem::Of(*this).Add(*this);
}

void Rigidbody::OnDisable() {
    if (!record_) return;
    // Keep the motion so that enabling the body again carries on from here.
    velocity_ = velocity();
    angularVelocity_ = angularVelocity();
    // Must come after both reads, which need the record and its Bullet body.
    PhysicsSystem::Of(*this).Remove(*this);
}

// The step puts off working out a kinematic body's velocity, so it is settled first; otherwise
// Bullet could return an older value.
Vector3 Rigidbody::velocity() const {
    if (!record_) return velocity_;
    SettleVelocity(*record_);
    return ToEngine(record_->body->getLinearVelocity());
}

// For a kinematic body only the field changes: its motion comes from its transform, and velocity()
// goes on reading Bullet while the record exists.
void Rigidbody::SetVelocity(const Vector3& velocity) {
    velocity_ = velocity;
    if (!record_ || isKinematic_) return;
    // Bullet's factors hold back forces, not velocities written directly: frozen axes are cleared here.
    record_->body->setLinearVelocity(ToBullet(velocity) * record_->body->getLinearFactor());
    // Bullet doesn't move a sleeping body, so without this the new velocity would have no effect
    // until something else woke it.
    record_->body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    if (!record_) return angularVelocity_;
    SettleVelocity(*record_);
    return ToEngine(record_->body->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    angularVelocity_ = velocity;
    if (!record_ || isKinematic_) return;
    // With rotation about X and Z frozen the factor is (0, 1, 0), so (1, 2, 3) becomes (0, 2, 0).
    record_->body->setAngularVelocity(ToBullet(velocity) * record_->body->getAngularFactor());
    record_->body->activate(true);
}

// Nothing is stored here, so a push on a disabled or kinematic body is lost, not saved for later.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!record_ || isKinematic_) return;
    // An impulse changes the velocity at once by impulse / mass: 10 on a mass of 2 adds 5.
    if (mode == ForceMode::Impulse) {
        record_->body->applyCentralImpulse(ToBullet(force));
    } else {
        // A force is summed up and acts over the next step: 10 on a mass of 2 for 0.02 s adds 0.1.
        record_->body->applyCentralForce(ToBullet(force));
    }
    record_->body->activate(true);
}

// The field is set before Reconfigure, which hands over this object and not the new value. The
// setters below keep the same order.
void Rigidbody::SetMass(float mass) {
    mass_ = mass;
    Reconfigure();
}

void Rigidbody::SetDrag(float drag) {
    drag_ = drag;
    Reconfigure();
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    Reconfigure();
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    Reconfigure();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    isKinematic_ = kinematic;
    Reconfigure();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    Reconfigure();
}

// True only when all three axes are frozen: X and Y alone give 48 & 112 = 48, which is not 112.
bool Rigidbody::freezeRotation() const {
    const int rotation = static_cast<int>(RigidbodyConstraints::FreezeRotation);
    return (static_cast<int>(constraints_) & rotation) == rotation;
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    const int rotation = static_cast<int>(RigidbodyConstraints::FreezeRotation);
    const int flags = static_cast<int>(constraints_);
    // Position bits are kept either way: unfreezing 126 leaves 14. Unfreezing also clears an axis
    // that was frozen on its own.
    SetConstraints(static_cast<RigidbodyConstraints>(freeze ? flags | rotation : flags & ~rotation));
}

void Rigidbody::Reconfigure() {
    if (record_) PhysicsSystem::Of(*this).Reconfigure(*this);
}

// Writes go through the setters, not the fields, so a change made by reflection also reaches a
// body that is being simulated.
void Rigidbody::Reflect(TypeBuilder<Rigidbody>& t) {
    t.Property<float>(
        "mass", [](const Rigidbody& b) { return b.mass(); },
        [](Rigidbody& b, const float& v) { b.SetMass(v); });
    t.Property<float>(
        "drag", [](const Rigidbody& b) { return b.drag(); },
        [](Rigidbody& b, const float& v) { b.SetDrag(v); });
    t.Property<float>(
        "angularDrag", [](const Rigidbody& b) { return b.angularDrag(); },
        [](Rigidbody& b, const float& v) { b.SetAngularDrag(v); });
    t.Property<bool>(
        "useGravity", [](const Rigidbody& b) { return b.useGravity(); },
        [](Rigidbody& b, const bool& v) { b.SetUseGravity(v); });
    t.Property<bool>(
        "isKinematic", [](const Rigidbody& b) { return b.isKinematic(); },
        [](Rigidbody& b, const bool& v) { b.SetIsKinematic(v); });
    t.Property<RigidbodyConstraints>(
        "constraints", [](const Rigidbody& b) { return b.constraints(); },
        [](Rigidbody& b, const RigidbodyConstraints& v) { b.SetConstraints(v); });
    t.Property<Vector3>(
        "velocity", [](const Rigidbody& b) { return b.velocity(); },
        [](Rigidbody& b, const Vector3& v) { b.SetVelocity(v); });
}

QUEN_REGISTER(Rigidbody, Behaviour);

namespace {
// The constant exists only so that its initialiser runs during static initialisation and registers
// the names.
const bool kConstraintNames = [] {
    // The values are written out by hand and must be kept equal to the enum's. The combined names
    // are sums of single bits: 2 + 4 + 8 = 14, 16 + 32 + 64 = 112, and both together 126.
    TypeRegistry::Get().AddEnum(typeid(RigidbodyConstraints),
                                {{"None", 0},
                                 {"FreezePositionX", 2},
                                 {"FreezePositionY", 4},
                                 {"FreezePositionZ", 8},
                                 {"FreezeRotationX", 16},
                                 {"FreezeRotationY", 32},
                                 {"FreezeRotationZ", 64},
                                 {"FreezePosition", 14},
                                 {"FreezeRotation", 112},
                                 {"FreezeAll", 126}},
                                /*flags=*/true);
    return true;
}();
}  // namespace

}  // namespace engine
