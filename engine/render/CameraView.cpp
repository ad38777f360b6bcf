// Reflection and registration of camera lenses.
#include "engine/render/CameraView.h"

#include "engine/render/RenderRegistry.h"

namespace engine {

void CameraView::OnEnable() {
    RenderRegistry::Enlist(*this);
}
void CameraView::OnDisable() {
    RenderRegistry::Delist(*this);
}

void CameraView::Reflect(TypeBuilder<CameraView>& t) {
    t.Field("fieldOfView", &CameraView::fieldOfView).Field("nearClipPlane", &CameraView::nearClipPlane);
    t.Field("farClipPlane", &CameraView::farClipPlane);
}

QUEN_REGISTER(CameraView, Behaviour);

}  // namespace engine
