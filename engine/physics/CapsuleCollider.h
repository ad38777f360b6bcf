// A pill-shaped collider: a cylinder with half-sphere ends.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// The local axis a capsule runs along.
enum class CapsuleDirection { X = 0, Y = 1, Z = 2 };

/// A capsule along one local axis. Radius and height grow with the largest axis of the object's scale.
class CapsuleCollider final : public Collider {
public:
    ColliderKind kind() const override { return ColliderKind::Capsule; }
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    CapsuleDirection direction() const { return direction_; }
    void SetDirection(CapsuleDirection direction);

    static void Reflect(TypeBuilder<CapsuleCollider>& t);

private:
    /// Units before scaling. Default 0.5.
    float radius_ = 0.5f;
    /// End to end, caps included, units before scaling; below twice the radius it is a sphere. Default 2.
    float height_ = 2.0f;
    /// The axis: "X", "Y" (default) or "Z" (or 0, 1, 2).
    CapsuleDirection direction_ = CapsuleDirection::Y;
};

}  // namespace engine
