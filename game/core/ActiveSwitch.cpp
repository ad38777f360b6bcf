// ActiveSwitch: the two bindable calls.
#include "game/core/ActiveSwitch.h"

#include "engine/core/Object.h"

namespace game {

// Switches the component's own object on or off, through two methods registered by name for
// bindings to call.
void ActiveSwitch::Show() {
    object().SetActive(true);
}

void ActiveSwitch::Hide() {
    object().SetActive(false);
}

void ActiveSwitch::Reflect(engine::TypeBuilder<ActiveSwitch>& t) {
    // Bindings depend on these strings.
    t.Method("Show", &ActiveSwitch::Show).Method("Hide", &ActiveSwitch::Hide);
}

QUEN_REGISTER(ActiveSwitch, engine::Behaviour);

}  // namespace game
