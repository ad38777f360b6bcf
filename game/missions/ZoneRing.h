// The mission zone made visible: a glowing band laid on the ground around it, with a low fading wall.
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

/// On an object of its own. Follows the zone's sphere trigger: while the trigger is enabled the ring
/// circles its centre at its radius, each segment laid on the ground found straight below (the
/// `groundLayers`); it is hidden while the trigger is off (a level without a zone). Laid out again
/// whenever the zone moves or changes size, so it follows the quest creatures that carry their zone.
class ZoneRing : public engine::Behaviour {
public:
    void LateUpdate() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<ZoneRing>& t);

    /// The zone's sphere trigger (the MissionZone object).
    engine::Handle<engine::SphereCollider> zone;
    /// Straight pieces around the circle; default 72.
    int32_t segments = 72;
    /// Width of the band on the ground, units; default 2.
    float bandWidth = 2.0f;
    /// Height of the band above the ground, units, so that it never flickers into it; default 0.3.
    float lift = 0.3f;
    /// Height of each of the wall's two layers, units; the upper one is fainter. Default 1.6.
    float wallHeight = 1.6f;
    /// The band's colour; alpha below 1 lets the ground show through. Default a warm gold.
    engine::Color color{1.6f, 1.15f, 0.25f, 0.6f};
    /// Alpha of the wall's lower and upper layers; default 0.3 and 0.12.
    float wallAlpha = 0.3f;
    float wallTopAlpha = 0.12f;
    /// Layers the ring lies on.
    std::vector<std::string> groundLayers{"terrain"};
    /// Highest ground searched for below the circle, units above the zone's centre; default 1000.
    float searchHeight = 1000.0f;

private:
    void Layout(const engine::Vector3& centre, float radius);
    engine::Vector3 GroundBelow(const engine::Vector3& point, uint32_t mask) const;
    void Show(bool shown);

    // Runtime: one object per segment (band and wall under it), and what they were laid out for.
    std::vector<engine::Handle<engine::Object>> pieces_;
    engine::Vector3 laidCentre_{0};
    float laidRadius_ = -1.0f;
    bool shown_ = false;
};

}  // namespace game
