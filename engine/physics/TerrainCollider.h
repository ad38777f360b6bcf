// The collider of a terrain: the very heights its Terrain component holds.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class Terrain;

/// Collides and casts rays against the height field of the Terrain on the same object. Like the terrain,
/// it ignores the object's rotation and scale. Without a Terrain it logs an error and collides with nothing.
class TerrainCollider final : public Collider {
public:
    ColliderKind kind() const override { return ColliderKind::Terrain; }
    /// The Terrain on the same object, or nullptr.
    Terrain* terrain() const;

private:
    friend class Terrain;
    void HeightsChanged() { ShapeChanged(); }
};

}  // namespace engine
