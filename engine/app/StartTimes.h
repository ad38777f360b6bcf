// Moments on the way from launch to the first frame, for measuring how long a cold start takes.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

/// Collects named moments of the start-up on the steady clock and prints them once, as one line on
/// stdout: "start-times boot=S context=S notice=S scene=S frame=S", each in seconds of the steady clock
/// (CLOCK_MONOTONIC on Linux), so that a launcher reading the clock before it starts the game can take
/// differences. Does nothing unless enabled.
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
    std::vector<std::pair<std::string, double>> moments_;
};

}  // namespace engine
