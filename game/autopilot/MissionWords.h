// Reading the mission line: which creature it asks the owl to kill.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

/// What a kill mission asks for.
struct MissionPrey {
    /// The creature's kind as the pilot sees it (BotController's kind code, or kEagleKind); 0: the
    /// title asks for no kill.
    int32_t kind = 0;
    /// A giant of that kind ("Kill a Giant Bear"): the one creature far bigger than the rest.
    bool giant = false;
    /// Worth chasing wherever it is seen: giants count wherever they die, and eagles fly wide zones
    /// (or carry theirs along).
    bool anywhere = false;
    /// A pack ("Kill pack of 5 bears"): its members count wherever they die, but others of the kind
    /// roam the world too and do not, so a member is picked in the zone, where the pack waits, and
    /// then chased wherever the fight goes.
    bool pack = false;
};

/// The prey of a mission title ("Kill 3 rabbits", "Kill a Giant Wolf", "Kill flock of 5 eagles").
MissionPrey PreyOfMission(std::string_view title);
/// The word the mission lines use for a kind ("mouse", "eagle"), or "animal" for one they never name.
std::string_view NameOfKind(int32_t kind);
/// Whether a behaviour of the pilot plays this mission: a kill or a find.
bool PilotPlaysMission(std::string_view title);

}  // namespace game
