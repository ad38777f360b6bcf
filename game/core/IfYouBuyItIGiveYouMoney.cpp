// IfYouBuyItIGiveYouMoney: paying the gift.
#include "game/core/IfYouBuyItIGiveYouMoney.h"

#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "game/core/GameManager.h"
#include "game/core/ProgressKeys.h"
#include "game/core/Saturating.h"
#include "game/core/Sounder.h"

namespace game {

// Pays the tutorial gift into the GameManager's in-memory record, plays a sound when a Sounder
// exists, and writes the paid flag to the preference store.
void IfYouBuyItIGiveYouMoney::getMoney() {
    engine::Object* holder = engine::Object::Find("GameManager");
    if (auto* gm = holder ? holder->GetComponent<GameManager>() : nullptr) {
        // The sum is made in 64 bits and clamped, so a balance of 2147400000 becomes 2147483647
        // instead of wrapping to a negative amount.
        gm->playerInfo.xpCurrency = SaturatingAdd(gm->playerInfo.xpCurrency, 100000);
    }
    if (Sounder::Instance) Sounder::Instance->Play("get_goins");
    // The gold itself reaches the store with the next SavePlayerData.
    engine::Prefs::SetInt(ProgressKeys::Money, 100);
}

void IfYouBuyItIGiveYouMoney::Reflect(engine::TypeBuilder<IfYouBuyItIGiveYouMoney>& t) {
    t.Method("getMoney", &IfYouBuyItIGiveYouMoney::getMoney);
}

QUEN_REGISTER(IfYouBuyItIGiveYouMoney, engine::Behaviour);

}  // namespace game
