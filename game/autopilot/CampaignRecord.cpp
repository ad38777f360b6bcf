// CampaignRecord: per-level lines and the closing count.
#include "game/autopilot/CampaignRecord.h"

#include "engine/core/Log.h"

#include <cstdio>

namespace game {

void CampaignRecord::StartLevel(int32_t level) {
    level_ = level;
    levelTime_ = 0;
    deaths_ = 0;
    skipped_ = false;
    reported_ = false;
}

void CampaignRecord::Won(const std::string& gold, const std::string& playerLevel) {
    if (reported_) return;
    reported_ = true;
    if (!skipped_) ++won_;
    char line[200];
    std::snprintf(line, sizeof line, "autopilot: level %d %s, %.1f s game time, %d deaths, %s gold, player level %s",
                  level_, skipped_ ? "skipped" : "won", levelTime_, deaths_, gold.c_str(), playerLevel.c_str());
    engine::Log::Info(line);
}

void CampaignRecord::Summary() const {
    engine::Log::Info("autopilot: " + std::to_string(won_) + " of " + std::to_string(kLevels) + " levels won");
}

}  // namespace game
