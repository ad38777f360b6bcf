// A text that shows the player's gold.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Reflect.h"

namespace engine {
class UiText;
}

namespace game {

/// Writes GameManager.Instance->playerInfo.xpCurrency into `text` every frame.
class moneyview : public engine::Behaviour {
public:
    void Update() override;

    static void Reflect(engine::TypeBuilder<moneyview>& t);

    engine::Handle<engine::UiText> text;
};

}  // namespace game
