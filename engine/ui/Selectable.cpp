// Reflection of the control base.
#include "engine/ui/Selectable.h"

namespace engine {

void Selectable::Reflect(TypeBuilder<Selectable>& t) {
    t.Field("interactable", &Selectable::interactable);
}

QUEN_REGISTER(Selectable, Behaviour);

}  // namespace engine
