// Components and behaviours: what objects are made of, and the lifecycle hooks the engine calls.
//
// Lifecycle (the engine calls these, never game code):
//   Awake      once, when the object is first active in the hierarchy (scene load, instantiate,
//              AddComponent on an active object, or later activation), even if the behaviour is disabled.
//   OnEnable   right after Awake, and whenever the behaviour becomes active and enabled again.
//   Start      once, before the first FixedUpdate/Update in which the behaviour is active and enabled.
//              A behaviour created during Update starts in the next frame.
//   FixedUpdate every fixed step (0.02 s of scaled time), before the physics step; none at time scale 0.
//   Update     every frame, in creation order; LateUpdate after routines have resumed.
//   OnDisable  when the behaviour stops being active and enabled; its routines stop with it.
//   OnDestroy  at the end of the frame in which Destroy was called (if Awake ran).
// Trigger and collision hooks follow the physics step. Objects and components are destroyed only at
// the end of a frame; handles to them read empty afterwards.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;
class Transform;
class World;
class Collider;
struct Collision;
struct TypeInfo;

/// Anything attached to an object. Copying a component (templates, Instantiate) copies its fields,
/// never its attachment.
class Component : public Lifetime {
public:
    Component() = default;
    Component(const Component& other) : Lifetime(other) {}
    // Assigning keeps this component's own attachment and life: nothing to copy, self or not.
    Component& operator=(const Component&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    ~Component() override = default;

    Object& object() const { return *object_; }
    Transform& transform() const;
    bool CompareTag(std::string_view tag) const;
    /// The reflected type, or nullptr for an unregistered class.
    const TypeInfo* type() const { return type_; }
    virtual bool IsBehaviour() const { return false; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

private:
    friend class Object;
    friend class World;
    friend class Behaviour;
    Object* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
};

/// A component with an enabled flag, lifecycle hooks, routines and delayed invokes.
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}
    Behaviour& operator=(const Behaviour&) { return *this; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}

    bool IsBehaviour() const final { return true; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    /// Runs the routine up to its first wait; it is resumed once per frame after Update.
    RoutineId StartCoroutine(Routine routine);
    /// Starts a routine registered by name on this behaviour's type; an unknown name is an error line.
    RoutineId StartCoroutine(const std::string& name);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();
    /// Calls the method registered as `method` after `seconds` of scaled time.
    void Invoke(const std::string& method, float seconds);
    void CancelInvoke();
    void CancelInvoke(const std::string& method);
    bool IsInvoking(const std::string& method) const;

private:
    friend class World;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableNotified_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    size_t updateIndex_ = 0;
    unsigned hooks_ = 7;
};

}  // namespace engine
