// What the floating health bars share: the fraction shown, the two scaled parts, facing the camera.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "game/creatures/QuestCreatureOf.h"

#include <algorithm>

namespace game {

/// A bar over a creature (`botc`): every frame, in any game state, `ind` (the filled part) is scaled
/// to the fraction of health left along its local x, `indb` (the empty part) to the rest, and the bar
/// turns its forward axis to the object "Camera". The parts' pivots sit at the bar's ends, so each
/// fills from its own side.
template <class Creature>
class HealthBar : public engine::Behaviour {
public:
    void Awake() override { p = engine::Object::Find("Camera"); }
    void Update() override {
        if (botc) {
            const float full = FullHealthOf(*botc);
            // Health over full health, kept from going negative (a full health of 0 shows an empty bar).
            proc = std::max(full != 0 ? HealthOf(*botc) / full : 0.0f, 0.0f);
        }
        if (ind) ind->SetLocalScale({proc, 1, 1});
        if (indb) indb->SetLocalScale({1 - proc, 1, 1});
        if (p) transform().LookAt(p->transform().position(), engine::kUp);
    }

    engine::Handle<engine::Object> p;
    engine::Handle<Creature> botc;
    engine::Handle<engine::Transform> ind;
    engine::Handle<engine::Transform> indb;
    /// Fraction of health shown, at least 0.
    float proc = 0;

protected:
    template <class Bar>
    static void ReflectBar(engine::TypeBuilder<Bar>& t) {
        t.Field("p", &Bar::p).Field("botc", &Bar::botc).Field("ind", &Bar::ind);
        t.Field("indb", &Bar::indb).Field("proc", &Bar::proc);
    }

private:
    static float FullHealthOf(const BotController& creature) { return creature.healthMax; }
    static float FullHealthOf(const Bot& creature) { return creature.HealthMax(); }
};

}  // namespace game
