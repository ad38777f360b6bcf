// Component helpers and behaviour routines, invokes and enabling.
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"

namespace engine {

// Connects components to their object and behaviours to the world that runs them. Enabling,
// routines and delayed invokes are kept or handled by the world, reached through the owning
// object, so stopping, cancelling and invoking do nothing on a behaviour without one. The
// transform and tag helpers make no such check and need an attached component.
Transform& Component::transform() const {
    return object_->transform();
}
bool Component::CompareTag(std::string_view tag) const {
    return object_->CompareTag(tag);
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Stored before the world is told, so that isActiveAndEnabled already gives the new state
    // during the notification. Without a world just the flag changes.
    enabled_ = enabled;
    if (object_ && object_->world()) object_->world()->BehaviourEnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && object_ && object_->activeInHierarchy();
}

RoutineId Behaviour::StartCoroutine(Routine routine) {
    if (!isActiveAndEnabled() || !object_->world()) {
        Log::Warning("StartCoroutine on inactive " + object_->Path() + " ignored");
        return 0;
    }
    return object_->world()->routines().Start(std::move(routine), this, lifeToken());
}

RoutineId Behaviour::StartCoroutine(const std::string& name) {
    const MethodInfo* method = type() ? type()->FindMethod(name) : nullptr;
    // A method registered without a routine form is refused like an unknown name.
    if (!method || !method->routine) {
        Log::Error("StartCoroutine: " + object_->Path() + " has no routine \"" + name + "\"");
        return 0;
    }
    // The other overload still checks that the behaviour is active, so this can also return 0.
    return StartCoroutine(method->routine(static_cast<Component*>(this)));
}

void Behaviour::StopCoroutine(RoutineId id) {
    if (object_ && object_->world()) object_->world()->routines().Stop(id);
}

void Behaviour::StopAllCoroutines() {
    if (object_ && object_->world()) object_->world()->routines().StopAll(this);
}

void Behaviour::Invoke(const std::string& method, float seconds) {
    if (object_ && object_->world()) object_->world()->Invoke(*this, method, seconds);
}

void Behaviour::CancelInvoke() {
    // A null name cancels every pending invoke of this behaviour.
    if (object_ && object_->world()) object_->world()->CancelInvoke(*this, nullptr);
}

void Behaviour::CancelInvoke(const std::string& method) {
    if (object_ && object_->world()) object_->world()->CancelInvoke(*this, &method);
}

bool Behaviour::IsInvoking(const std::string& method) const {
    return object_ && object_->world() && object_->world()->IsInvoking(*this, method);
}

}  // namespace engine
