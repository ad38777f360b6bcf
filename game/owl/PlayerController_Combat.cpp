// PlayerController: the bite and the three spells.
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Saturating.h"
#include "game/owl/HitFlash.h"
#include "game/owl/PlayerController.h"
#include "game/owl/PlayerTriggerCollider.h"
#include "game/owl/RegisteredAccess.h"

#include <algorithm>

namespace game {
namespace {

/// What a probe remembers, if it still exists and carries one of the two target tags.
engine::Object* TargetOf(const engine::Handle<PlayerTriggerCollider>& probe) {
    if (!probe || !probe->colobj) return nullptr;
    return probe->coltag == "Animal" || probe->coltag == "Bot" ? probe->colobj.get() : nullptr;
}

/// Takes `damage` off a ground animal ("Animal", its BotController's healthCurrent) or an eagle or
/// wizard ("Bot", its Health, and it reacts to the hit).
void Hurt(engine::Object& target, const std::string& tag, int32_t damage) {
    HitFlash::On(target);
    const float loss = -static_cast<float>(damage);
    if (tag == "Animal") {
        AddToRegisteredNumber(target, "BotController", "healthCurrent", loss);
    } else if (AddToRegisteredNumber(target, "Bot", "Health", loss)) {
        CallRegistered(target, "Bot", "GetHit");
    }
}

/// Sets the attack's motion state and throws the owl's body along its nose at `speed` (negative: backward).
void Lunge(PlayerController& owl, int32_t state, float speed) {
    owl.animstate = state;
    auto* body = owl.player ? owl.player->GetComponent<engine::Rigidbody>() : nullptr;
    if (body) body->SetVelocity(owl.player->transform().forward() * speed);
}

}  // namespace

void PlayerController::PlayerAttack() {
    if (eatf != 0 || attackf != 0) return;
    energyCurrent = std::max(SaturatingAdd(energyCurrent, -5), 0);
    attackf = attacktimer;
    if (PTC && (PTC->coltag == "Animal" || PTC->coltag == "Bot")) {
        // A remembered object destroyed since takes no damage, but the bite still sounds.
        if (PTC->colobj) Hurt(*PTC->colobj, PTC->coltag, Damage);
        SoundPlay("owl_attack");
    }
    Lunge(*this, 4, attackSpeed);
}

void PlayerController::SpellHeal() {
    if (energyCurrent < 80 || waterCurrent < 30) return;
    energyCurrent -= 80;
    waterCurrent -= 30;
    healthCurrent = std::min(SaturatingAdd(healthCurrent, healthMax / 2), healthMax);
}

void PlayerController::SpellBeckAttack() {
    if (eatf != 0 || attackf != 0 || energyCurrent < 25 || waterCurrent < 15) return;
    energyCurrent -= 25;
    waterCurrent -= 15;
    if (engine::Object* target = TargetOf(PTCBack)) {
        Hurt(*target, PTCBack->coltag, 2 * Damage);
        // Its backward motion has no bite clip to sound it, so the hit is heard here.
        SoundPlay("owl_attack");
    }
    Lunge(*this, 6, -attackSpeed);
}

void PlayerController::SpellSwipe() {
    if (energyCurrent < 45 || waterCurrent < 40 || eatf != 0 || attackf != 0) return;
    waterCurrent -= 40;
    energyCurrent -= 45;
    attackf = attacktimer;
    if (engine::Object* target = TargetOf(PTC)) Hurt(*target, PTC->coltag, 2 * Damage);
    Lunge(*this, 4, attackSpeed);
}

}  // namespace game
