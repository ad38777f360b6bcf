// Second-order (biquad) filters for shaping noise, voices and tones.
#pragma once

namespace soundgen {

/// Response of a biquad.
enum class FilterType {
    LowPass,   ///< passes below the corner
    HighPass,  ///< passes above the corner
    BandPass,  ///< passes around the centre, 0 dB at the centre
};

/// A biquad that can be retuned every sample without losing its state, so sweeps stay smooth.
class Biquad {
public:
    /// `hz` is the corner or centre frequency; `q` the resonance (0.707 is flat for low/high pass).
    Biquad(FilterType type, double hz, double q);

    /// New frequency and resonance, keeping the filter's memory.
    void Retune(double hz, double q);
    /// Filters one sample.
    double Process(double x);

private:
    FilterType type;
    double b0 = 0.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
};

}  // namespace soundgen
