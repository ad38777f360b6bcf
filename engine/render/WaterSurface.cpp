// Reflection and registration of water surfaces.
#include "engine/render/WaterSurface.h"

#include "engine/render/RenderRegistry.h"

namespace engine {

// Enlists the surface in the render registry when enabled, delists it when disabled, and exposes
// its size and color to reflection.
void WaterSurface::OnEnable() {
    RenderRegistry::Enlist(*this);
}
void WaterSurface::OnDisable() {
    RenderRegistry::Delist(*this);
}

void WaterSurface::Reflect(TypeBuilder<WaterSurface>& t) {
    t.Field("size", &WaterSurface::size).Field("color", &WaterSurface::color);
}

QUEN_REGISTER(WaterSurface, Behaviour);

}  // namespace engine
