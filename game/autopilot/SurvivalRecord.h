// The survival run's score sheet: how long the owl lived, how often it died and what it killed.
#pragma once

#include <cstdint>
#include <map>

namespace game {

/// Counts the survival mode's game time, deaths and kills, and logs them in one "autopilot: survival"
/// line at the end.
class SurvivalRecord {
public:
    void AddTime(float seconds) { time_ += seconds; }
    void AddDeath();
    void AddKill(int32_t kind) { ++kills_[kind]; }
    /// Logs the time played, the time to the first death, the deaths and the kills by kind.
    void Report() const;

    float time() const { return time_; }

private:
    float time_ = 0;
    /// Game time of the first death; negative while the owl has not died.
    float firstDeath_ = -1;
    int32_t deaths_ = 0;
    std::map<int32_t, int32_t> kills_;
};

}  // namespace game
