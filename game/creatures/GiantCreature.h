// A ground animal whose death counts as a kill of a configured kind.
#pragma once

#include "game/core/NPCType.h"
#include "game/creatures/QuestCreatureOf.h"

namespace game {

/// On a ground animal of one level: it stays near home while the owl is far and carries the mission
/// zone; its death adds one to the owl's counter of `npcType`, wherever the owl is, besides what the
/// animal counts by itself.
class GiantCreature : public QuestCreatureOf<BotController> {
public:
    static void Reflect(engine::TypeBuilder<GiantCreature>& t);

    NPCType npcType = NPCType::Rat;

protected:
    void Killed(PlayerController& owl) override;
};

}  // namespace game
