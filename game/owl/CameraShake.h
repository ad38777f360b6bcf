// Keeps its object trembling around where it started: a slow wide sway and a quick small tremor.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "game/owl/Noise.h"

namespace game {

/// Each frame the world position is set afresh to the start position plus two layers of noise on the
/// world x and y axes (never z), so it never drifts away. Runs in every game state with game time.
class CameraShake : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<CameraShake>& t);

    /// Amplitude of the large layer, units. Default 3.
    float bigRadius = 3;
    /// Speed of the large layer through noise space, per second. Default 0.5.
    float bigSpeed = 0.5f;
    /// Amplitude of the small layer, units. Default 0.5.
    float smallRadius = 0.5f;
    /// Speed of the small layer, per second. Default 2.
    float smallSpeed = 2;

    engine::Handle<engine::Transform> myTransform;
    /// World position before the first frame: the centre of the shake.
    engine::Vector3 initPos{0};
    Noise noiseBigX;
    Noise noiseBigY;
    Noise noiseSmallX;
    Noise noiseSmallY;
};

}  // namespace game
