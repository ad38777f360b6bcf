// The world: every live object, the frame loop, scene loading, templates and subsystems.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/core/Routine.h"
#include "engine/core/System.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// Owns the objects of the loaded scene (and the persistent ones) and runs frames:
///  1. systems deliver input and UI events;
///  2. fixed steps while the accumulator holds a fixed step of scaled time: FixedUpdate of every
///     behaviour, then each system's FixedStep (physics step, trigger and collision callbacks);
///  3. Start of behaviours not yet started, then Update of every behaviour in creation order;
///  4. routines and invokes whose wait is over resume; systems' AfterUpdate (animation);
///  5. LateUpdate;
///  6. end of frame: pending destroys, then a pending scene load; systems' EndOfFrame.
/// One world is current at a time; static lookups (Object::Find, Instantiate) use it.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* CurrentOrNull();

    /// Advances one frame of `unscaledSeconds`.
    void Step(float unscaledSeconds);

    // ---- objects
    /// A new empty active object at the root (or under `parent`).
    Object* CreateObject(const std::string& name, Transform* parent = nullptr);
    /// Deep copy of an object tree (a live object or a template prototype), placed and awake.
    Object* Instantiate(const Object& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
    Object* Instantiate(const Object& original, Transform* parent = nullptr);
    /// Instantiates the template assets/templates/NAME.json; nullptr with an error line if it fails.
    Object* InstantiateTemplate(const std::string& name, const Vector3& position, const Quaternion& rotation,
                                Transform* parent = nullptr);
    /// The template's prototype tree (loaded once per scene), or nullptr with an error line.
    const Object* LoadTemplate(const std::string& name);
    /// Destroys at the end of the frame.
    void Destroy(Object* object);
    void Destroy(Component* component);
    void DestroyImmediate(Object* object);
    void DestroyImmediate(Component* component);
    /// Keeps a root object (and its subtree) alive across scene loads.
    void DontDestroyOnLoad(Object* object);

    // ---- lookups (live objects only; creation order)
    /// First active object with this name; a name with slashes is a path from a root object.
    Object* Find(const std::string& nameOrPath) const;
    /// Object at a path from a root object ("Willages/North"), active or not.
    Object* FindPath(const std::string& path) const;
    Object* FindWithTag(const std::string& tag) const;
    std::vector<Object*> FindGameObjectsWithTag(const std::string& tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    std::vector<Object*> RootObjects() const;
    size_t ObjectCount() const;

    // ---- scenes
    /// Loads assets/scenes/NAME.json at the end of the current frame.
    void LoadScene(const std::string& name);
    /// Replaces the scene at once; false with an error line (and the old scene kept) if it fails.
    bool LoadSceneNow(const std::string& name);
    /// Builds objects from scene JSON text at once (tests and tools); false with an error line.
    bool LoadSceneFromJson(const std::string& sceneName, const std::string& fileLabel, const Json& doc);
    const std::string& sceneName() const { return sceneName_; }
    bool sceneLoadPending() const { return !pendingScene_.empty(); }
    /// The scene LoadScene asked for, no longer pending (empty if none): for an app that must show
    /// its loading frame before the load starts and then loads it with LoadSceneNow itself.
    std::string TakePendingScene();
    /// Asks the app that runs this world to stop after the current frame (the game's own quit).
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // ---- subsystems
    template <class T>
    T& GetSystem();
    template <class T>
    T* FindSystem() const;

    RoutineScheduler& routines() { return routines_; }

    // ---- used by Object, Behaviour and Transform
    static void RefreshActive(Object& object);
    void Invoke(Behaviour& target, const std::string& method, float seconds);
    void CancelInvoke(const Behaviour& target, const std::string* method);
    bool IsInvoking(const Behaviour& target, const std::string& method) const;
    void ComponentAdded(Component& component);
    void BehaviourEnabledChanged(Behaviour& behaviour);

private:
    friend class SceneBuilder;
    struct PendingInvoke {
        Behaviour* target;
        std::shared_ptr<LifeToken> token;
        std::string method;
        double due;
        int64_t frame;
    };

    void Commit(std::vector<std::unique_ptr<Object>> built);
    void Register(Object& object);
    void Propagate(Object& object, bool parentActive);
    void Activate(Object& object);
    void Deactivate(Object& object);
    void DestroyNow(Object& object);
    void DestroyComponentNow(Component& component);
    void RunStarts();
    void RunInvokes();
    void FlushDestroys();
    void UnloadScene();
    void Compact();
    /// The per-frame hooks, each with a list of the behaviours that override it.
    enum class FrameHook : size_t { FixedUpdate, Update, LateUpdate };
    template <class Fn>
    void ForEachStarted(FrameHook hook, Fn&& fn);
    void AddBehaviour(Behaviour& b);
    void ListHooks(Behaviour& b);
    template <class Fn>
    void ForEachSystem(Fn&& fn);

    std::vector<std::unique_ptr<Object>> objects_;
    /// Every behaviour in creation order (nullptr where one left, until the end of the frame).
    std::vector<Behaviour*> behaviours_;
    /// Per FrameHook, in creation order: indices in behaviours_ of the behaviours whose type overrides it,
    /// so that a pass never touches the others.
    std::array<std::vector<uint32_t>, 3> hookLists_;
    std::vector<Behaviour*> startQueue_;
    std::vector<Handle<Object>> destroyObjects_;
    std::vector<Handle<Component>> destroyComponents_;
    std::vector<PendingInvoke> invokes_;
    /// Prototype trees of loaded templates, root first.
    std::unordered_map<std::string, std::vector<std::unique_ptr<Object>>> templates_;
    std::vector<std::unique_ptr<System>> systems_;
    /// By SystemSlot; nullptr for a type this world has none of.
    std::vector<System*> systemsBySlot_;
    RoutineScheduler routines_;
    std::string sceneName_;
    bool quitRequested_ = false;
    std::string pendingScene_;
    double fixedAccumulator_ = 0;
    bool needsCompact_ = false;
    World* previous_ = nullptr;
};

/// Shorthands on the current world, in the style game code reads best.
Object* Instantiate(const Object& original, const Vector3& position, const Quaternion& rotation,
                    Transform* parent = nullptr);
void Destroy(Object* object);
void Destroy(Component* component);

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (const auto& o : objects_) {
        if (!o || (!includeInactive && !o->activeInHierarchy())) continue;
        if (T* found = o->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (const auto& o : objects_) {
        if (!o || (!includeInactive && !o->activeInHierarchy())) continue;
        for (T* found : o->GetComponents<T>()) out.push_back(found);
    }
    return out;
}

template <class T>
T& World::GetSystem() {
    if (T* found = FindSystem<T>()) return *found;
    auto system = std::make_unique<T>();
    T& ref = *system;
    const uint32_t slot = SystemSlot<T>();
    if (slot >= systemsBySlot_.size()) systemsBySlot_.resize(slot + 1, nullptr);
    systemsBySlot_[slot] = system.get();
    systems_.push_back(std::move(system));
    return ref;
}

template <class T>
T* World::FindSystem() const {
    const uint32_t slot = SystemSlot<T>();
    return slot < systemsBySlot_.size() ? static_cast<T*>(systemsBySlot_[slot]) : nullptr;
}

}  // namespace engine
