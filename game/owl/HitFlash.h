// A short bright tint on a creature the owl has just hurt, so the player sees the hit land.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

#include <vector>

namespace engine {
class MeshRenderer;
}

namespace game {

/// Added to a creature by its first hit. While it lasts, every model under the creature is drawn with
/// its colour times `tint`; then the colours it had come back. Runs on unscaled time, so a hit that
/// ends the game still shows.
class HitFlash : public engine::Behaviour {
public:
    void Update() override;
    void OnDisable() override;

    /// Flashes `target`, adding the component on its first hit; a flash in progress starts over.
    static void On(engine::Object& target);

    static void Reflect(engine::TypeBuilder<HitFlash>& t);

    /// Multiplies the models' colours; above 1 brightens. Default (2.2, 1, 1), a hot red.
    engine::Color tint{2.2f, 1.0f, 1.0f, 1.0f};
    /// Length of the flash, seconds. Default 0.18.
    float seconds = 0.18f;

    /// Unscaled seconds of flash left; 0 when not flashing.
    float remaining = 0;

private:
    void Restore();

    struct Tinted {
        engine::Handle<engine::MeshRenderer> renderer;
        engine::Color original;
    };
    std::vector<Tinted> tinted_;
};

}  // namespace game
