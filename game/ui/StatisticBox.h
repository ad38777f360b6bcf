// The statistics panel's flock strip: one icon per recruited companion and per baby.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Reflect.h"

#include <vector>

namespace engine {
class Object;
class RectTransform;
class UiText;
}  // namespace engine

namespace game {

/// On the statistics panel of the HUD. The recruiting trigger calls AddToHerd and AddToBreed right
/// after it has counted the new companion or baby in the game manager's playerInfo; the panel shows
/// the icon for that count. Icons are only ever added during a level.
class StatisticBox : public engine::Behaviour {
public:
    /// Hides the companion placeholder, widens the strip and shows icon MyAlly - 1.
    void AddToHerd();
    /// Hides the baby placeholder and shows icon MyChildren - 1.
    void AddToBreed();

    static void Reflect(engine::TypeBuilder<StatisticBox>& t);

    /// Companion icons, initially hidden; icon i stands for the (i + 1)-th companion.
    std::vector<engine::Handle<engine::Object>> herd;
    /// Baby icons, likewise.
    std::vector<engine::Handle<engine::Object>> breed;
    /// The strip that holds the companion icons.
    engine::Handle<engine::RectTransform> herd_parent;
    /// Width added to the strip per companion, canvas units. Default 100.
    float herd_width_base = 100;
    /// Placeholders shown while there is no companion, or no baby.
    engine::Handle<engine::UiText> message_herd;
    engine::Handle<engine::UiText> message_breed;
};

}  // namespace game
