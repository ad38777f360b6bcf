// The owl's camera: trails its parent with a little lag, banks into turns, widens at speed, never clips.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

#include <string>
#include <vector>

namespace engine {
class CameraView;
}

namespace game {

/// Sits on the camera object, a child of the owl. The pose it had in the scene is the resting pose in
/// the owl's frame; every LateUpdate it eases its world pose towards that pose instead of being carried
/// rigidly, rolls a little into the owl's turns, opens its CameraView's field of view as the owl speeds
/// up, and, when the terrain, a prop collider or a tree stands between the owl and the resting spot,
/// comes in to just in front of it. It moves with game time, so it rests while the game is paused.
class FollowCamera : public engine::Behaviour {
public:
    void Start() override;
    void LateUpdate() override;

    static void Reflect(engine::TypeBuilder<FollowCamera>& t);

    /// Time the camera takes to close about two thirds of the gap to its resting spot, seconds.
    /// Default 0.12; 0 follows rigidly.
    float followLag = 0.12f;
    /// Share of the owl's climb or dive angle the camera tilts with, 0-1: at 1 a climb shows the sky
    /// only. Default 0.35. The owl's own roll is never followed.
    float followPitch = 0.35f;
    /// Roll into a turn per degree per second of the owl's heading change, degrees. Default 0.06.
    float bankPerTurn = 0.06f;
    /// Largest roll into a turn, degrees. Default 8.
    float maxBank = 8.0f;
    /// Extra field of view at fullSpeed and above, degrees, on top of the CameraView's own. Default 10.
    float speedFieldOfView = 10.0f;
    /// Owl speed that gives the whole extra field of view, units per second. Default 18.
    float fullSpeed = 18.0f;
    /// Height above the owl's origin that the camera looks at and checks its line of sight from, units.
    /// Default 1.
    float pivotHeight = 1.0f;
    /// Gap kept in front of whatever blocks the view, units. Default 0.5.
    float clearance = 0.5f;
    /// Layers whose colliders the camera stays in front of. Default "terrain" and "Props".
    std::vector<std::string> solidLayers{"terrain", "Props"};
    /// Prop models (scattered props without colliders) the camera treats as upright cylinders.
    std::vector<std::string> solidProps{"TreePine", "TreeBroadleaf"};
    /// Radius and height of such a cylinder at scale 1, units. Defaults 1.6 and 14.
    float solidPropRadius = 1.6f;
    float solidPropHeight = 14.0f;

    /// The owl's transform: the parent at start.
    engine::Handle<engine::Transform> target;
    engine::Handle<engine::CameraView> lens;
    /// Resting position in the target's frame, and the point there it looks at.
    engine::Vector3 restOffset{0};
    engine::Vector3 aimOffset{0};
    float baseFieldOfView = 60.0f;
    /// World pose being eased, and the target's pose last frame.
    engine::Vector3 easedPosition{0};
    engine::Vector3 lastTargetPosition{0};
    float lastTargetHeading = 0;
    float bank = 0;
    float speed = 0;
    /// Share of the way from the pivot to the eased position the camera may go; grows back gently
    /// after a pull-in.
    float reach = 1;
    bool placed = false;

private:
    /// How far along the segment from `from` to `to` (0..1) the view may reach before something blocks.
    float ClearFraction(const engine::Vector3& from, const engine::Vector3& to) const;
    float ClearFractionOfProps(const engine::Vector3& from, const engine::Vector3& to) const;
};

}  // namespace game
