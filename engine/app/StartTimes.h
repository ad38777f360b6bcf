// Moments on the way from launch to the first frame, for measuring how long a cold start takes.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

/// Collects named moments of the start-up and prints them once, as one line on stdout:
/// "start-times boot=S boot_cpu=S context=S context_cpu=S ...". The plain figure is the steady clock's
/// seconds (CLOCK_MONOTONIC on Linux), so that a launcher reading the clock before it starts the game can
/// take differences; the _cpu one is the processor time this thread had used by then, which on a busy
/// machine says more steadily what the start-up itself costs. Does nothing unless enabled.
class StartTimes {
public:
    explicit StartTimes(bool enabled) : enabled_(enabled) {}

    bool enabled() const { return enabled_; }
    void Mark(std::string name);
    /// Prints the moments marked so far; later calls print nothing.
    void Print();

private:
    bool enabled_;
    bool printed_ = false;
    struct Moment {
        std::string name;
        double seconds;
        double cpuSeconds;
    };
    std::vector<Moment> moments_;
};

}  // namespace engine
