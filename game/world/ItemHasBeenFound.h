// A quest item: the owl's forward probe touching it wins its level.
#pragma once

#include "engine/core/Reflect.h"

#include <cstdint>

namespace game {

/// On a trigger. When the object named "trforward" (the owl's forward probe) enters it on level
/// `levelNumber`, the level is won; anything else, or any other level, does nothing.
class ItemHasBeenFound : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;

    static void Reflect(engine::TypeBuilder<ItemHasBeenFound>& t);

    /// The level on which the item is live.
    int32_t levelNumber = 0;
};

}  // namespace game
