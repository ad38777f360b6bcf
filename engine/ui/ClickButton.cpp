// A scripted tap on a button's centre, through the same path as real pointers.
#include "engine/ui/ClickButton.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiSystem.h"

#include <string>

namespace engine {
namespace {

/// Why a tap at `at` would not click the button now, or empty if it would.
std::string Obstacle(Object& object, Vector2 at) {
    const UiSystem* ui = UiSystem::Find();
    if (!ui || !ui->currentEventSystem()) return "the scene has no event system";
    if (!object.activeInHierarchy()) return "the object is inactive";
    const Button* button = object.GetComponent<Button>();
    if (!button) return "the object has no Button";
    if (!button->IsInteractable()) return "the button is not interactable";
    const Graphic* hit = ui->Raycast(at);
    if (!hit) return "nothing catches the pointer at its centre";
    Object* handler = ExecuteEvents::FindHandlerObject<IPointerClickHandler>(&hit->object());
    if (handler != &object) return "it is covered by " + hit->object().Path();
    return {};
}

}  // namespace

bool ClickButton(Object& button) {
    const Vector2 centre = LayoutOf(button).Centre();
    const std::string obstacle = Obstacle(button, centre);
    if (!obstacle.empty()) Log::Warning("click " + button.Path() + ": " + obstacle);
    Input::InjectPointerDown(kClickButtonPointerId, centre.x, centre.y);
    Input::InjectPointerUp(kClickButtonPointerId, centre.x, centre.y);
    return obstacle.empty();
}

bool CanClickButton(Object& button) {
    return Obstacle(button, LayoutOf(button).Centre()).empty();
}

}  // namespace engine
