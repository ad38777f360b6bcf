// CampaignRecord: per-level lines and the closing count.
#include "game/autopilot/CampaignRecord.h"

#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>

namespace game {

// Gathers figures while a level runs and turns them into one log line when it ends. StartLevel
// must come first for each level, as it clears the per-level counts and reopens the report; gold,
// flock and wins carry on across levels.
void CampaignRecord::StartLevel(int32_t level) {
    level_ = level;
    levelTime_ = 0;
    deaths_ = 0;
    spells_ = 0;
    skipped_ = false;
    reported_ = false;
}

void CampaignRecord::SeeHud(const std::string& gold, const std::string& playerLevel) {
    // Empty text means nothing was read, so the last known figure stays.
    if (!gold.empty()) gold_ = std::atoll(gold.c_str());
    if (!playerLevel.empty()) playerLevel_ = playerLevel;
}

void CampaignRecord::Won(const std::string& reward) {
    if (reported_) return;
    reported_ = true;
    // The stored gold predates the reward: 120 on the HUD and a reward of "50" are logged as 170.
    gold_ += std::atoll(reward.c_str());
    // A skipped level still gets its line but does not count as won.
    if (!skipped_) ++won_;
    char line[240];
    std::snprintf(
        line, sizeof line,
        "autopilot: level %d %s, %.1f s game time, %d deaths, %lld gold, player level %s, %d spells, "
        "flock %d companions %d babies",
        level_, skipped_ ? "skipped" : "won", levelTime_, deaths_, static_cast<long long>(gold_),
        playerLevel_.c_str(), spells_, companions_, babies_);
    engine::Log::Info(line);
}

void CampaignRecord::AddCompanion() {
    ++companions_;
    engine::Log::Info("autopilot: recruited a companion (" + std::to_string(companions_) + " so far)");
}

void CampaignRecord::AddBaby() {
    ++babies_;
    engine::Log::Info("autopilot: raised a baby (" + std::to_string(babies_) + " so far)");
}

void CampaignRecord::Summary() const {
    engine::Log::Info("autopilot: " + std::to_string(won_) + " of " + std::to_string(kLevels) +
                      " levels won");
}

}  // namespace game
