// Base of every collider: the trigger flag, the centre offset and the link to the world's physics.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

#include <cstdint>

namespace engine {

class Rigidbody;
struct ColliderRecord;

enum class ColliderKind { Sphere, Capsule, Box, Terrain };

/// A shape that physics collides, triggers and casts rays against; it follows its object's transform.
/// It belongs to the Rigidbody on its object or, failing that, on the nearest ancestor; without one it
/// is static. Trigger and collision calls go to every behaviour (enabled or not) of its object and, for a
/// collider on a child of its body, of the body's object too. Disabling it (or its object) forgets its
/// contacts without exit calls. Changes made through the setters take effect at once.
class Collider : public Behaviour {
public:
    Collider() = default;
    /// Copies the configuration only; the copy registers itself when enabled.
    Collider(const Collider& other);
    Collider& operator=(const Collider&) = delete;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& center);
    /// The body this collider moves with, or nullptr for a static collider (or one not enabled).
    Rigidbody* attachedRigidbody() const;
    virtual ColliderKind kind() const = 0;
    /// Place in creation order; trigger and collision calls are ordered by it.
    uint32_t creationSerial() const { return serial_; }

    static void Reflect(TypeBuilder<Collider>& t);

protected:
    /// Rebuilds the physics shape after a dimension changed.
    void ShapeChanged();

private:
    friend class PhysicsSystem;
    /// Whether the collider only reports overlaps (OnTrigger calls) instead of colliding. Default false.
    bool isTrigger_ = false;
    /// Offset of the shape from the object's origin, in the object's local units. Default (0, 0, 0).
    Vector3 center_{0};
    uint32_t serial_ = 0;
    ColliderRecord* record_ = nullptr;
};

}  // namespace engine
