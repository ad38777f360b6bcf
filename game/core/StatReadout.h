// A number beside one of the owl's vital-stat bars.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Reflect.h"
#include "game/core/StatType.h"

namespace engine {
class UiText;
}

namespace game {

/// Writes the owl's current value of `stat` into `text` every frame, as a whole number, so the bar's
/// fill can be read exactly. Reads PlayerController.Instance; shows nothing while there is no owl.
class StatReadout : public engine::Behaviour {
public:
    void Update() override;

    static void Reflect(engine::TypeBuilder<StatReadout>& t);

    /// The label to write.
    engine::Handle<engine::UiText> text;
    /// Which vital stat: health, energy, hunger (the food bar) or water.
    StatType stat = StatType::health;
};

}  // namespace game
