// The world map panel: the owl's marker placed on the map picture from its world position.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

/// On the map panel. The marker is a child of the map anchored at the point `map_centre` stands for;
/// the map does not turn and the marker is not kept inside the picture.
class MapScript : public engine::Behaviour {
public:
    void Start() override;
    void Update() override { SetHandlerPlace(); }

    /// Moves the marker to the owl's place on the map.
    void SetHandlerPlace();

    static void Reflect(engine::TypeBuilder<MapScript>& t);

    /// The map picture.
    engine::Handle<engine::RectTransform> borders;
    /// The owl's marker, a child of the map.
    engine::Handle<engine::RectTransform> handler;
    /// The owl.
    engine::Handle<engine::Transform> player;
    /// World x and z of the point shown at the map's anchor, units.
    engine::Vector2 map_centre{0};
    /// World extent (x, z) that the map covers, units.
    engine::Vector2 map_size{1};
    /// Extra divisor of the mapping. Default (1.7, 1.7); 1 puts the marker on the picture's own scale.
    engine::Vector2 magic_number{1.7f, 1.7f};
    /// World units per map unit, computed before the first frame.
    engine::Vector2 devider{1};
    /// The marker position last computed, map units.
    engine::Vector2 tmpVect2{0};
};

}  // namespace game
