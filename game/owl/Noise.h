// A smooth random signal in about -1..1, read once per frame: a walk along a diagonal of Perlin noise.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

namespace game {

/// Starts at a random point of noise space (two draws of the engine's generator), so two signals made
/// one after the other do not move in step. Owned by the component that made it.
class Noise {
public:
    Noise() = default;
    /// `speed`: how far the sampling point moves along each axis per second.
    explicit Noise(float speed);

    /// Moves on by one frame and returns the new value.
    float Advance();

    static void Reflect(engine::TypeBuilder<Noise>& t);

    /// The current sampling point.
    engine::Vector2 seed{0};
    /// Units of noise space per second, along each axis.
    float speed = 0;
};

}  // namespace game
