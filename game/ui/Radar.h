// The heading-up radar: a disc that turns with the owl and one coloured blip per nearby creature.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

#include <vector>

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace game {

class PlayerController;

/// On the radar disc, a UI element. Blip i stands for creature i of the owl controller's `animals`;
/// a blip sits at the creature's offset from the owl (one world unit is one canvas unit, world x to
/// the right, z upward) and is coloured by the creature's kind and mood while it is within range.
class Radar : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<Radar>& t);

    /// Squared range in squared world units: about 70.36 units.
    static constexpr float kRangeSqr = 4950;

    /// The blips, each with a UI image. Needs as many as there can be tracked creatures; creatures
    /// beyond the last blip are not shown.
    std::vector<engine::Handle<engine::Object>> gr;
    engine::Handle<engine::Transform> pltr;
    engine::Handle<PlayerController> plc;
    /// The colour of a hidden blip.
    engine::Color calpha{1, 1, 1, 0};
    /// The owl's heading in degrees, as last read.
    float a = 0;

private:
    static engine::Color BlipColour(const engine::Object& creature);
};

}  // namespace game
