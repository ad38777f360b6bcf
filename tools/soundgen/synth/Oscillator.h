// Phase accumulator, and the sine and band-limited sawtooth read from it.
#pragma once

namespace soundgen {

/// A running phase in cycles, [0, 1), advanced once per sample at a frequency that may change every
/// sample (pitch contours, vibrato, FM).
class Phase {
public:
    /// Moves one sample forward at `hz` and returns the phase before the step.
    double Advance(double hz);
    /// Phase increment of the last step, cycles per sample (what the band-limiting needs).
    double Increment() const { return increment; }

private:
    double value = 0.0;
    double increment = 0.0;
};

/// Sine of a phase given in cycles.
double Sine(double phase);

/// Sawtooth in [-1, 1] with polyBLEP corners, so high voices don't alias.
double Saw(double phase, double increment);

}  // namespace soundgen
