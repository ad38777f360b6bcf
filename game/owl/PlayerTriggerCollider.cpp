// PlayerTriggerCollider: the probe's memory of what is inside it.
#include "game/owl/PlayerTriggerCollider.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

namespace game {
namespace {

/// The layer of the owl's air test; its colliders are never targets.
constexpr int kAirCheckLayer = 12;

bool Remembered(const engine::Object& candidate) {
    return candidate.layer != kAirCheckLayer && !candidate.CompareTag("ally") &&
           !candidate.CompareTag("neutral") && !candidate.CompareTag("Untagged");
}

}  // namespace

void PlayerTriggerCollider::OnTriggerStay(engine::Collider& other) {
    engine::Object& candidate = other.object();
    if (!candidate.alive() || !Remembered(candidate)) return;
    colobj = &candidate;
    coltag = candidate.tag;
}

void PlayerTriggerCollider::OnTriggerExit(engine::Collider& /*other*/) {
    coltag.clear();
    colobj.reset();
}

void PlayerTriggerCollider::Reflect(engine::TypeBuilder<PlayerTriggerCollider>& t) {
    t.Field("coltag", &PlayerTriggerCollider::coltag).Field("colobj", &PlayerTriggerCollider::colobj);
}

QUEN_REGISTER(PlayerTriggerCollider, engine::Behaviour);

}  // namespace game
