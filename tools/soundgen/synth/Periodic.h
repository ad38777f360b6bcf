// Rendering of seamless loops from stateful processes (filters) driven by periodic inputs.
#pragma once

#include "synth/Signal.h"

#include <cstddef>
#include <functional>

namespace soundgen {

/// Produces one sample of a loop from its index in [0, count). Everything it reads must repeat with
/// the loop (noise from a fixed block, modulators with a whole number of cycles per lap); only its
/// own filter memory carries over from one call to the next.
using LoopStep = std::function<double(std::size_t index)>;

/// Runs `step` over two laps of `count` samples and keeps the second: by then the filters have
/// forgotten their silent start, so the lap's last sample leads into its first as smoothly as any
/// other pair of neighbours.
Samples RenderPeriodic(std::size_t count, const LoopStep& step);

}  // namespace soundgen
