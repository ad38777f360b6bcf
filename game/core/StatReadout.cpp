// StatReadout: the owl's current vital stat as a number.
#include "game/core/StatReadout.h"

#include "engine/ui/UiText.h"
#include "game/owl/PlayerController.h"

#include <string>

namespace game {
namespace {

// Shows one of the owl's vital stats as text. Update asks CurrentValue for the PlayerController
// field that belongs to the chosen StatType, while the names registered here let the stat be given
// by word.
const bool gStatTypeNames = [] {
    engine::TypeRegistry::Get().AddEnum(typeid(StatType),
                                        {{"health", 0}, {"energy", 1}, {"hunger", 2}, {"water", 3}});
    return true;
}();

int32_t CurrentValue(const PlayerController& owl, StatType stat) {
    switch (stat) {
        case StatType::health:
            return owl.healthCurrent;
        case StatType::energy:
            return owl.energyCurrent;
        case StatType::hunger:
            return owl.foodCurrent;
        case StatType::water:
            return owl.waterCurrent;
    }
    // Reached only if stat holds a number outside the four enumerators.
    return 0;
}

}  // namespace

void StatReadout::Update() {
    if (!text) return;
    const PlayerController* owl = PlayerController::Instance.get();
    // Without an owl the label is emptied, as a 0 would look like an exhausted stat.
    text->text = owl ? std::to_string(CurrentValue(*owl, stat)) : std::string();
}

void StatReadout::Reflect(engine::TypeBuilder<StatReadout>& t) {
    t.Field("text", &StatReadout::text).Field("stat", &StatReadout::stat);
}

QUEN_REGISTER(StatReadout, engine::Behaviour);

}  // namespace game
