// A full-screen flash: the image's alpha jumps to an intensity and falls linearly to zero.
#pragma once

#include "engine/core/Reflect.h"

namespace game {

/// On a UI image. The object "FadeRed" is the red damage flash; other instances flash other overlays
/// with their own colour, intensity and speed. Only the alpha is ever written.
class FadeRed : public engine::Behaviour {
public:
    void Update() override;

    /// Starts, or restarts, the flash at full intensity.
    void StartFade();

    static void Reflect(engine::TypeBuilder<FadeRed>& t);

    /// A flash is running.
    bool on = false;
    /// Alpha (0-1) at which a flash starts.
    float intensity = 0;
    /// Alpha lost per second of scaled game time.
    float speed = 0;
    /// Alpha of the running flash.
    float t = 0;

private:
    void SetAlpha(float alpha);
};

}  // namespace game
