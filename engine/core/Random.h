// Random numbers: a small seedable generator and the engine's process-wide instance.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace engine {

/// A seedable pseudo-random generator (PCG32) with the engine's range conventions.
class Prng {
public:
    explicit Prng(uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t NextU32();
    /// Integer in [min, max); min when max <= min.
    int Range(int min, int max);
    /// Float in [min, max], both ends included.
    float Range(float min, float max);
    /// Float in [0, 1], both ends included.
    float Value();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

private:
    uint64_t state_ = 0;
    uint64_t increment_ = 0;
};

/// The engine's one generator for the whole process; the runners seed it with --seed.
class Random {
public:
    static void InitState(uint64_t seed) { Generator().Seed(seed); }
    static int Range(int min, int max) { return Generator().Range(min, max); }
    static float Range(float min, float max) { return Generator().Range(min, max); }
    static float value() { return Generator().Value(); }
    static Vector3 insideUnitSphere() { return Generator().InsideUnitSphere(); }
    static Vector3 onUnitSphere() { return Generator().OnUnitSphere(); }
    static Prng& Generator();
};

/// Classic 2D gradient noise, about 0-1, smooth and repeatable for the same inputs.
float PerlinNoise(float x, float y);

}  // namespace engine
