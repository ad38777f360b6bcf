// Whole-buffer mixing, level and fade operations.
#include "synth/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

std::size_t SampleCount(double seconds) {
    // Negative lengths become zero before the cast, as a negative value would turn into a huge
    // unsigned count. For example, 0.09 s gives 3969 samples.
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * kSampleRate));
}

double TimeOf(std::size_t index) {
    return static_cast<double>(index) / kSampleRate;
}

void MixInto(Samples& target, const Samples& source, std::size_t offset, float gain) {
    // The subtraction below is unsigned and would wrap round if the offset lay past the end.
    if (offset >= target.size()) return;
    const std::size_t count = std::min(source.size(), target.size() - offset);
    for (std::size_t i = 0; i < count; ++i) target[offset + i] += source[i] * gain;
}

void MixIntoWrapped(Samples& target, const Samples& source, std::size_t offset, float gain) {
    if (target.empty()) return;
    for (std::size_t i = 0; i < source.size(); ++i) target[(offset + i) % target.size()] += source[i] * gain;
}

float Peak(const Samples& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

void NormalisePeak(Samples& samples, double dbfs) {
    const float peak = Peak(samples);
    // A silent or empty buffer leaves here, before the division by its peak.
    if (peak <= 0.0f) return;
    const auto scale = static_cast<float>(std::pow(10.0, dbfs / 20.0) / peak);
    for (float& s : samples) s *= scale;
}

namespace {

// Rises from 0 at i = 0 to 1 at i = length - 1.
float RaisedCosine(std::size_t i, std::size_t length) {
    // A one-sample fade is just the zero end of the curve, and returning here avoids dividing by
    // length - 1 = 0.
    if (length < 2) return 0.0f;
    const double x = static_cast<double>(i) / static_cast<double>(length - 1);
    return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * x));
}

}  // namespace

void FadeEnds(Samples& samples, double fadeInSeconds, double fadeOutSeconds) {
    const std::size_t size = samples.size();
    // Even a zero-length fade covers one sample, so the end still reaches zero. The cap at the
    // buffer size is applied last, so an empty buffer gets a count of 0 and neither loop runs.
    const std::size_t fadeIn = std::min(std::max<std::size_t>(SampleCount(fadeInSeconds), 1), size);
    const std::size_t fadeOut = std::min(std::max<std::size_t>(SampleCount(fadeOutSeconds), 1), size);
    for (std::size_t i = 0; i < fadeIn; ++i) samples[i] *= RaisedCosine(i, fadeIn);
    // This runs inwards from the last sample. In a clip shorter than both fades together, the
    // overlapping samples are scaled by both.
    for (std::size_t i = 0; i < fadeOut; ++i) samples[size - 1 - i] *= RaisedCosine(i, fadeOut);
}

}  // namespace soundgen
