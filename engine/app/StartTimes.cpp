// Start-up moments printed for a launcher that measures cold starts.
#include "engine/app/StartTimes.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {

// Keeps pairs of steady-clock time and the calling thread's processor time in the order they are
// marked, until one printing closes the list and later marks are dropped.
void StartTimes::Mark(std::string name) {
    if (!enabled_ || printed_) return;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    moments_.push_back({std::move(name), std::chrono::duration<double>(now).count(),
                        static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9});
}

void StartTimes::Print() {
    if (!enabled_ || printed_) return;
    printed_ = true;
    std::string line = "start-times";
    char value[64];
    for (const Moment& moment : moments_) {
        std::snprintf(value, sizeof value, "=%.6f %s_cpu=%.6f", moment.seconds, moment.name.c_str(),
                      moment.cpuSeconds);
        // A moment "boot" at 12.5 s with 0.25 s used adds " boot=12.500000 boot_cpu=0.250000";
        // value holds the part from the first equals sign on.
        line += " " + moment.name + value;
    }
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

}  // namespace engine
