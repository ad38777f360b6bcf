// airChecker: layer-12 contacts onto the owl's inair flag.
#include "game/owl/airChecker.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/owl/PlayerController.h"

namespace game {
namespace {

// Clears the controller's inair flag while a layer-12 collider is reported inside the trigger and
// sets it when one leaves. Start looks up the controller; without it both handlers do nothing.
constexpr int kAirCheckLayer = 12;

bool OnAirCheckLayer(const engine::Collider& other) {
    return other.object().layer == kAirCheckLayer;
}

}  // namespace

void airChecker::Start() {
    engine::Object* manager = engine::Object::Find("GameManager");
    pl = manager ? manager->GetComponent<PlayerController>() : nullptr;
}

void airChecker::OnTriggerStay(engine::Collider& other) {
    if (pl && OnAirCheckLayer(other)) pl->inair = false;
}

void airChecker::OnTriggerExit(engine::Collider& other) {
    // With two such colliders inside, one leaving sets the flag until the next stay report of the
    // other clears it.
    if (pl && OnAirCheckLayer(other)) pl->inair = true;
}

void airChecker::Reflect(engine::TypeBuilder<airChecker>& t) {
    t.Field("pl", &airChecker::pl);
}

QUEN_REGISTER(airChecker, engine::Behaviour);

}  // namespace game
