// Which layers a broadphase entry's colliders are on, and which layers they meet.
#pragma once

#include <cstdint>
#include <span>

namespace engine {

struct ColliderRecord;

/// The layers of one broadphase entry (a static collider, or all parts of a body), solid and trigger
/// colliders apart, and the layers each kind meets under the collision matrix. The pair rules read it to
/// leave out pairs that the matrix rules out, such as a sensor and a ground that it ignores.
struct LayerSummary {
    uint32_t solid = 0;
    uint32_t trigger = 0;
    uint32_t solidMeets = 0;
    uint32_t triggerMeets = 0;

    bool operator==(const LayerSummary&) const = default;
    /// Whether some pair of colliders of the two may count: a trigger meeting anything of the other, or,
    /// when `contacts` (a dynamic body takes part), two solids meeting.
    bool Meets(const LayerSummary& other, bool contacts) const {
        return (triggerMeets & (other.solid | other.trigger)) || (other.triggerMeets & (solid | trigger)) ||
               (contacts && (solidMeets & other.solid));
    }
};

/// The summary of these colliders, from the layers they were last synced with (ColliderRecord::layer).
LayerSummary SummarizeLayers(std::span<ColliderRecord* const> colliders);

}  // namespace engine
