// A quest creature watching one kind of creature behaviour: a ground animal or a Bot.
#pragma once

#include "engine/core/Object.h"
#include "game/creatures/Bot.h"
#include "game/creatures/BotController.h"
#include "game/creatures/QuestCreature.h"

namespace game {

inline float HealthOf(const BotController& creature) {
    return creature.healthCurrent;
}
inline float HealthOf(const Bot& creature) {
    return creature.Health();
}

/// `bot` is the `Creature` on the same object, taken before the first frame and cleared when its death
/// has been handled.
template <class Creature>
class QuestCreatureOf : public QuestCreature {
public:
    engine::Handle<Creature> bot;

protected:
    void TakeBot() override { bot = GetComponent<Creature>(); }
    bool BotIsDown() const override { return bot && HealthOf(*bot) <= 0; }
    void ClearBot() override { bot = nullptr; }
};

}  // namespace game
