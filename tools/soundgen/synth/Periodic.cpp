// Two-lap loop rendering.
#include "synth/Periodic.h"

namespace soundgen {

Samples RenderPeriodic(std::size_t count, const LoopStep& step) {
    // This lap's output is discarded; it runs only to fill the filter memory held by the step.
    for (std::size_t i = 0; i < count; ++i) step(i);
    Samples lap(count);
    for (std::size_t i = 0; i < count; ++i) lap[i] = static_cast<float>(step(i));
    return lap;
}

}  // namespace soundgen
