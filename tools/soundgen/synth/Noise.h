// Seeded random source: white noise and the random choices of the recipes, the same on every run.
#pragma once

#include "synth/Signal.h"

#include <cstdint>

namespace soundgen {

/// A small counter-based generator (splitmix64). Unlike the standard distributions its output is fixed
/// by the seed alone, on every compiler, so the generated sound set never changes by accident.
class Noise {
public:
    /// Same seed, same sequence.
    explicit Noise(std::uint64_t seed);

    /// Uniform white noise sample in [-1, 1).
    double White();
    /// Uniform value in [lo, hi).
    double Uniform(double lo, double hi);
    /// `count` samples of white noise, for loops that must read the same noise on every lap.
    Samples Block(std::size_t count);

private:
    std::uint64_t NextBits();

    std::uint64_t state;
};

/// Slow random wander in [-1, 1]: a fresh random target every 1/`hz` seconds, reached along a cosine,
/// so pitch jitter and flutter move smoothly rather than fizz.
class Wander {
public:
    Wander(std::uint64_t seed, double hz);

    /// Moves one sample forward and returns the current value.
    double Next();

private:
    Noise noise;
    double step;
    double position = 0.0;
    double from = 0.0;
    double to;
};

}  // namespace soundgen
