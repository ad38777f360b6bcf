// One thing the pilot knows how to do (hunt, eat, flee, press the end screens...), and what it remembers.
#pragma once

#include "game/autopilot/CampaignRecord.h"
#include "game/autopilot/PilotControls.h"
#include "game/autopilot/PilotSight.h"
#include "game/autopilot/SurvivalRecord.h"

#include <optional>

namespace game {

/// What the pilot keeps from frame to frame, shared by its behaviours.
struct PilotMemory {
    /// A new level, or the owl put back at its start: what it learnt of the zone no longer holds.
    void ForgetZone() {
        zoneEntry.reset();
        zoneMiddle.reset();
    }

    CampaignRecord campaign;
    /// Playing the survival mode instead of the levels (the Autopilot's configuration), for how many
    /// game seconds, and its score.
    bool surviving = false;
    float surviveFor = 1800;
    SurvivalRecord survival;
    /// Where the owl was when the zone arrow went out: the edge of the zone.
    std::optional<engine::Vector3> zoneEntry;
    /// The arrow's last heading before it went out: the way into the zone.
    float zoneHeading = 0;
    /// The zone's middle and radius as measured by flying across it, until a sweep leaves the zone.
    std::optional<engine::Vector3> zoneMiddle;
    float zoneRadius = 0;
    /// The search pattern's current bearing around the zone entry, degrees.
    float searchBearing = 0;
    /// The creature being chased, kept until it dies or leaves sight.
    engine::Handle<engine::Object> quarry;
    /// Where the quarry was a frame ago, to lead it.
    engine::Vector3 quarryLast{0};
    /// Landed to get energy back, until the bar is full enough.
    bool resting = false;
    /// Whether the owl was dead last frame (the health bar empty).
    bool wasDead = false;
    /// Units above the ground to cruise at (the Autopilot's configuration).
    float cruiseHeight = 12;
    /// Game seconds a mission may take before the pilot gives up on it.
    float skipAfter = 450;
    /// Real seconds between two taps on the screens outside the flight, so that a watcher can read them.
    float readingTime = 0;
};

/// The pilot asks its behaviours in priority order each frame; the first that acts has the controls.
/// A new kind of level (eagles in the air, quest items, recruiting) is a new behaviour in the list.
class PilotBehaviour {
public:
    virtual ~PilotBehaviour() = default;
    /// Does this frame's work and returns true, or returns false to leave the frame to the next one.
    virtual bool Act(const PilotSight& sight, PilotMemory& memory, PilotControls& controls) = 0;
};

}  // namespace game
