// The survival mode: hunt whatever is fair game, roam when nothing is, and stop after the set time.
#pragma once

#include "game/autopilot/PilotBehaviour.h"

namespace game {

/// While the pilot plays the survival mode: chases the nearest animal an owl can take on (not a giant,
/// not a bear, not one already coming at it), else roams in a wide circle at cruise height; when
/// the set game time is over, logs the survival line and, headless, ends the run.
class Survive : public PilotBehaviour {
public:
    bool Act(const PilotSight& sight, PilotMemory& memory, PilotControls& controls) override;

private:
    bool reported_ = false;
};

}  // namespace game
