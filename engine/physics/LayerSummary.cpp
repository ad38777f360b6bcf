// Layer summaries from colliders' layers and the collision matrix.
#include "engine/physics/LayerSummary.h"

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsRecords.h"

namespace engine {

LayerSummary SummarizeLayers(std::span<ColliderRecord* const> colliders) {
    LayerSummary summary;
    for (const ColliderRecord* c : colliders) {
        const bool valid = c->layer >= 0 && c->layer < 32;
        // A layer out of range meets everything, as the matrix says of it.
        const uint32_t bit = valid ? 1u << c->layer : ~0u;
        const uint32_t meets = valid ? Physics::LayersMeeting(bit) : ~0u;
        (c->trigger ? summary.trigger : summary.solid) |= bit;
        (c->trigger ? summary.triggerMeets : summary.solidMeets) |= meets;
    }
    return summary;
}

}  // namespace engine
