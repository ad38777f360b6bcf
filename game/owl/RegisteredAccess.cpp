// RegisteredAccess: fields and methods through the type registry. The creatures' and the world's
// libraries link the owl's, so the owl must not name their classes; the registry knows them by name.
#include "game/owl/RegisteredAccess.h"

#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"

namespace game {
namespace {

/// The component and its type, or nullptrs when the type is unknown or the object has none.
std::pair<engine::Component*, const engine::TypeInfo*> Registered(engine::Object& object,
                                                                  const std::string& typeName) {
    const engine::TypeInfo* type = engine::TypeRegistry::Get().Find(typeName);
    engine::Component* component = type ? object.GetComponent(*type) : nullptr;
    if (!component) return {nullptr, nullptr};
    // The component's own type, so fields of a derived creature are found too.
    return {component, component->type() ? component->type() : type};
}

}  // namespace

bool AddToRegisteredNumber(engine::Object& object, const std::string& typeName, const std::string& field,
                           float delta) {
    const auto [component, type] = Registered(object, typeName);
    const engine::FieldInfo* info = type ? type->FindField(field) : nullptr;
    if (!info) return false;
    const engine::Json value = info->write(component);
    if (!value.is_number()) return false;
    engine::ReadContext ctx;
    return info->read(component, value.get<double>() + delta, ctx);
}

engine::Object* FindWithRegistered(const std::string& typeName) {
    const engine::TypeInfo* type = engine::TypeRegistry::Get().Find(typeName);
    if (!type) return nullptr;
    for (engine::Component* c : engine::World::Current().FindObjectsOfType<engine::Component>()) {
        if (c->type() && c->type()->IsA(*type)) return &c->object();
    }
    return nullptr;
}

bool CallRegistered(engine::Object& object, const std::string& typeName, const std::string& method) {
    const auto [component, type] = Registered(object, typeName);
    const engine::MethodInfo* info = type ? type->FindMethod(method) : nullptr;
    std::string error;
    return info && info->call(component, nullptr, error);
}

}  // namespace game
