// Addressing a component's field or method from text: "Path/To/Object/Component.field.sub[2]".
#pragma once

#include "engine/core/Reflect.h"

#include <string>

namespace engine {

class World;

struct FieldAddress {
    std::string objectPath;
    std::string component;
    /// The field (or method) name and any nested keys after it, e.g. {"playerInfo", "XP"}.
    std::vector<std::string> members;
};

/// Splits "A/B/Comp.field.sub" at the last slash and the dots after it; false on a malformed address.
bool ParseFieldAddress(const std::string& text, FieldAddress& out, std::string& error);

/// Reads the addressed value as JSON (nested keys and [index] steps allowed).
bool ReadAddressedField(World& world, const FieldAddress& address, Json& out, std::string& error);
/// Writes a JSON value into the addressed field (nested keys are patched into the field's value).
bool WriteAddressedField(World& world, const FieldAddress& address, const Json& value, std::string& error);
/// Calls a registered method with an optional argument (null for none).
bool CallAddressedMethod(World& world, const FieldAddress& address, const Json& argument, std::string& error);

}  // namespace engine
