// A ball-shaped collider.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A sphere around the object's origin plus the centre offset. Its radius grows with the largest axis
/// of the object's scale.
class SphereCollider final : public Collider {
public:
    ColliderKind kind() const override { return ColliderKind::Sphere; }
    float radius() const { return radius_; }
    void SetRadius(float radius);

    static void Reflect(TypeBuilder<SphereCollider>& t);

private:
    /// Units before scaling. Default 0.5.
    float radius_ = 0.5f;
};

}  // namespace engine
