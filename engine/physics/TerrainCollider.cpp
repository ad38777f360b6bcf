// The terrain collider's link to its Terrain.
#include "engine/physics/TerrainCollider.h"

#include "engine/core/Object.h"
#include "engine/physics/Terrain.h"

namespace engine {

Terrain* TerrainCollider::terrain() const {
    Terrain* found = GetComponent<Terrain>();
    return found && !found->destroyed_ ? found : nullptr;
}

QUEN_REGISTER_PLAIN(TerrainCollider, Collider);

}  // namespace engine
