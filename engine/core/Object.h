// Scene objects: a name, tag, layer, active state, one transform and an ordered list of components.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/LayerNumber.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// An object's components, first its transform; in the block pool, beside the object and its components
/// (looking a component up walks it).
using ComponentList = std::vector<std::unique_ptr<Component>, PoolAllocator<std::unique_ptr<Component>>>;

class Object : public Lifetime {
public:
    explicit Object(std::string objectName = "Object");
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

private:
    // What the frame passes and every component's transform() read, first: right after the liveness
    // token, and the transform and the active flag in one 16-byte step of the block, so that they always
    // share a cache line.
    World* world_ = nullptr;
    Transform* transform_ = nullptr;
    unsigned behaviourHooks_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool live_ = false;
    bool destroyPending_ = false;
    bool persistent_ = false;

public:
    std::string name;
    std::string tag = "Untagged";
    /// Physics and ray-cast layer, 0-31.
    LayerNumber layer = 0;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activates or deactivates the object and so its subtree's behaviours (OnEnable/OnDisable).
    void SetActive(bool active);
    // A view, so that comparing with a literal (every frame, in game code) builds no string; the lengths
    // first, so that the bytes are compared for the literal's known length, inline.
    bool CompareTag(std::string_view t) const {
        return tag.size() == t.size() && std::char_traits<char>::compare(tag.data(), t.data(), t.size()) == 0;
    }

    Transform& transform() const { return *transform_; }
    World* world() const { return world_; }
    /// Slash-separated names from the root, e.g. "Willages/North".
    std::string Path() const;

    template <class T>
    T* AddComponent();
    /// Adds a component of a reflected type; Awake/OnEnable run at once on an active live object.
    Component* AddComponent(const TypeInfo& type);
    const ComponentList& components() const { return components_; }
    /// The hooks (HookBits) that behaviours attached to this object override, together. A bit stays set
    /// after its behaviour is removed: a caller may skip a hook only when its bit is clear.
    unsigned behaviourHooks() const { return behaviourHooks_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    /// The first T on this object or below it (inactive objects only if asked).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// The first T on this object or above it.
    template <class T>
    T* GetComponentInParent() const;
    /// The first component whose reflected type is `type` or derives from it.
    Component* GetComponent(const TypeInfo& type) const;

    /// Lookups in the current world; see World for the rules.
    static Object* Find(const std::string& nameOrPath);
    static Object* FindWithTag(const std::string& tag);
    static std::vector<Object*> FindGameObjectsWithTag(const std::string& tag);

private:
    friend class World;
    friend class SceneBuilder;
    Component* Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    ComponentList components_;
    size_t objectIndex_ = 0;
};

}  // namespace engine

#include "engine/core/Transform.h"

namespace engine {

template <class T>
T* Object::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
void Object::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (size_t i = 0; i < transform_->childCount(); ++i) {
        transform_->GetChild(i)->object().CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* Object::GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        if (T* found = t->object().GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Object::AddComponent() {
    return static_cast<T*>(Attach(std::make_unique<T>()));
}

template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return object_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return object_->GetComponentInParent<T>();
}

}  // namespace engine
