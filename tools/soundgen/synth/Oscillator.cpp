// Phase stepping and the polyBLEP sawtooth.
#include "synth/Oscillator.h"

#include "synth/Signal.h"

#include <cmath>
#include <numbers>

namespace soundgen {

double Phase::Advance(double hz) {
    const double before = value;
    increment = hz / kSampleRate;
    value += increment;
    value -= std::floor(value);
    return before;
}

double Sine(double phase) {
    return std::sin(2.0 * std::numbers::pi * phase);
}

namespace {

// Residual that rounds off a unit step at phase 0 over one sample on each side.
double PolyBlep(double phase, double increment) {
    if (increment <= 0.0) return 0.0;
    if (phase < increment) {
        const double t = phase / increment;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - increment) {
        const double t = (phase - 1.0) / increment;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

double Saw(double phase, double increment) {
    return 2.0 * phase - 1.0 - PolyBlep(phase, increment);
}

}  // namespace soundgen
