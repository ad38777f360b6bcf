// Fast component type tests for the UI's tree walks, through the reflection registry.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

namespace engine {

/// The component as T, or nullptr. Compares registered types up the base chain, which is pointer
/// work, where dynamic_cast compares type names (most of the cost of a draw-list walk). Classes that
/// are not registered fall back to dynamic_cast.
template <class T>
const T* ComponentAs(const Component* component) {
    static const TypeInfo* const wanted = TypeRegistry::Get().Of<T>();
    const TypeInfo* type = component->type();
    if (!wanted || !type) return dynamic_cast<const T*>(component);
    return type->IsA(*wanted) ? static_cast<const T*>(component) : nullptr;
}

/// The object's first component that is a T, or nullptr.
template <class T>
const T* FindComponent(const Object& object) {
    for (const auto& c : object.components()) {
        if (const T* found = ComponentAs<T>(c.get())) return found;
    }
    return nullptr;
}

}  // namespace engine
