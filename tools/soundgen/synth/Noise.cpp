// splitmix64 stepping, its mapping onto floating-point ranges, and the smooth wander built on it.
#include "synth/Noise.h"

#include <cmath>
#include <numbers>

namespace soundgen {

Noise::Noise(std::uint64_t seed) : state(seed) {}

std::uint64_t Noise::NextBits() {
    state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Noise::Uniform(double lo, double hi) {
    // The top 53 bits fill a double's mantissa exactly.
    const double unit = static_cast<double>(NextBits() >> 11) * 0x1.0p-53;
    return lo + (hi - lo) * unit;
}

double Noise::White() {
    return Uniform(-1.0, 1.0);
}

Samples Noise::Block(std::size_t count) {
    Samples block(count);
    for (float& s : block) s = static_cast<float>(White());
    return block;
}

Wander::Wander(std::uint64_t seed, double hz) : noise(seed), step(hz / kSampleRate), to(noise.White()) {}

double Wander::Next() {
    position += step;
    if (position >= 1.0) {
        position -= 1.0;
        from = to;
        to = noise.White();
    }
    const double blend = 0.5 - 0.5 * std::cos(std::numbers::pi * position);
    return from + (to - from) * blend;
}

}  // namespace soundgen
