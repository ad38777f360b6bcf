// A flat, see-through water surface: the lake, a river stretch, a trough.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

namespace engine {

/// A rectangle of water centred on its object, level with it, turned and scaled with it. Drawn after
/// the opaque world, so the ground below shows through where the colour's alpha lets it.
class WaterSurface final : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    static void Reflect(TypeBuilder<WaterSurface>& t);

    /// Extent along the object's x and z axes, units. Default 100 x 100.
    Vector2 size{100.0f};
    /// RGBA; alpha below 1 lets the ground show through. Default a clear blue at 0.75.
    Color color{0.22f, 0.48f, 0.72f, 0.75f};
};

}  // namespace engine
