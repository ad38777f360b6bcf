// imurroryou: the mirror.
#include "game/world/imurroryou.h"

#include "engine/core/Object.h"
#include "engine/ui/UiText.h"
#include "game/core/GameManager.h"

namespace game {

void imurroryou::Update() {
    auto* own = GetComponent<engine::UiText>();
    // If the text or its source is absent, the last shown text stays. Otherwise the copy
    // overwrites whatever else was written to this text.
    if (!own || !gm || !gm->CurrencyText) return;
    own->text = gm->CurrencyText->text;
}

void imurroryou::Reflect(engine::TypeBuilder<imurroryou>& t) {
    t.Field("gm", &imurroryou::gm);
}

QUEN_REGISTER(imurroryou, engine::Behaviour);

}  // namespace game
