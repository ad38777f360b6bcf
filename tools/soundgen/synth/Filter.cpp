// Biquad coefficients: the usual bilinear-transform designs.
#include "synth/Filter.h"

#include "synth/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

namespace {

// Keeps a sweep that overshoots from folding past Nyquist or collapsing to DC.
double ClampFrequency(double hz) {
    // The upper limit is 19845 Hz at the 44100 Hz sample rate.
    return std::clamp(hz, 1.0, 0.45 * kSampleRate);
}

}  // namespace

Biquad::Biquad(FilterType filterType, double hz, double q) : type(filterType) {
    Retune(hz, q);
}

void Biquad::Retune(double hz, double q) {
    const double w = 2.0 * std::numbers::pi * ClampFrequency(hz) / kSampleRate;
    const double cosw = std::cos(w);
    // The floor on q keeps the division finite when a caller passes zero or a negative resonance.
    const double alpha = std::sin(w) / (2.0 * std::max(q, 0.05));
    const double a0 = 1.0 + alpha;
    switch (type) {
        case FilterType::LowPass:
            b0 = (1.0 - cosw) / 2.0;
            b1 = 1.0 - cosw;
            b2 = b0;
            break;
        case FilterType::HighPass:
            b0 = (1.0 + cosw) / 2.0;
            b1 = -(1.0 + cosw);
            b2 = b0;
            break;
        case FilterType::BandPass:
            b0 = alpha;
            b1 = 0.0;
            b2 = -alpha;
            break;
    }
    // Dividing everything by a0 makes the current output's own coefficient 1, which is why Process
    // has no a0 term. For the band-pass it also brings the gain at the centre to exactly 1.
    b0 /= a0;
    b1 /= a0;
    b2 /= a0;
    a1 = -2.0 * cosw / a0;
    a2 = (1.0 - alpha) / a0;
}

double Biquad::Process(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    // The older slot is filled first; the other way round, both slots would hold the newest input.
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
}

}  // namespace soundgen
