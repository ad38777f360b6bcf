// Sample buffers of the sound generator and the whole-buffer operations every recipe shares.
#pragma once

#include <cstddef>
#include <vector>

namespace soundgen {

/// Every clip is mono at this rate (samples per second).
inline constexpr int kSampleRate = 44100;

/// A mono signal, nominally in [-1, 1].
using Samples = std::vector<float>;

/// Number of samples in `seconds` of sound, rounded to the nearest sample.
std::size_t SampleCount(double seconds);

/// Time in seconds of the sample at `index`.
double TimeOf(std::size_t index);

/// Adds `source` × `gain` into `target` starting at `offset`; whatever runs past the end is dropped.
void MixInto(Samples& target, const Samples& source, std::size_t offset, float gain = 1.0f);

/// Adds `source` × `gain` into `target` starting at `offset`, wrapping past the end to the start,
/// so a loop can hold an event that straddles its seam.
void MixIntoWrapped(Samples& target, const Samples& source, std::size_t offset, float gain = 1.0f);

/// Largest absolute sample value (0 for an empty buffer).
float Peak(const Samples& samples);

/// Scales the buffer so that its peak sits at `dbfs` decibels below full scale; silence stays silent.
void NormalisePeak(Samples& samples, double dbfs);

/// Raised-cosine fades over the first `fadeInSeconds` and the last `fadeOutSeconds`, reaching exactly
/// zero at the first and last sample.
void FadeEnds(Samples& samples, double fadeInSeconds, double fadeOutSeconds);

}  // namespace soundgen
