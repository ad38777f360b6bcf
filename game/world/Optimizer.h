// Distance culling: objects of one tag switched off far from this object and on again near it.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace game {

/// Rides on the owl. Takes every active object tagged `gtag` before its first frame, then visits
/// `steps` of them per frame in turn: an active one at or beyond the squared distance goes off, an
/// inactive one within it comes back. Objects destroyed since are skipped; later ones are not managed.
class Optimizer : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<Optimizer>& t);

    /// Culling runs only while true.
    bool on = false;
    /// Switching distance, squared units.
    float sqrDist = 0;
    /// Objects visited per frame.
    int32_t steps = 0;
    /// Tag of the managed objects.
    std::string gtag;
    /// Index of the object visited last.
    int32_t x = 0;
    std::vector<engine::Handle<engine::Object>> g;
    std::vector<engine::Handle<engine::Transform>> trg;
    engine::Vector3 vdist{0};
    /// The reference point: this object's transform.
    engine::Handle<engine::Transform> tr;
};

}  // namespace game
