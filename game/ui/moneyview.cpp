// moneyview: the gold as text.
#include "game/ui/moneyview.h"

#include "engine/ui/UiText.h"
#include "game/core/GameManager.h"

#include <string>

namespace game {

// Copies the gold into the text on each update without testing for a change; while there is no
// game manager the old text stays.
void moneyview::Update() {
    if (text && GameManager::Instance)
        text->text = std::to_string(GameManager::Instance->playerInfo.xpCurrency);
}

void moneyview::Reflect(engine::TypeBuilder<moneyview>& t) {
    t.Field("text", &moneyview::text);
}

QUEN_REGISTER(moneyview, engine::Behaviour);

}  // namespace game
