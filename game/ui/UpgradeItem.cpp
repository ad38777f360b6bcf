// UpgradeItem: drawing a row.
#include "game/ui/UpgradeItem.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiText.h"

#include <cmath>
#include <string>

namespace game {
namespace {

// Draws one upgrade row from a fraction and a price, and switches its button by whether the gold
// covers that price. SetValue chooses between the buy button and the top-level mark; SetAffordable
// reads the button's active state back as its sign of the top level, so it must run after
// SetValue.
constexpr int kTopLevel = 10;

void SetActive(const engine::Handle<engine::Object>& object, bool active) {
    if (object && object->activeSelf() != active) object->SetActive(active);
}

}  // namespace

void UpgradeItem::SetValue(float percentage, int newPrice) {
    // The exact comparison works because UpgradeBox divides 10 by 10 at the top, which gives
    // exactly 1.
    const bool top = percentage == 1.0f;
    SetActive(button, !top);
    SetActive(top_level, top);
    if (slider) slider->SetValue(percentage);
    price = newPrice;
    if (price_label) price_label->text = std::to_string(newPrice);
    if (level_label) {
        // Fractions such as 0.3 have no exact float, so the product is rounded to the nearest
        // level, not cut off.
        const long level = std::lround(percentage * kTopLevel);
        level_label->text = "LEVEL " + std::to_string(level) + " / " + std::to_string(kTopLevel);
    }
}

void UpgradeItem::SetAffordable(bool affordable) {
    // A row without a button counts as being at the top, which keeps its notice off.
    const bool top = !button || !button->activeSelf();
    SetActive(short_of_gold, !affordable && !top);
    if (auto* press = button ? button->GetComponent<engine::Button>() : nullptr)
        press->interactable = affordable;
}

void UpgradeItem::Reflect(engine::TypeBuilder<UpgradeItem>& t) {
    t.Field("slider", &UpgradeItem::slider).Field("price_label", &UpgradeItem::price_label);
    t.Field("button", &UpgradeItem::button).Field("level_label", &UpgradeItem::level_label);
    t.Field("top_level", &UpgradeItem::top_level).Field("short_of_gold", &UpgradeItem::short_of_gold);
    t.Field("price", &UpgradeItem::price);
}

QUEN_REGISTER(UpgradeItem, engine::Component);

}  // namespace game
