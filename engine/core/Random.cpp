// PCG32 generator, range conventions and Perlin noise.
#include "engine/core/Random.h"

#include <array>
#include <cmath>

namespace engine {

// Produces repeatable pseudo-random values and, separately, lattice noise. Every draw goes through
// NextU32, which advances state_, so a result depends on the seed and on the number and order of
// earlier draws. The static generator is shared by all callers of Random, so an extra draw in one
// place shifts the values that later callers get. PerlinNoise works from a fixed table and neither
// reads nor advances a generator.
void Prng::Seed(uint64_t seed) {
    state_ = 0;
    // The low bit forces the increment odd, which the 64-bit recurrence needs to run through every
    // state before repeating.
    increment_ = (seed << 1u) | 1u;
    NextU32();
    state_ += seed;
    NextU32();
}

uint32_t Prng::NextU32() {
    const uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + increment_;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<uint32_t>(old >> 59u);
    // When rot is 0 the mask turns a left shift by 32, undefined for a 32-bit value, into a shift
    // by 0; both halves then equal xorshifted.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Prng::Range(int min, int max) {
    if (max <= min) return min;
    // Widening first keeps the full int range from overflowing. For Range(-2, 3) the span is 5,
    // and a draw of 2147483648 picks 2, giving 0.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Multiply-shift maps 32 random bits onto the span without modulo bias worth noticing.
    const uint64_t pick = (static_cast<uint64_t>(NextU32()) * span) >> 32u;
    return static_cast<int>(min + static_cast<int64_t>(pick));
}

float Prng::Value() {
    // 24 bits spread over [0, 1] with both ends reachable.
    return static_cast<float>(NextU32() >> 8u) / 16777215.0f;
}

float Prng::Range(float min, float max) {
    return min + (max - min) * Value();
}

Vector3 Prng::InsideUnitSphere() {
    for (;;) {
        const Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        // Rejecting points outside the ball keeps the rest evenly spread; about 52% of tries pass,
        // so the number of draws varies per call.
        if (SqrMagnitude(p) <= 1.0f) return p;
    }
}

Vector3 Prng::OnUnitSphere() {
    for (;;) {
        const Vector3 p = InsideUnitSphere();
        const float len2 = SqrMagnitude(p);
        if (len2 > 1e-6f) return p / std::sqrt(len2);
    }
}

Prng& Random::Generator() {
    static Prng generator;
    return generator;
}

namespace {

// Ken Perlin's reference permutation.
constexpr std::array<uint8_t, 256> kPermutation = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,
    69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,
    94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136,
    171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122,
    60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161,
    1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,
    164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126,
    255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213,
    119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253,
    19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,  242, 193,
    238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,
    222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

int Perm(int i) {
    // The mask wraps negative cells too: -1 becomes 255, and the noise repeats every 256 units.
    return kPermutation[static_cast<size_t>(i & 255)];
}
float Fade(float t) {
    // Rises from 0 to 1 with zero slope and curvature at both ends, so neighbouring cells join
    // without creases; 0.5 maps to 0.5.
    return t * t * t * (t * (t * 6 - 15) + 10);
}

float Gradient(int hash, float x, float y) {
    switch (hash & 7) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
    }
}

}  // namespace

float PerlinNoise(float x, float y) {
    // Floor rather than truncation keeps the offsets from going negative: x = -0.25 gives cell -1
    // and dx 0.75.
    const float fx = std::floor(x), fy = std::floor(y);
    const int xi = static_cast<int>(fx), yi = static_cast<int>(fy);
    const float dx = x - fx, dy = y - fy;
    const float u = Fade(dx), v = Fade(dy);
    const int aa = Perm(Perm(xi) + yi), ab = Perm(Perm(xi) + yi + 1);
    const int ba = Perm(Perm(xi + 1) + yi), bb = Perm(Perm(xi + 1) + yi + 1);
    const float x1 = Lerp(Gradient(aa, dx, dy), Gradient(ba, dx - 1, dy), u);
    const float x2 = Lerp(Gradient(ab, dx, dy - 1), Gradient(bb, dx - 1, dy - 1), u);
    // The 2D gradient sum stays within about [-1, 1]; map it to [0, 1].
    return Clamp01((Lerp(x1, x2, v) + 1.0f) * 0.5f);
}

}  // namespace engine
