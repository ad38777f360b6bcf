// The cooldown overlay of a spell button: greys the button out while it recharges or the owl cannot pay.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Reflect.h"

#include <cstdint>

namespace game {

class PlayerController;

/// On the overlay image, a child of a spell button. The button's click calls SetTimer with its
/// cooldown; the overlay's radial fill shrinks as the cooldown runs out (in game time, so it stands
/// still in a pause), and the parent button is interactable only when no cooldown runs and the owl
/// has the energy and water the spell needs.
class btnCd : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    /// Starts a cooldown of `xTime` seconds.
    void SetTimer(int xTime);

    static void Reflect(engine::TypeBuilder<btnCd>& t);

    /// Seconds of cooldown left.
    float timer = 0;
    /// Length of the running cooldown, seconds.
    float startTimer = 0;
    /// Energy the owl needs for the button to be usable.
    int32_t energy = 0;
    /// Water the owl needs.
    int32_t water = 0;
    engine::Handle<PlayerController> pl;
};

}  // namespace game
