// The campaign's score sheet: one line per level played and a summary, written to the log.
#pragma once

#include <cstdint>
#include <string>

namespace game {

/// Counts game time, deaths and spells for the level being played, and the companions and babies the
/// pilot has gained so far, and logs "autopilot: ..." lines.
class CampaignRecord {
public:
    /// A level was picked in the level list (or followed by Next).
    void StartLevel(int32_t level);
    void AddTime(float seconds) { levelTime_ += seconds; }
    void AddDeath() { ++deaths_; }
    /// A spell the pilot cast in this level (heal, swipe, back attack).
    void AddSpell() { ++spells_; }
    /// The pilot recruited a companion or raised a baby: logs it, with the count so far.
    void AddCompanion();
    void AddBaby();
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
    int32_t spells_ = 0;
    int32_t companions_ = 0;
    int32_t babies_ = 0;
    bool skipped_ = false;
    bool reported_ = false;
    int32_t won_ = 0;
    int64_t gold_ = 0;
    std::string playerLevel_ = "1";
};

}  // namespace game
