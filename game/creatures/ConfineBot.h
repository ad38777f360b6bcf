// A ground animal whose death wins its level.
#pragma once

#include "game/creatures/QuestCreatureOf.h"

namespace game {

/// On a ground animal of one level: it stays near home while the owl is far, carries the mission zone,
/// and its death wins the level.
class ConfineBot : public QuestCreatureOf<BotController> {
public:
    static void Reflect(engine::TypeBuilder<ConfineBot>& t);

protected:
    void Killed(PlayerController& owl) override;
};

}  // namespace game
