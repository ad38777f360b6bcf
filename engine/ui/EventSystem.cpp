// Registration of the event system and pointer-over-UI queries.
#include "engine/ui/EventSystem.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// Registers with the UiSystem of the object's own world; an object that has no world is left
// unregistered.
void EventSystem::OnEnable() {
    World* world = object().world();
    if (!world) return;
    world->GetSystem<InputSystem>();
    world->GetSystem<UiSystem>().AddEventSystem(*this);
}

// Looks the UiSystem up through a pointer that may be null, so disabling without a world or a
// UiSystem does nothing.
void EventSystem::OnDisable() {
    World* world = object().world();
    if (UiSystem* ui = world ? world->FindSystem<UiSystem>() : nullptr) ui->RemoveEventSystem(*this);
}

EventSystem* EventSystem::current() {
    const UiSystem* ui = UiSystem::Find();
    return ui ? ui->currentEventSystem() : nullptr;
}

// Raycasts in this object's own world, while current() goes through UiSystem::Find(). An id with
// no pointer record gives false, as does a missing world or system.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const World* world = object().world();
    const InputSystem* input = world ? world->FindSystem<InputSystem>() : nullptr;
    const UiSystem* ui = world ? world->FindSystem<UiSystem>() : nullptr;
    const PointerState* pointer = input ? input->FindPointer(pointerId) : nullptr;
    return pointer && ui && ui->Raycast(pointer->position) != nullptr;
}

QUEN_REGISTER_PLAIN(EventSystem, Behaviour);

}  // namespace engine
