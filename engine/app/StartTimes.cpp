// Start-up moments printed for a launcher that measures cold starts.
#include "engine/app/StartTimes.h"

#include <chrono>
#include <cstdio>

namespace engine {

void StartTimes::Mark(std::string name) {
    if (!enabled_ || printed_) return;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    moments_.emplace_back(std::move(name), std::chrono::duration<double>(now).count());
}

void StartTimes::Print() {
    if (!enabled_ || printed_) return;
    printed_ = true;
    std::string line = "start-times";
    char value[32];
    for (const auto& [name, seconds] : moments_) {
        std::snprintf(value, sizeof value, "%.6f", seconds);
        line += " " + name + "=" + value;
    }
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

}  // namespace engine
