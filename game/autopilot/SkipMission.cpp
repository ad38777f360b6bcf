// SkipMission: the testers' panel's win button.
#include "game/autopilot/SkipMission.h"

#include "game/autopilot/MissionWords.h"

namespace game {

// Wins a level through the testers' panel: while the win button can't be tapped it taps the open
// button, leaving the win to a later call.
bool SkipMission::Act(const PilotSight& sight, PilotMemory& memory, PilotControls& controls) {
    if (!sight.owlPresent || sight.missionTitle.empty()) return false;
    const bool playable = PilotPlaysMission(sight.missionTitle);
    // An unplayable mission skips this wait.
    if (playable && memory.campaign.levelTime() < memory.skipAfter) return false;
    if (controls.Tap("HUD/GameScreen/TestUI/Panel/WinButton")) {
        memory.campaign.MarkSkipped();
        return true;
    }
    return controls.Tap("HUD/GameScreen/TestUI/OpenButton");
}

}  // namespace game
