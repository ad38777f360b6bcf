// Collider settings, creation order and registration with the world's physics.
#include "engine/physics/Collider.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
// Holds the settings common to colliders and passes changes to the world's physics system.
// Enabling adds the collider there and disabling removes it. While record_ is null, setters only
// store their value. Awake numbers colliders from this process-wide counter, starting at 1, so a
// later Awake gives a higher serial.
uint32_t gLastSerial = 0;
}

// Copies the settings but neither the serial nor the record, which belong to the source collider.
Collider::Collider(const Collider& other)
    : Behaviour(other), isTrigger_(other.isTrigger_), center_(other.center_) {}

void Collider::Awake() {
    serial_ = ++gLastSerial;
}

void Collider::OnEnable() {
    PhysicsSystem::Of(*this).Add(*this);
}

void Collider::OnDisable() {
    if (record_) PhysicsSystem::Of(*this).Remove(*this);
}

void Collider::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    if (record_) PhysicsSystem::Of(*this).ChangeRole(*this);
}

void Collider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (record_) PhysicsSystem::Of(*this).Reshape(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // Null without a record, and also when the record has no body.
    return record_ && record_->body ? record_->body->rigidbody : nullptr;
}

void Collider::Reflect(TypeBuilder<Collider>& t) {
    t.Property<bool>(
        "isTrigger", [](const Collider& c) { return c.isTrigger(); },
        [](Collider& c, const bool& v) { c.SetIsTrigger(v); });
    t.Property<Vector3>(
        "center", [](const Collider& c) { return c.center(); },
        [](Collider& c, const Vector3& v) { c.SetCenter(v); });
}

QUEN_REGISTER(Collider, Behaviour);

}  // namespace engine
