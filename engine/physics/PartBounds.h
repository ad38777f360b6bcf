// The little of a body's parts that decides most trigger pair tests, kept dense by body id.
#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WorldShape.h"

#include <array>
#include <cstdint>

namespace engine {

struct BodyRecord;
struct ColliderRecord;

/// A part's world bounds, trigger flag and layer (-1 for a layer outside 0-31, which meets everything).
struct PartBounds {
    Vector3 min{0};
    Vector3 max{0};
    int8_t layer = 0;
    bool trigger = false;
};

/// The parts of one body as the trigger pair loop first looks at them. Most broadphase pairs are stale or
/// padded and most part pairs cannot count (two solids, or layers that ignore each other): two of these,
/// side by side in one array, turn them down without the walk through records, parts lists and shapes.
/// Bodies with more parts than fit here are looked at through their records.
struct alignas(64) BodyBounds {
    static constexpr uint8_t kInlineParts = 2;
    static constexpr uint8_t kThroughRecords = 0xFF;
    PartBounds parts[kInlineParts];
    /// How many of `parts` hold the body's parts, or kThroughRecords.
    uint8_t count = 0;

    static BodyBounds ThroughRecords() {
        BodyBounds bounds;
        bounds.count = kThroughRecords;
        return bounds;
    }
};

/// The records of a body's parts in BodyBounds order, for the pairs the bounds do not turn down.
using PartRecords = std::array<ColliderRecord*, BodyBounds::kInlineParts>;

/// Takes the body's parts as they are now (world shapes, trigger flags and layers as last taken).
void SummarizeBounds(const BodyRecord& body, BodyBounds& into);
/// Takes only the parts' world bounds afresh, after the body moved.
void MoveBounds(const BodyRecord& body, BodyBounds& into);
/// A static collider seen as a body of one part.
void SummarizeBounds(const ColliderRecord& collider, BodyBounds& into);

/// Whether two parts of different bodies may make a trigger pair; when not, the exact test would say no.
/// Inline, in the order that turns most pairs down soonest: most part pairs of a stale or padded body pair
/// are apart, and the matrix is read only for those that meet.
inline bool MayMakeTriggerPair(const PartBounds& a, const PartBounds& b) {
    // The exact test starts with the same bounds question.
    return (a.trigger || b.trigger) && BoundsMeet(a.min, a.max, b.min, b.max) &&
           (a.layer < 0 || b.layer < 0 || Physics::LayersCollide(a.layer, b.layer));
}

}  // namespace engine
