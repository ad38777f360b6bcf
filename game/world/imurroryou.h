// A second currency text: shows whatever the game manager's currency text shows.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Reflect.h"

namespace game {

class GameManager;

/// On a UI text of a screen that shows the gold; copies `gm`'s CurrencyText every frame.
class imurroryou : public engine::Behaviour {
public:
    void Update() override;

    static void Reflect(engine::TypeBuilder<imurroryou>& t);

    engine::Handle<GameManager> gm;
};

}  // namespace game
