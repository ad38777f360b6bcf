// The common face of eagles and wizards: health, full health, aggression and the reaction to a hit.
#pragma once

#include "engine/core/Reflect.h"

namespace game {

/// Base of the flying and magic creatures. The owl's bite and spells lower `Health` and call `GetHit`
/// on objects tagged "Bot"; health bars and quests read `Health` and `HealthMax`, the radar `Agressive`.
/// The base holds nothing: it reads 0 and false and ignores writes until a creature overrides them.
class Bot : public engine::Behaviour {
public:
    virtual float Health() const { return 0; }
    virtual void SetHealth(float /*value*/) {}
    virtual float HealthMax() const { return 0; }
    virtual void SetHealthMax(float /*value*/) {}
    virtual bool Agressive() const { return false; }
    virtual void SetAgressive(bool /*value*/) {}
    /// The creature's reaction to a hit from the owl.
    virtual void GetHit() {}

    static void Reflect(engine::TypeBuilder<Bot>& t);
};

}  // namespace game
