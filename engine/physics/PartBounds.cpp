// Dense part bounds from body records, and the quick refusal of trigger pairs.
#include "engine/physics/PartBounds.h"

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/WorldShape.h"

namespace engine {

BodyBounds SummarizeBounds(const BodyRecord& body) {
    if (body.parts.size() > BodyBounds::kInlineParts) return BodyBounds::ThroughRecords();
    BodyBounds bounds;
    bounds.count = static_cast<uint8_t>(body.parts.size());
    for (uint8_t i = 0; i < bounds.count; ++i) {
        const ColliderRecord& part = *body.parts[i];
        PartBounds& p = bounds.parts[i];
        p.min = part.world.min;
        p.max = part.world.max;
        p.layer = static_cast<int8_t>(part.layer >= 0 && part.layer < 32 ? part.layer : -1);
        p.trigger = part.trigger;
    }
    return bounds;
}

bool MayMakeTriggerPair(const PartBounds& a, const PartBounds& b) {
    if (!a.trigger && !b.trigger) return false;
    if (a.layer >= 0 && b.layer >= 0 && !Physics::LayersCollide(a.layer, b.layer)) return false;
    // The exact test starts with the same question.
    return BoundsMeet(a.min, a.max, b.min, b.max);
}

}  // namespace engine
