// The mission zone: a sphere placed per level, with an arrow that points the way while the owl is outside.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

/// On the zone object, which carries a sphere trigger. Kills count toward a mission only while
/// correct_zone is set, that is while a collider tagged "Player" is inside, or always on a level
/// whose radius is 0 (no zone). Quest creatures move the zone object along with them.
class TaskAuxScript : public engine::Behaviour {
public:
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// Places the zone for level `id` (or switches it off when that level has no zone).
    void SetMission(int id);

    static void Reflect(engine::TypeBuilder<TaskAuxScript>& t);

    /// The 3D arrow that points at the zone, usually riding with the owl.
    engine::Handle<engine::Transform> arrow;
    bool correct_zone = false;
    /// Zone centre per level 0-15, world units.
    std::vector<engine::Vector3> positions;
    /// Zone radius per level 0-15, units; 0 means the level has no zone.
    std::vector<float> radiuses;
    /// Per level 0-15: the name part of a meal that counts as the level's special meal.
    std::vector<std::string> special_names;
    /// The arrow's Euler angles, degrees, while it is being tilted.
    engine::Vector3 tmpVect3{0};
    /// The level the zone is set up for.
    int32_t ID = 0;

private:
    /// The radius of level `id`; a level beyond the table has no zone.
    float RadiusOf(int id) const;
    void ShowArrow(bool shown);
};

}  // namespace game
