// Finding the object that handles a UI event and sending the event to its handlers.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"

#include <vector>

namespace engine::ExecuteEvents {

/// A component that may receive events now: an active, enabled behaviour (or a plain component on an
/// active object) implementing Handler.
template <class Handler>
Handler* Receiver(Component* component) {
    auto* handler = dynamic_cast<Handler*>(component);
    if (!handler || !component->object().activeInHierarchy()) return nullptr;
    if (component->IsBehaviour() && !static_cast<Behaviour*>(component)->enabled()) return nullptr;
    return handler;
}

template <class Handler>
bool HasReceiver(const Object& object) {
    for (const auto& c : object.components()) {
        if (Receiver<Handler>(c.get())) return true;
    }
    return false;
}

/// The object itself or its nearest parent with a receiver, or nullptr.
template <class Handler>
Object* FindHandlerObject(Object* start) {
    for (Object* o = start; o;) {
        if (HasReceiver<Handler>(*o)) return o;
        Transform* parent = o->transform().parent();
        o = parent ? &parent->object() : nullptr;
    }
    return nullptr;
}

/// Sends the event to every receiver on the object; false if there was none. Handlers may destroy or
/// deactivate things: each receiver is checked again right before its call.
template <class Handler>
bool Execute(Object* target, void (Handler::*method)(PointerEventData&), PointerEventData& data) {
    if (!target) return false;
    std::vector<Handle<Component>> components;
    for (const auto& c : target->components()) components.emplace_back(c.get());
    bool sent = false;
    for (const Handle<Component>& c : components) {
        if (Handler* handler = c ? Receiver<Handler>(c.get()) : nullptr) {
            (handler->*method)(data);
            sent = true;
        }
    }
    return sent;
}

/// Sends the event to the nearest handler object from `start` upwards; returns that object or nullptr.
template <class Handler>
Object* ExecuteHierarchy(Object* start, void (Handler::*method)(PointerEventData&), PointerEventData& data) {
    Object* target = FindHandlerObject<Handler>(start);
    Handle<Object> kept(target);
    Execute(target, method, data);
    return kept.get();
}

}  // namespace engine::ExecuteEvents
