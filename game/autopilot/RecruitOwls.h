// Growing the flock: recruiting neutral owls and raising babies with companions, as the levels allow.
#pragma once

#include "game/autopilot/PilotBehaviour.h"

#include <string>
#include <vector>

namespace game {

/// From player level 5 (companions) and 10 (babies), as the tutorial tells: flies up to a neutral owl
/// in sight, or to a companion for a baby, and taps the flock button when it offers the recruit or
/// the baby. An owl the button does not come up for (no free slot: the level message shows instead)
/// ends the try until the player level or the mission changes; so does a target not reached in time.
class RecruitOwls : public PilotBehaviour {
public:
    bool Act(const PilotSight& sight, PilotMemory& memory, PilotControls& controls) override;

private:
    /// Forgets the refusals when the player level or the mission is new: new slots may have come.
    void SeeLevel(const PilotSight& sight);
    /// The owl to fly to now, if any.
    const SeenOwl* Target(const PilotSight& sight) const;
    /// Taps the flock button if it offers what the player level allows for an owl in reach.
    bool TapOffer(const PilotSight& sight, PilotMemory& memory, PilotControls& controls);

    int32_t level_ = 0;
    std::string mission_;
    bool recruitRefused_ = false;
    bool breedRefused_ = false;
    /// Companions the pilot has raised a baby with: each can be bred with once.
    std::vector<engine::Handle<engine::Object>> bred_;
    engine::Handle<engine::Object> target_;
    /// Game seconds spent on the way to the target, and at it without an offer.
    float flyingFor_ = 0;
    float waitingFor_ = 0;
};

}  // namespace game
