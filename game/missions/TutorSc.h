// A label that stays for a few seconds, fades out and then removes or hides itself.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

namespace engine {
class UiText;
}

namespace game {

/// Opaque for 3.5 s of game time, fading over the next 1.5 s, gone at 5 s. A hidden label plays again
/// from the start when it is shown again.
class TutorSc : public engine::Behaviour {
public:
    void Update() override;

    static void Reflect(engine::TypeBuilder<TutorSc>& t);

    /// Grows at twice the game time.
    float t = 0;
    engine::Handle<engine::UiText> label;
    engine::Color col{1, 1, 1, 1};
    /// At the end destroy the label (default) or only hide it.
    bool destroy = true;
    /// When destroying, also destroy the label's parent.
    bool iMustKillMyParent = false;
};

}  // namespace game
