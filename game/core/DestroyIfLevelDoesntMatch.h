// Keeps an object of the game scene only while its own level is played.
#pragma once

#include "engine/core/Reflect.h"

#include <cstdint>

namespace game {

/// Before its first frame, destroys its object unless the game manager's current level is
/// levelNumber (0 is survival mode).
class DestroyIfLevelDoesntMatch : public engine::Behaviour {
public:
    void Start() override;

    static void Reflect(engine::TypeBuilder<DestroyIfLevelDoesntMatch>& t);

    int32_t levelNumber = 0;
};

}  // namespace game
