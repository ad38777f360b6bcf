// A water barrel: drunk empty by the owl, it hides for a while and fills again.
#pragma once

#include "engine/core/Reflect.h"
#include "engine/core/Routine.h"

#include <cstdint>

namespace game {

/// On a drinkable object tagged "water" whose name holds "FOOD". The owl's drinking calls Use(): the
/// barrel's renderer and collider go off, its tag becomes "Untagged" and the drink button is hidden,
/// so it cannot be drunk again until `time` seconds of game time have passed.
class water_barrel : public engine::Behaviour {
public:
    void Use();
    /// The emptying routine, started by name.
    engine::Routine wait();

    static void Reflect(engine::TypeBuilder<water_barrel>& t);

    /// Seconds the barrel stays empty. Default 30.
    int32_t time = 30;
    /// Cleared by Use; nothing reads it.
    bool enable = true;
    /// A template value without behaviour.
    bool global_water = false;

private:
    void Show(bool full);
};

}  // namespace game
