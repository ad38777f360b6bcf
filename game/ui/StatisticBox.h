// The statistics panel: player level, the owl's four current stat values and the flock's icons.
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

/// The recruiting trigger calls AddToHerd and AddToBreed right after it has counted a new companion
/// (playerInfo.MyAlly) or baby (playerInfo.MyChildren). Icons are only ever added during a level;
/// the texts are refreshed by Show. The same component also fills the game menu's panes, a second
/// placement with its own texts and icons that this panel keeps in step through `mirrors`.
class StatisticBox : public engine::Behaviour {
public:
    void Start() override { Show(); }

    /// Shows the panel and writes the level and the four current stat values.
    void Show();
    /// Shows the icon of the newest companion and widens the companions' strip.
    void AddToHerd();
    /// Shows the icon of the newest baby.
    void AddToBreed();

    static void Reflect(engine::TypeBuilder<StatisticBox>& t);

    engine::Handle<engine::UiText> level;
    engine::Handle<engine::UiText> health;
    engine::Handle<engine::UiText> energy;
    engine::Handle<engine::UiText> hunger;
    engine::Handle<engine::UiText> water;
    /// Companion icons, hidden at first; icon i stands for the (i + 1)-th companion.
    std::vector<engine::Handle<engine::Object>> herd;
    /// Baby icons, likewise.
    std::vector<engine::Handle<engine::Object>> breed;
    /// The strip that holds the companion icons.
    engine::Handle<engine::RectTransform> herd_parent;
    /// Width added to the strip per companion, canvas units. Default 100.
    float herd_width_base = 100;
    /// Shown while there is no companion, and no baby.
    engine::Handle<engine::UiText> message_herd;
    engine::Handle<engine::UiText> message_breed;
    /// Other placements that show the same flock. Each AddToHerd and AddToBreed is passed on to
    /// them, so the recruiting trigger needs to know only this panel. Not passed on any further.
    std::vector<engine::Handle<StatisticBox>> mirrors;

private:
    void ShowNewCompanion();
    void ShowNewBaby();
};

}  // namespace game
