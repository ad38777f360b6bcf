// Markers over the distant prey of the running mission, so that a small animal far off can be found.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Object;
class SphereCollider;
}  // namespace engine

namespace game {

/// On an object of its own. Each frame of a mission level it looks for the living animals and eagles
/// whose kill the level counts (those inside the zone when the level has one) and floats a marker over each
/// that is farther from the camera than `nearDistance`: there the animal is too small on screen to be
/// seen easily. The marker grows with distance, so it keeps about the same size on screen.
class PreyMarkers : public engine::Behaviour {
public:
    void LateUpdate() override;

    static void Reflect(engine::TypeBuilder<PreyMarkers>& t);

    /// The zone's sphere trigger (the MissionZone object); prey outside an enabled zone is not marked.
    engine::Handle<engine::SphereCollider> zone;
    /// Model of one marker, a stem under assets/models/.
    std::string model = "PreyMark";
    /// Closer prey is left unmarked, units from the camera; default 25.
    float nearDistance = 25.0f;
    /// Prey beyond this is not marked either, units; default 600.
    float farDistance = 600.0f;
    /// Marker scale per unit of distance from the camera; default 0.03 (1 at 33 units).
    float scalePerDistance = 0.03f;
    /// Multiplies the model's colours; above 1 makes the marker glow in shade. Default 1.5.
    engine::Color color{1.5f, 1.5f, 1.5f, 1.0f};
    /// Height of the marker's point above the animal, units, at scale 1; default 1.
    float height = 1.0f;
    /// At most this many markers; default 12.
    int32_t maxMarkers = 12;

    /// Animals marked in the last frame.
    int32_t marked = 0;

private:
    /// Marks prey at `at` if it is in the zone and between near and far from `eye`; false once no
    /// more markers may be shown.
    bool Mark(const engine::Vector3& at, const engine::Vector3& eye);
    engine::Object* Marker(size_t index);

    // Runtime: the markers made so far; those beyond `marked` are hidden.
    std::vector<engine::Handle<engine::Object>> markers_;
};

}  // namespace game
