// The one-time gold gift for finishing the tutorial, switched on or off in the scene.
#pragma once

#include "engine/core/Reflect.h"

namespace game {

/// Sits on the object "GameManager"; while enabled, GameManager::SaveTutor pays the gift once per install.
class IfYouBuyItIGiveYouMoney : public engine::Behaviour {
public:
    /// Adds 100000 gold to the game manager's record and marks the gift as paid ("money").
    void getMoney();

    static void Reflect(engine::TypeBuilder<IfYouBuyItIGiveYouMoney>& t);
};

}  // namespace game
