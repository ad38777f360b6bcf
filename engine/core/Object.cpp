// Objects: components, activation and lookups.
#include "engine/core/Object.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"

namespace engine {

// Builds an object around its transform, which is always the first component, and sends later
// additions through Attach. That fills in owner, type and hook bits before a live object's world
// hears of the component. Activation changes and the static lookups are handed to World.
Object::Object(std::string objectName) : name(std::move(objectName)) {
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    t->object_ = this;
    t->type_ = TypeRegistry::Get().Of<Transform>();
    components_.push_back(std::move(t));
}

Object::~Object() {
    MarkDead();
    // Runs before the members are destroyed, so a handle used in one component's destructor
    // already reads its siblings as empty.
    for (auto& c : components_) c->MarkDead();
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    World::RefreshActive(*this);
}

std::string Object::Path() const {
    std::string path = name;
    for (const Transform* t = transform_->parent(); t; t = t->parent()) path = t->object().name + "/" + path;
    return path;
}

Component* Object::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->object_ = this;
    // Already set when added by TypeInfo; the template overload leaves it to this lookup by
    // dynamic type.
    if (!c->type_) c->type_ = TypeRegistry::Get().Find(std::type_index(typeid(*c)));
    // An unregistered behaviour claims all hooks, because callers skip a hook whose bit is clear.
    if (c->IsBehaviour()) behaviourHooks_ |= c->type_ ? c->type_->hooks : kAllHooks;
    components_.push_back(std::move(component));
    // Comes last, so the world sees a component that is already owned, typed and listed.
    if (live_ && world_) world_->ComponentAdded(*c);
    return c;
}

Component* Object::AddComponent(const TypeInfo& type) {
    if (!type.create) {
        Log::Error("AddComponent: \"" + type.name + "\" is not a component type");
        return nullptr;
    }
    std::unique_ptr<Component> c = type.create();
    c->type_ = &type;
    return Attach(std::move(c));
}

Component* Object::GetComponent(const TypeInfo& type) const {
    for (const auto& c : components_) {
        if (type.isInstance && type.isInstance(*c)) return c.get();
    }
    return nullptr;
}

Object* Object::Find(const std::string& nameOrPath) {
    return World::Current().Find(nameOrPath);
}
Object* Object::FindWithTag(const std::string& tag) {
    return World::Current().FindWithTag(tag);
}
std::vector<Object*> Object::FindGameObjectsWithTag(const std::string& tag) {
    return World::Current().FindGameObjectsWithTag(tag);
}

}  // namespace engine
