// StartAutopilot: one persistent object made from the pilot's template.
#include "engine/app/AutopilotSwitch.h"

#include "engine/core/World.h"

namespace engine {

bool StartAutopilot(World& world) {
    Object* pilot = world.InstantiateTemplate(kAutopilotTemplate, Vector3(0), Quaternion(1, 0, 0, 0));
    if (!pilot) return false;
    world.DontDestroyOnLoad(pilot);
    return true;
}

}  // namespace engine
