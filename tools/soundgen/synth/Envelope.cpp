// Breakpoint curve evaluation and the two closed-form envelopes of struck sounds.
#include "synth/Envelope.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace soundgen {

Envelope::Envelope(double value) : points{{0.0, value}} {}

Envelope::Envelope(std::initializer_list<Breakpoint> list) : points(list) {
    assert(!points.empty() && "an envelope needs at least one breakpoint");
    // Equal times pass this check, so two breakpoints at one time can form a step.
    assert(std::is_sorted(points.begin(), points.end(),
                          [](const Breakpoint& a, const Breakpoint& b) { return a.seconds < b.seconds; }) &&
           "envelope breakpoints must be in time order");
}

double Envelope::At(double seconds) const {
    if (seconds <= points.front().seconds) return points.front().value;
    if (seconds >= points.back().seconds) return points.back().value;
    // The early returns above guarantee a breakpoint on both sides of the time. Searching for the
    // first strictly later one also keeps the divisor below above zero, even with duplicate times.
    // With corners {0, 1900} and {0.02, 1300}, 0.005 s gives x = 0.25 and the value 1750.
    const auto next = std::upper_bound(points.begin(), points.end(), seconds,
                                       [](double t, const Breakpoint& p) { return t < p.seconds; });
    const Breakpoint& b = *next;
    const Breakpoint& a = *(next - 1);
    const double x = (seconds - a.seconds) / (b.seconds - a.seconds);
    return a.value + (b.value - a.value) * x;
}

double Strike(double seconds, double attack, double tau) {
    if (seconds < 0.0) return 0.0;
    // With a zero attack this branch is never taken, so nothing is divided by zero and the strike
    // starts at full level.
    if (seconds < attack) return seconds / attack;
    return std::exp(-(seconds - attack) / tau);
}

}  // namespace soundgen
