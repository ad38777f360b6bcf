// A button's click event: listeners added in code plus methods bound to it in the scene file.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Reflect.h"
#include "engine/ui/UiEvent.h"

#include <string>
#include <vector>

namespace engine {

class Object;

/// A method registered on a component type, to be called on that component of `target`.
struct MethodBinding {
    Handle<Object> target;
    /// Registered component type name.
    std::string component;
    /// Method registered on that type (or a base type).
    std::string method;
    /// Passed to the method; null for methods without an argument.
    Json argument;
};

/// In a scene file: an array of {"target": {"ref": "Path"}, "component": "Type", "method": "Name",
/// "argument": value}, argument optional; the type and method must be registered. Copies keep the
/// bindings (their targets are remapped like any handle) but not the listeners added in code.
class BoundEvent : public UiEvent<> {
public:
    using UiEvent<>::operator=;

    /// Calls the bound methods in order, then the listeners added in code. A binding whose target or
    /// component is gone, or whose argument does not fit, writes an error line and is skipped.
    void Invoke();

    std::vector<MethodBinding> bindings;
};

template <>
struct Codec<BoundEvent> {
    static constexpr bool kHandles = true;
    static bool Read(BoundEvent& out, const Json& j, ReadContext& ctx);
    static Json Write(const BoundEvent& event);
    static void Remap(BoundEvent& event, const CloneMap& map);
};

}  // namespace engine
