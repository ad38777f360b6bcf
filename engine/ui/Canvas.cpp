// Canvas scaling and registration with the UI system.
#include "engine/ui/Canvas.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"

#include <glm/gtx/matrix_transform_2d.hpp>

#include <cmath>

namespace engine {

// Adds the canvas to the world's UiSystem while it is enabled, and derives its layout from the
// current screen size on each call. Without a world, enabling and disabling do nothing.
void Canvas::OnEnable() {
    World* world = object().world();
    if (!world) return;
    // Input first, so that its system applies device events before the UI routes them.
    world->GetSystem<InputSystem>();
    world->GetSystem<UiSystem>().AddCanvas(*this);
}

void Canvas::OnDisable() {
    World* world = object().world();
    if (UiSystem* ui = world ? world->FindSystem<UiSystem>() : nullptr) ui->RemoveCanvas(*this);
}

float Canvas::scaleFactor() const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    const Vector2 screen = Screen::size();
    const float widthLog = std::log2(screen.x / referenceResolution.x);
    const float heightLog = std::log2(screen.y / referenceResolution.y);
    // Blending logarithms treats doubling and halving alike: a 2560 x 720 screen against 1280 x
    // 720 gives 1 and 0, so weight 0.5 yields about 1.41.
    return std::exp2(widthLog + (heightLog - widthLog) * Clamp01(matchWidthOrHeight));
}

RectLayout Canvas::layout() const {
    const float scale = scaleFactor();
    RectLayout canvas;
    canvas.size = Screen::size() / scale;
    canvas.rectMin = -canvas.size * 0.5f;
    // Scales first, then moves: canvas point (0, 0) lands on the screen's centre.
    canvas.toScreen = glm::scale(glm::translate(glm::mat3(1), Screen::size() * 0.5f), Vector2(scale));
    return canvas;
}

bool Canvas::isRootCanvas() const {
    const Transform* parent = transform().parent();
    // The search starts at the parent so that this canvas does not find itself.
    return !parent || !parent->object().GetComponentInParent<Canvas>();
}

void Canvas::Reflect(TypeBuilder<Canvas>& t) {
    t.Field("sortingOrder", &Canvas::sortingOrder).Field("referenceResolution", &Canvas::referenceResolution);
    t.Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
}

QUEN_REGISTER(Canvas, Behaviour);

}  // namespace engine
