// The find missions: the flower, the fish; touch it with the beak once it is in sight.
#pragma once

#include "game/autopilot/PilotBehaviour.h"

namespace game {

/// On a "Find ..." mission with a quest item in sight, flies low and slow onto it so that the beak
/// touches it. Until one shows, SearchZone looks round the zone the mission line names.
class FindQuestItem : public PilotBehaviour {
public:
    bool Act(const PilotSight& sight, PilotMemory& memory, PilotControls& controls) override;
};

}  // namespace game
