// The campaign's score sheet: one line per level played and a summary, written to the log.
#pragma once

#include <cstdint>
#include <string>

namespace game {

/// Counts game time and deaths for the level being played and logs "autopilot: ..." lines.
class CampaignRecord {
public:
    /// A level was picked in the level list (or followed by Next).
    void StartLevel(int32_t level);
    void AddTime(float seconds) { levelTime_ += seconds; }
    void AddDeath() { ++deaths_; }
    /// The HUD's gold and player level as last seen (the win screen covers them).
    void SeeHud(const std::string& gold, const std::string& playerLevel);
    /// The win screen came up with this reward (gold): logs the level's line, once.
    void Won(const std::string& reward);
    /// The pilot gave up on this level and let the testers' panel win it.
    void MarkSkipped() { skipped_ = true; }
    /// Logs "autopilot: N of 15 levels won".
    void Summary() const;

    int32_t level() const { return level_; }
    float levelTime() const { return levelTime_; }
    bool skipped() const { return skipped_; }
    bool reported() const { return reported_; }

    static constexpr int32_t kLevels = 15;

private:
    int32_t level_ = 0;
    float levelTime_ = 0;
    int32_t deaths_ = 0;
    bool skipped_ = false;
    bool reported_ = false;
    int32_t won_ = 0;
    int64_t gold_ = 0;
    std::string playerLevel_ = "1";
};

}  // namespace game
