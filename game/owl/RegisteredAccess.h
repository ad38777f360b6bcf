// Reaching components of the libraries that stand on the owl's (creatures, world props) by registered name.
#pragma once

#include <string>

namespace engine {
class Object;
}

namespace game {

/// Adds `delta` to the number field or property `field` of the first component of the registered type
/// `typeName` (or a type derived from it) on `object`. False, changing nothing, when there is none.
bool AddToRegisteredNumber(engine::Object& object, const std::string& typeName, const std::string& field,
                           float delta);

/// The first active object with a component of the registered type `typeName` (or one derived from it).
engine::Object* FindWithRegistered(const std::string& typeName);

/// Calls the argument-less registered method `method` on that component. False when there is none.
bool CallRegistered(engine::Object& object, const std::string& typeName, const std::string& method);

}  // namespace game
