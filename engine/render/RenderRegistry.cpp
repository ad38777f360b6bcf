// Lookup of the current world's render registry.
#include "engine/render/RenderRegistry.h"

namespace engine {

RenderRegistry* RenderRegistry::Find() {
    World* world = World::CurrentOrNull();
    return world ? world->FindSystem<RenderRegistry>() : nullptr;
}

}  // namespace engine
