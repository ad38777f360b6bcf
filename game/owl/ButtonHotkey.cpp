// ButtonHotkey: the binding's press as a click of an uncovered button.
#include "game/owl/ButtonHotkey.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiSystem.h"

namespace game {

// Runs a button's click from a key or gamepad press, polled each frame. The binding is tested
// first, so the UI raycast in Tappable happens only on the frame of a press. Tappable also returns
// false when there is no Button, which is why Update dereferences the component without a check of
// its own.
void ButtonHotkey::Update() {
    if (!binding.WentDown() || !Tappable()) return;
    GetComponent<engine::Button>()->onClick.Invoke();
}

bool ButtonHotkey::Tappable() const {
    const engine::Button* button = GetComponent<engine::Button>();
    const engine::UiSystem* ui = engine::UiSystem::Find();
    if (!button || !button->IsInteractable() || !ui || !ui->currentEventSystem()) return false;
    const engine::Graphic* hit = ui->Raycast(engine::LayoutOf(object()).Centre());
    // The click handler found from the topmost graphic must be this very object, so an overlay
    // that resolves to another handler, or to none, blocks the hotkey.
    return hit && engine::ExecuteEvents::FindHandlerObject<engine::IPointerClickHandler>(&hit->object()) ==
                      &object();
}

void ButtonHotkey::Reflect(engine::TypeBuilder<ButtonHotkey>& t) {
    t.Field("binding", &ButtonHotkey::binding);
}

QUEN_REGISTER(ButtonHotkey, engine::Behaviour);

}  // namespace game
