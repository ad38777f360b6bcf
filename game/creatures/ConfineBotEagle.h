// An eagle whose death wins its level.
#pragma once

#include "game/creatures/QuestCreatureOf.h"

namespace game {

/// On an eagle of one level: it stays near home while the owl is far, carries the mission zone, and its
/// death wins the level.
class ConfineBotEagle : public QuestCreatureOf<Bot> {
public:
    static void Reflect(engine::TypeBuilder<ConfineBotEagle>& t);

protected:
    void Killed(PlayerController& owl) override;
};

}  // namespace game
