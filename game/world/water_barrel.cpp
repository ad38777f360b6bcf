// water_barrel: emptying and refilling.
#include "game/world/water_barrel.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/owl/PlayerController.h"

namespace game {

void water_barrel::Use() {
    enable = false;
    // The name must match the one registered in Reflect.
    StartCoroutine("wait");
}

engine::Routine water_barrel::wait() {
    // The barrel is hidden before the first wait, so it is already out of use while the timer
    // runs.
    Show(false);
    if (auto* owl = object().world() ? object().world()->FindObjectOfType<PlayerController>() : nullptr) {
        if (owl->btnFood) owl->btnFood->SetActive(false);
    }
    // `time` is read once here; changing it during the wait does not move the refill.
    co_await engine::WaitForSeconds{static_cast<float>(time)};
    Show(true);
}

void water_barrel::Show(bool full) {
    // Renderer and collider are each optional, but the tag changes in either case, so a barrel
    // without them still stops counting as water.
    if (auto* renderer = GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(full);
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(full);
    object().tag = full ? "water" : "Untagged";
}

void water_barrel::Reflect(engine::TypeBuilder<water_barrel>& t) {
    t.Field("time", &water_barrel::time).Field("enable", &water_barrel::enable);
    t.Field("global_water", &water_barrel::global_water);
    t.Method("Use", &water_barrel::Use).Method("wait", &water_barrel::wait);
}

QUEN_REGISTER(water_barrel, engine::Behaviour);

}  // namespace game
