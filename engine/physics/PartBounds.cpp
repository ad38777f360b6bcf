// Dense part bounds from body records, and the quick refusal of trigger pairs.
#include "engine/physics/PartBounds.h"

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/WorldShape.h"

namespace engine {

PartBounds BoundsOf(const ColliderRecord& collider) {
    PartBounds bounds;
    bounds.min = collider.world.min;
    bounds.max = collider.world.max;
    bounds.layer = static_cast<int8_t>(collider.layer >= 0 && collider.layer < 32 ? collider.layer : -1);
    bounds.trigger = collider.trigger;
    return bounds;
}

BodyBounds SummarizeBounds(const BodyRecord& body) {
    if (body.parts.size() > BodyBounds::kInlineParts) return BodyBounds::ThroughRecords();
    BodyBounds bounds;
    bounds.count = static_cast<uint8_t>(body.parts.size());
    for (uint8_t i = 0; i < bounds.count; ++i) bounds.parts[i] = BoundsOf(*body.parts[i]);
    return bounds;
}

BodyBounds SummarizeBounds(const ColliderRecord& collider) {
    BodyBounds bounds;
    bounds.count = 1;
    bounds.parts[0] = BoundsOf(collider);
    return bounds;
}

bool MayMakeTriggerPair(const PartBounds& a, const PartBounds& b) {
    if (!a.trigger && !b.trigger) return false;
    if (a.layer >= 0 && b.layer >= 0 && !Physics::LayersCollide(a.layer, b.layer)) return false;
    // The exact test starts with the same question.
    return BoundsMeet(a.min, a.max, b.min, b.max);
}

}  // namespace engine
