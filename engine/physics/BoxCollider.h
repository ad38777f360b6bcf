// A box-shaped collider.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A box aligned with the object's axes; its size follows the object's scale axis by axis.
class BoxCollider final : public Collider {
public:
    ColliderKind kind() const override { return ColliderKind::Box; }
    Vector3 size() const { return size_; }
    void SetSize(const Vector3& size);

    static void Reflect(TypeBuilder<BoxCollider>& t);

private:
    /// Full edge lengths in local units before scaling. Default (1, 1, 1).
    Vector3 size_{1};
};

}  // namespace engine
