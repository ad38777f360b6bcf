// The pilot's taps outside the flight: the menu's level list, the tutorial, adverts and end screens.
#pragma once

#include "game/autopilot/PilotBehaviour.h"

namespace game {

/// Picks the first level not yet won in the list, reads through the tutorial (tapping the button it
/// lifts above the overlay when it names one), closes adverts, goes on to the next level after a win
/// and restarts after a loss. When the list has no level left to play it logs the campaign's summary
/// and, headless, ends the run.
class PressScreens : public PilotBehaviour {
public:
    bool Act(const PilotSight& sight, PilotMemory& memory, PilotControls& controls) override;

private:
    bool InMenu(PilotMemory& memory, PilotControls& controls);
    bool finished_ = false;
    /// Unscaled time before which the pilot is still reading the screen.
    double readUntil_ = 0;
};

}  // namespace game
