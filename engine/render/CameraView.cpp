// Reflection and registration of camera lenses.
#include "engine/render/CameraView.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRegistry.h"
#include "engine/ui/Screen.h"

#include <algorithm>

namespace engine {

// Keeps an enabled lens listed in RenderRegistry and projects world points through it.
// WorldToScreenPoint combines the object's pose with the lens in a temporary Camera, whose
// matrices do the projection.
void CameraView::OnEnable() {
    RenderRegistry::Enlist(*this);
}
void CameraView::OnDisable() {
    RenderRegistry::Delist(*this);
}

bool CameraView::WorldToScreenPoint(const Vector3& world, Vector2& screen) const {
    Camera camera;
    camera.position = transform().position();
    camera.rotation = transform().rotation();
    camera.fieldOfView = fieldOfView;
    // The clamps keep 0 < near < far: two zero distances become 0.01 and 0.02.
    camera.nearPlane = std::max(nearClipPlane, 0.01f);
    camera.farPlane = std::max(farClipPlane, camera.nearPlane * 2.0f);
    const Vector2 size = Screen::size();
    const glm::vec4 clip = camera.Projection(size.x / size.y) * camera.View() * glm::vec4(world, 1.0f);
    // Here w is the depth along the view direction, so this also prevents dividing by zero. Points
    // beyond the far plane or the screen's edges still return true.
    if (clip.w <= camera.nearPlane) return false;
    const Vector2 ndc = Vector2(clip) / clip.w;
    // Maps -1..1 to pixels: 0.5 on a 1920-wide screen gives 1.5 * 0.5 * 1920 = 1440.
    screen = (ndc + 1.0f) * 0.5f * size;
    return true;
}

void CameraView::Reflect(TypeBuilder<CameraView>& t) {
    t.Field("fieldOfView", &CameraView::fieldOfView).Field("nearClipPlane", &CameraView::nearClipPlane);
    t.Field("farClipPlane", &CameraView::farClipPlane);
}

QUEN_REGISTER(CameraView, Behaviour);

}  // namespace engine
