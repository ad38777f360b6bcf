// Reflection of the graphic base.
#include "engine/ui/Graphic.h"

namespace engine {

void Graphic::Reflect(TypeBuilder<Graphic>& t) {
    t.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

QUEN_REGISTER(Graphic, Behaviour);

}  // namespace engine
