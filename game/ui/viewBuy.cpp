// viewBuy: the skin's picture, buying and wearing it.
#include "game/ui/viewBuy.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/GameManager.h"
#include "game/owl/PlayerController.h"

#include <algorithm>

namespace game {

// Sells one skin per button for gold and colours the owl's model with it. Start and buyTexture
// both ask Valid first, because Wear and ShowLabel index the arrays without a check of their own.
void viewBuy::Start() {
    if (!Valid()) {
        engine::Log::Warning("viewBuy on " + object().name + ": skin " + std::to_string(id) +
                             " is missing from its arrays");
        return;
    }
    if (auto* image = GetComponent<engine::UiImage>()) image->sprite = spArray[static_cast<size_t>(id)];
    ShowLabel();
}

void viewBuy::buyTexture() {
    if (!Valid() || !gm) return;
    const auto skin = static_cast<size_t>(id);
    // Ownership is tested before the price, so putting an owned skin on again costs nothing, even
    // with no gold left.
    if (bought[skin] != 0) {
        Wear();
        return;
    }
    // A price set below zero in the scene is free: buying never adds gold.
    const int32_t price = std::max(0, textureCount[skin]);
    int32_t& coins = gm->playerInfo.xpCurrency;
    if (coins < price) return;
    coins -= price;
    Wear();
    bought[skin] = 1;
    // Goes up once per purchase, whichever skin it was; wearing an owned skin returns earlier and
    // leaves it alone.
    if (auto* owl = gm->GetComponent<PlayerController>()) ++owl->currentHair;
    // Must follow the write to bought, or the label would still show the price.
    ShowLabel();
}

bool viewBuy::Valid() const {
    const auto skin = static_cast<size_t>(id);
    // One short array is enough to make the button do nothing: with id 2, each of the four needs
    // at least three entries.
    return id >= 0 && skin < spArray.size() && skin < textureArray.size() && skin < textureCount.size() &&
           skin < bought.size();
}

void viewBuy::Wear() {
    if (horseView) horseView->color = textureArray[static_cast<size_t>(id)];
}

void viewBuy::ShowLabel() {
    if (!label) return;
    const auto skin = static_cast<size_t>(id);
    // Uses the same floor at zero as buyTexture, so the label matches what is charged: a price of
    // -50 reads 0.
    label->text = bought[skin] != 0 ? std::string("OWNED") : std::to_string(std::max(0, textureCount[skin]));
}

void viewBuy::Reflect(engine::TypeBuilder<viewBuy>& t) {
    t.Field("spArray", &viewBuy::spArray).Field("textureArray", &viewBuy::textureArray);
    t.Field("horseView", &viewBuy::horseView).Field("textureCount", &viewBuy::textureCount);
    t.Field("bought", &viewBuy::bought).Field("id", &viewBuy::id).Field("gm", &viewBuy::gm);
    t.Field("label", &viewBuy::label);
    t.Method("buyTexture", &viewBuy::buyTexture);
}

QUEN_REGISTER(viewBuy, engine::Behaviour);

}  // namespace game
