// Breakpoint curves over time: amplitude envelopes, pitch contours, filter sweeps.
#pragma once

#include <initializer_list>
#include <vector>

namespace soundgen {

/// One corner of an envelope: the value it passes through at a time.
struct Breakpoint {
    double seconds = 0.0;  ///< time from the start of the sound, seconds
    double value = 0.0;    ///< value at that time, in the envelope's own unit
};

/// A curve through breakpoints, linear between them and held flat before the first and after the last.
class Envelope {
public:
    /// A constant curve.
    explicit Envelope(double value = 0.0);
    /// Breakpoints in increasing time order.
    Envelope(std::initializer_list<Breakpoint> points);

    /// Value at `seconds`.
    double At(double seconds) const;

private:
    std::vector<Breakpoint> points;
};

/// A struck sound's envelope: 0 before the strike, a linear rise over `attack` seconds, then an
/// exponential fall with time constant `tau` seconds.
double Strike(double seconds, double attack, double tau);

}  // namespace soundgen
