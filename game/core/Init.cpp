// Init: creating the configured objects.
#include "game/core/Init.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace game {

void Init::Awake() {
    engine::World& world = *object().world();
    for (const std::string& name : prefs) {
        // A template that cannot be loaded is an error line from the world and creates nothing.
        if (const engine::Object* prototype = world.LoadTemplate(name)) world.Instantiate(*prototype);
    }
}

void Init::Reflect(engine::TypeBuilder<Init>& t) {
    t.Field("prefs", &Init::prefs);
}

QUEN_REGISTER(Init, engine::Behaviour);

}  // namespace game
