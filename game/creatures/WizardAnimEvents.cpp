// WizardAnimEvents: the cast event's relay.
#include "game/creatures/WizardAnimEvents.h"

#include "game/creatures/Wizard.h"

namespace game {

// Passes the cast clip's event to the wizard in obj, whose Attack does the hurt and restarts the
// cooldown; an unset obj drops it.
void WizardAnimEvents::AE_Attack() {
    if (obj) obj->Attack();
}

void WizardAnimEvents::Reflect(engine::TypeBuilder<WizardAnimEvents>& t) {
    t.Field("obj", &WizardAnimEvents::obj);
    t.Method("AE_Attack", &WizardAnimEvents::AE_Attack);
}

QUEN_REGISTER(WizardAnimEvents, engine::Behaviour);

}  // namespace game
