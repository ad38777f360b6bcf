// One row of the upgrade window: the stat's level bar, the price of the next level and its buy button.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Reflect.h"

#include <cstdint>

namespace engine {
class Object;
class Slider;
class UiText;
}  // namespace engine

namespace game {

/// Filled in by the UpgradeBox; the row's buy button calls UpgradeBox.IncreaseType with its stat.
class UpgradeItem : public engine::Component {
public:
    /// Shows the level as a fraction of the top level (1.0 hides the buy button) and the next price.
    void SetValue(float percentage, int price);
    /// Whether the player's gold covers the price: a row the player cannot pay for turns its button
    /// off (drawn greyed out) and shows its "not enough gold" notice.
    void SetAffordable(bool affordable);

    static void Reflect(engine::TypeBuilder<UpgradeItem>& t);

    /// Progress bar of the stat level, 0 to 1.
    engine::Handle<engine::Slider> slider;
    /// Price of the next level.
    engine::Handle<engine::UiText> price_label;
    /// The buy button; hidden at the top level.
    engine::Handle<engine::Object> button;
    /// "LEVEL 3 / 10"; optional.
    engine::Handle<engine::UiText> level_label;
    /// Shown instead of the buy button at the top level; optional.
    engine::Handle<engine::Object> top_level;
    /// Shown while the gold does not cover the price; optional.
    engine::Handle<engine::Object> short_of_gold;

    /// The price last shown.
    int32_t price = 0;
};

}  // namespace game
