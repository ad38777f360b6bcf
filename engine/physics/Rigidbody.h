// A body that physics moves (dynamic) or that game code moves through its transform (kinematic).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

namespace engine {

struct BodyRecord;

enum class ForceMode {
    /// A force in newtons, applied over the next physics step.
    Force,
    /// An impulse in newton-seconds, changing the velocity at once.
    Impulse,
};

/// Axes a body may not move along or turn about; flags that combine with |.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
inline RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}

/// Makes its object (and the colliders on it and on children without a body of their own) a moving body.
/// A dynamic body is moved by the physics step, which writes its pose back to the transform after each
/// step; writing the transform teleports it. A kinematic body follows its transform and pushes dynamic
/// bodies out of its way. Setters take effect at once.
class Rigidbody final : public Behaviour {
public:
    Rigidbody() = default;
    /// Copies the configuration and velocity only.
    Rigidbody(const Rigidbody& other);
    Rigidbody& operator=(const Rigidbody&) = delete;

    void OnEnable() override;
    void OnDisable() override;

    /// Units per second, world space. A kinematic body reports how fast its transform moved it.
    Vector3 velocity() const;
    /// Ignored by kinematic bodies.
    void SetVelocity(const Vector3& velocity);
    /// Radians per second, world space.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& velocity);
    /// Pushes a dynamic body through its centre; kinematic bodies ignore it.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);

    float mass() const { return mass_; }
    void SetMass(float mass);
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);
    bool freezeRotation() const;
    void SetFreezeRotation(bool freeze);

    static void Reflect(TypeBuilder<Rigidbody>& t);

private:
    friend class PhysicsSystem;
    void Reconfigure();

    /// Kilograms, above 0. Default 1.
    float mass_ = 1.0f;
    /// Linear drag, 1/seconds: each second the speed loses about this fraction (0 keeps it). Default 0.
    float drag_ = 0.0f;
    /// Angular drag, 1/seconds, like `drag` for turning. Default 0.05.
    float angularDrag_ = 0.05f;
    /// Whether gravity (0, -9.81, 0) pulls the body. Default true.
    bool useGravity_ = true;
    /// Moved by its transform instead of by physics. Default false.
    bool isKinematic_ = false;
    /// Frozen axes. Default None.
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;

    /// Kept while the body is not in a physics world, handed over when it joins.
    Vector3 velocity_{0};
    Vector3 angularVelocity_{0};
    BodyRecord* record_ = nullptr;
};

}  // namespace engine
