// HitFlash: tinting a hurt creature's models and giving their colours back.
#include "game/owl/HitFlash.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

namespace game {

// Tints every mesh renderer under a creature and puts the saved colours back when the time runs
// out or the component is disabled. The saved list doubles as the sign that a flash is running: a
// further hit finds it filled and only restarts the timer, so a tinted colour is never saved as an
// original or multiplied twice.
void HitFlash::On(engine::Object& target) {
    auto* flash = target.GetComponent<HitFlash>();
    if (!flash) flash = target.AddComponent<HitFlash>();
    if (!flash) return;
    if (flash->tinted_.empty()) {
        for (engine::MeshRenderer* renderer : target.GetComponentsInChildren<engine::MeshRenderer>()) {
            flash->tinted_.push_back({renderer, renderer->color});
            renderer->color = renderer->color * flash->tint;
        }
    }
    flash->remaining = flash->seconds;
}

void HitFlash::Update() {
    if (remaining <= 0) return;
    remaining -= engine::Time::unscaledDeltaTime();
    if (remaining <= 0) Restore();
}

void HitFlash::OnDisable() {
    // Update no longer counts down once disabled, so the colours have to be returned here.
    Restore();
}

void HitFlash::Restore() {
    remaining = 0;
    for (const Tinted& t : tinted_) {
        // The handle is tested because a renderer may have been destroyed during the flash.
        if (t.renderer) t.renderer->color = t.original;
    }
    tinted_.clear();
}

void HitFlash::Reflect(engine::TypeBuilder<HitFlash>& t) {
    t.Field("tint", &HitFlash::tint)
        .Field("seconds", &HitFlash::seconds)
        .Field("remaining", &HitFlash::remaining);
}

QUEN_REGISTER(HitFlash, engine::Behaviour);

}  // namespace game
