// Noise: the random start and the walk through the noise field.
#include "game/owl/Noise.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace game {

Noise::Noise(float noiseSpeed) : speed(noiseSpeed) {
    // Two separate statements: the first draw is x, whatever the compiler's order of arguments.
    const float x = engine::Random::value();
    const float y = engine::Random::value();
    seed = {x, y};
}

float Noise::Advance() {
    seed += engine::Vector2(1, 1) * speed * engine::Time::deltaTime();
    return 2 * engine::PerlinNoise(seed.x, seed.y) - 1;
}

void Noise::Reflect(engine::TypeBuilder<Noise>& t) {
    t.Field("seed", &Noise::seed).Field("speed", &Noise::speed);
}

QUEN_REGISTER(Noise, void);

}  // namespace game
