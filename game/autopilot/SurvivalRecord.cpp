// SurvivalRecord: the closing line.
#include "game/autopilot/SurvivalRecord.h"

#include "engine/core/Log.h"
#include "game/autopilot/MissionWords.h"

#include <cstdio>
#include <string>

namespace game {

// Keeps the survival tally and turns it into one log line. A death is stamped with the time added
// so far; only the first finds the negative start value, so later ones just raise the count.
void SurvivalRecord::AddDeath() {
    if (firstDeath_ < 0) firstDeath_ = time_;
    ++deaths_;
}

void SurvivalRecord::Report() const {
    int32_t total = 0;
    std::string byKind;
    for (const auto& [kind, count] : kills_) {
        total += count;
        byKind += (byKind.empty() ? "" : ", ") + std::to_string(count) + " " + std::string(NameOfKind(kind));
    }
    char line[160];
    // The kinds are appended outside the 160-byte buffer, so a long list isn't cut; a first death
    // at 45.7 prints as "45 s".
    std::snprintf(line, sizeof line,
                  "autopilot: survival, %.1f s game time, first death at %s, %d deaths, %d kills", time_,
                  firstDeath_ < 0 ? "none" : (std::to_string(static_cast<int>(firstDeath_)) + " s").c_str(),
                  deaths_, total);
    engine::Log::Info(std::string(line) + (byKind.empty() ? "" : " (" + byKind + ")"));
}

}  // namespace game
