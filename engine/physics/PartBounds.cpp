// Dense part bounds from body records, and the quick refusal of trigger pairs.
#include "engine/physics/PartBounds.h"

#include "engine/physics/PhysicsRecords.h"

namespace engine {

namespace {

// Field by field into place: a part built aside and copied in whole makes the processor wait for its
// small stores before the wide copy can read them.
void TakeBounds(const ColliderRecord& collider, PartBounds& into) {
    into.min = collider.world.min;
    into.max = collider.world.max;
    into.layer = static_cast<int8_t>(collider.layer >= 0 && collider.layer < 32 ? collider.layer : -1);
    into.trigger = collider.trigger;
}

}  // namespace

void SummarizeBounds(const BodyRecord& body, BodyBounds& into) {
    if (body.parts.size() > BodyBounds::kInlineParts) {
        into.count = BodyBounds::kThroughRecords;
        return;
    }
    into.count = static_cast<uint8_t>(body.parts.size());
    for (uint8_t i = 0; i < into.count; ++i) TakeBounds(*body.parts[i], into.parts[i]);
}

void MoveBounds(const BodyRecord& body, BodyBounds& into) {
    if (into.count == BodyBounds::kThroughRecords) return;
    for (uint8_t i = 0; i < into.count; ++i) {
        into.parts[i].min = body.parts[i]->world.min;
        into.parts[i].max = body.parts[i]->world.max;
    }
}

void SummarizeBounds(const ColliderRecord& collider, BodyBounds& into) {
    into.count = 1;
    TakeBounds(collider, into.parts[0]);
}

}  // namespace engine
